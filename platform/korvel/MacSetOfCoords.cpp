/*
 * Keeps pairs in one sorted vector without duplicates, so lookups are binary searches and the
 * pairs of one x lie side by side. Add inserts at the place lower_bound finds, and removals keep
 * the order of what stays. Positions shift with insertions and removals, so an index holds only
 * until the set changes.
 */
#include "platform/korvel/MacSetOfCoords.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <algorithm>
#include <climits>
#include <iterator>

TMacSetOfCoords::TMacSetOfCoords(int sizeHint)
{
    // A negative hint would turn into a huge size_t, so it counts as 0.
    FValues.reserve(size_t(std::max(sizeHint, 0)));
}

bool TMacSetOfCoords::Add(int x, int y)
{
    const std::pair p(x, y);
    auto it = std::lower_bound(FValues.begin(), FValues.end(), p);
    if (it != FValues.end() && *it == p)
        return false;
    FValues.insert(it, p);
    return true;
}

bool TMacSetOfCoords::Remove(int x, int y)
{
    const std::pair p(x, y);
    auto it = std::lower_bound(FValues.begin(), FValues.end(), p);
    if (it == FValues.end() || *it != p)
        return false;
    FValues.erase(it);
    return true;
}

bool TMacSetOfCoords::Contains(int x, int y) const
{
    return std::binary_search(FValues.begin(), FValues.end(), std::pair(x, y));
}

std::pair<int, int> TMacSetOfCoords::GetValues(int index) const
{
    if (index < 0 || index >= GetCount())
        throw EMException(QStringLiteral("Indeks zbioru poza zakresem: %1").arg(index));
    return FValues[size_t(index)];
}

// With (1, 9), (2, 3), (2, 7) and x = 2, the search for (2, INT_MIN) lands on (2, 3), and the loop
// adds 3 and 7.
void TMacSetOfCoords::ExtractSetOfY(int x, TMacSetOfIntegers& ys) const
{
    ys.Clear();
    // Pairs of one x are adjacent and their y already ascending.
    for (auto it = std::lower_bound(FValues.begin(), FValues.end(), std::pair(x, INT_MIN));
         it != FValues.end() && it->first == x; ++it)
        ys.Add(it->second);
}

bool TMacSetOfCoords::GetValues(int index, int& x, int& y) const
{
    if (index < 0 || index >= GetCount())
        return false;
    x = FValues[size_t(index)].first;
    y = FValues[size_t(index)].second;
    return true;
}

void TMacSetOfCoords::Delete(int index)
{
    if (index >= 0 && index < GetCount())
        FValues.erase(FValues.begin() + index);
}

void TMacSetOfCoords::RemoveSet(const TMacSetOfCoords& other)
{
    // Both sorted: one pass keeps the pairs the other set lacks.
    std::vector<std::pair<int, int>> rest;
    rest.reserve(FValues.size());
    // The output must not overlap either input, hence the separate vector; a set removed from
    // itself ends up empty.
    std::set_difference(FValues.begin(), FValues.end(), other.FValues.begin(), other.FValues.end(),
                        std::back_inserter(rest));
    FValues = std::move(rest);
}
