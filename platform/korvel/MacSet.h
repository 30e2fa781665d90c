#pragma once

#include <vector>

// A set of integers within a range fixed at construction; values outside the range are never members.
class TMacSet
{
public:
    TMacSet(int minValue, int maxValue);
    virtual ~TMacSet() = default;
    TMacSet(const TMacSet&) = default;
    TMacSet& operator=(const TMacSet&) = default;

    // False for a value outside the range, which is left out.
    bool IncludeValue(int value);
    bool ContainsValue(int value) const;
    // Replaces the values by those of the other set that lie within this set's range.
    void CopyValues(const TMacSet& other);
    void Clear();

private:
    int FMin;
    int FMax;
    std::vector<bool> FBits;
};
