#pragma once

#include <vector>

// A set of integers kept in ascending order; GetValues(i) gives the i-th
// smallest.
class TMacSetOfIntegers
{
public:
    // The size hint only reserves room.
    explicit TMacSetOfIntegers(int sizeHint = 100);

    // False when the value was already present.
    bool Add(int value);
    bool Remove(int value);
    bool Contains(int value) const;
    void Clear() { FValues.clear(); }
    int GetCount() const { return int(FValues.size()); }
    // Index from 0; outside the range raises EMException.
    int GetValues(int index) const;
    const std::vector<int>& Values() const { return FValues; }
    bool GetIsEmpty() const { return FValues.empty(); }
    // Removes the i-th smallest; outside the range nothing changes.
    void Delete(int index);
    // This set becomes a copy of the other.
    void CopySet(const TMacSetOfIntegers& other) { FValues = other.FValues; }

private:
    std::vector<int> FValues;
};
