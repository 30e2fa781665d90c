/*
 * Keeps a bounded set as one flag for each value of its range, at offset value - FMin, so adding
 * and looking up need no search.
 */
#include "platform/korvel/MacSet.h"

#include <algorithm>

TMacSet::TMacSet(int minValue, int maxValue)
    : FMin(minValue), FMax(std::max(minValue, maxValue)), FBits(size_t(FMax - FMin + 1), false)
{
}

bool TMacSet::IncludeValue(int value)
{
    if (value < FMin || value > FMax)
        return false;
    FBits[size_t(value - FMin)] = true;
    return true;
}

bool TMacSet::ContainsValue(int value) const
{
    return value >= FMin && value <= FMax && FBits[size_t(value - FMin)];
}

void TMacSet::CopyValues(const TMacSet& other)
{
    Clear();
    // Only the overlap of the ranges is walked: 1..10 copying from 5..20 looks at 5..10.
    const int od = std::max(FMin, other.FMin);
    const int doWartosci = std::min(FMax, other.FMax);
    for (int v = od; v <= doWartosci; ++v)
        if (other.ContainsValue(v))
            FBits[size_t(v - FMin)] = true;
}

void TMacSet::Clear()
{
    std::fill(FBits.begin(), FBits.end(), false);
}
