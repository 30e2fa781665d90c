#pragma once

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The goods that carry a code read from a spreadsheet. Kinds: 1 bar code (column Kod, and with
// `tezKodyDod` the extra codes when Kod found nothing), 2 SWW (Indeks1), 3 PKWiU (Indeks2) and 4 CN code
// (KodCN), the last two compared by their digits alone; 0 finds nothing. The set is emptied first; with
// `tylkoPierwszy` at most one id comes from the goods table. True when an id was found.
//
// A PKWiU or CN code without any digit finds nothing: reduced to an empty text it would match every goods
// item whose stored code has no digit.
bool ZnajdzTowaryWgKodu(TDmQORWDWykazy* wykazy, const QString& kod, int rodzaj, TMacSetOfIntegers& wynik,
                        bool tezKodyDod, bool tylkoPierwszy);
