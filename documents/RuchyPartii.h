#pragma once

#include "platform/korvel/Currency.h"

#include <utility>
#include <vector>

class TQORPrtMag;
struct TQORRozPrtMag;

// The order of a lot's movement links as the lot card shows them, and the lot's stock around one movement.
// Columns: 0 DokId, 1 document number, 2 date, 3 stock before, 4 stock after, 5 change of stock, 6 reservation,
// 7 sale; any other chronological.

// -1, 0 or 1 by document date, order in the day, DokId and line.
int PorownajRozliczeniaChronologicznie(const TQORPrtMag& partia, const TQORRozPrtMag& a, const TQORRozPrtMag& b);
// Negative when a comes first in the column's order; the sign is reversed when not ascending.
int PorownajRozliczeniaPartii(TQORPrtMag& partia, const TQORRozPrtMag& a, const TQORRozPrtMag& b, bool rosnaco,
                              int kolumna);
void SortujRozliczeniaPartii(TQORPrtMag& partia, int kolumna, bool rosnaco);
// The sum of the lot's stock movements (meaning 0) chronologically before the link, with the link's own
// quantity when `przed` is off.
Currency PodajStanPartiiPrzyRozliczeniu(TQORPrtMag& partia, const TQORRozPrtMag& rozliczenie, bool przed);
// The stock before and after every link of the lot's list, by the link's place in the list, worked out in one
// chronological pass (the same sums as `PodajStanPartiiPrzyRozliczeniu`); 0 and 0 for links of other meanings.
std::vector<std::pair<Currency, Currency>> PodajStanyPartii(TQORPrtMag& partia);
