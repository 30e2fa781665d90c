#pragma once

#include "pricing/QORPromocjaTowaru.h"

#include <vector>

class TDmQORHarmWpis;
class TQORKolejnoscTowarow;

// What the search for overlapping promotions takes from the edited entry pair.
struct TWpisyDoPowtorzonychPromocji {
    // The price directions the edited entry covers; at least one holds.
    bool Zakup = false;
    bool Sprzedaz = false;
    TDmQORHarmWpis* WpisZakupu = nullptr;
    TDmQORHarmWpis* WpisSprzedazy = nullptr;
    // The sale period is declared the same as the purchase one.
    bool TakiSamOkresSprzedazy = false;
    // Sale prices are shown gross: both entries' sale prices are compared gross, to the grosz.
    bool CenySpBrutto = false;
};

// The goods of the edited entry that active promotions of the same direction also carry in an overlapping
// period (the ends included), each list sorted by the goods' place in the grid and then by the other
// entry's start. The entry pair itself is never found; when the edited entry has shops, an entry for none of
// them is left out, one without shops counts for all.
void ZnajdzPowtorzonePromocje(const TWpisyDoPowtorzonychPromocji& wpisy, TQORKolejnoscTowarow& kolejnosc,
                              std::vector<TQORPromocjaTowaru>& zakupu,
                              std::vector<TQORPromocjaTowaru>& sprzedazy);
