/*
 * Two linear passes over the sorted ids, the second with the sets swapped; an id in both sets
 * lands in neither list.
 */
#include "platform/korvel/ZmianyZbioru.h"

#include "platform/korvel/MacSetOfIntegers.h"

#include <algorithm>
#include <iterator>

TZmianyZbioru::TZmianyZbioru(const TMacSetOfIntegers& wczytane, const TMacSetOfIntegers& obecne)
{
    // Both are kept in ascending order.
    std::set_difference(wczytane.Values().begin(), wczytane.Values().end(), obecne.Values().begin(),
                        obecne.Values().end(), std::back_inserter(Usuniete));
    // Read {1, 2, 3}, now {2, 3, 5}: Usuniete gets 1, Dodane 5.
    std::set_difference(obecne.Values().begin(), obecne.Values().end(), wczytane.Values().begin(),
                        wczytane.Values().end(), std::back_inserter(Dodane));
}
