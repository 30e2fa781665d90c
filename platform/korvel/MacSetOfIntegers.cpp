/*
 * Holds distinct integers in a sorted vector: Add and Remove find the place by binary search, then
 * shift the values behind it, so a change costs linear time at worst and a lookup logarithmic.
 */
#include "platform/korvel/MacSetOfIntegers.h"

#include "platform/korvel/MException.h"

#include <algorithm>

TMacSetOfIntegers::TMacSetOfIntegers(int sizeHint)
{
    FValues.reserve(size_t(std::max(sizeHint, 0)));
}

bool TMacSetOfIntegers::Add(int value)
{
    // With 3 and 8 held, adding 5 finds the position of 8 and goes before it; a value above all
    // others gets end() and is appended.
    auto it = std::lower_bound(FValues.begin(), FValues.end(), value);
    if (it != FValues.end() && *it == value)
        return false;
    FValues.insert(it, value);
    return true;
}

bool TMacSetOfIntegers::Remove(int value)
{
    auto it = std::lower_bound(FValues.begin(), FValues.end(), value);
    if (it == FValues.end() || *it != value)
        return false;
    FValues.erase(it);
    return true;
}

bool TMacSetOfIntegers::Contains(int value) const
{
    return std::binary_search(FValues.begin(), FValues.end(), value);
}

int TMacSetOfIntegers::GetValues(int index) const
{
    if (index < 0 || index >= GetCount())
        throw EMException(QStringLiteral("Indeks zbioru poza zakresem: %1").arg(index));
    return FValues[size_t(index)];
}

void TMacSetOfIntegers::Delete(int index)
{
    if (index >= 0 && index < GetCount())
        FValues.erase(FValues.begin() + index);
}
