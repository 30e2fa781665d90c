#pragma once

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The shop ids of the shop numbers in a text ("3, 7"); numbers without a shop, 0 and words are dropped.
// False when no shop was found (the set is then empty).
bool ZnajdzSklepyZNumerow(TDmQORWDWykazy* wykazy, const QString& numery, TMacSetOfIntegers& sklepy);
