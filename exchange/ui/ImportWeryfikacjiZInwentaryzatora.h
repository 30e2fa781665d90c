#pragma once

#include <QString>
#include <vector>

class TDmQORWDWykazy;
struct TLiniaEDI;

// The verification import of the goods identification window from the configuration module's stock-taking
// collector: the device chosen first when parameter 590 asks for it, then, for the EDI methods (1, or 2
// with its format), the counted quantities into the lines. False when the choice was cancelled or method 0
// reads nothing.
bool ImportujWeryfikacjeZInwentaryzatora(TDmQORWDWykazy* wykazy, std::vector<TLiniaEDI>& linie, int metoda,
                                         bool ponowny, const QString& format, int rodzaj);
// Puts it behind the window's seam.
void ZarejestrujImportWeryfikacji();
