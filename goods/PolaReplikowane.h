#pragma once

#include <QVariant>

class TDmQORWDWykazy;

// Who manages a replicated goods field group (0..47) for a shop: 0 the shop, 1 head office for goods under
// its change lock, 2 head office for every central goods. A missing parameter is 0; a value out of range
// takes the group's default.
int TrybPolaReplikowanego(TDmQORWDWykazy& wykazy, int grupa);

// Whether head office manages the field of a goods item in the given mode: only central goods (a non-empty
// CKU), in mode 1 only those with a non-zero change lock (null is no lock).
bool CzyPoleZarzadzaneCentralnie(int tryb, const QVariant& cku, const QVariant& blokZmian);
