#pragma once

class QColor;

// The configuration's colour dialog: opens on the given colour; true with the chosen one, false when
// cancelled, the colour then left as it was.
bool WybierzKolor(QColor& kolor);
// Registers the dialog behind the configuration's colour choice.
void ZarejestrujWyborKoloru();
