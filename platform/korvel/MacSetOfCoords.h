#pragma once

#include <utility>
#include <vector>

class TMacSetOfIntegers;

// A set of (x, y) pairs in ascending order of x, then y; list windows keep
// their marked rows as (shop or -1, id).
class TMacSetOfCoords
{
public:
    explicit TMacSetOfCoords(int sizeHint = 100);

    bool Add(int x, int y);
    bool Remove(int x, int y);
    bool Contains(int x, int y) const;
    void Clear() { FValues.clear(); }
    int GetCount() const { return int(FValues.size()); }
    // Index from 0; outside the range raises EMException.
    std::pair<int, int> GetValues(int index) const;
    // The same without raising: false past the end (x and y untouched).
    bool GetValues(int index, int& x, int& y) const;
    bool GetIsEmpty() const { return FValues.empty(); }
    // Removes the pair at the position; outside the range nothing changes.
    void Delete(int index);
    // This set becomes a copy of the other.
    void CopySet(const TMacSetOfCoords& other) { FValues = other.FValues; }
    // Removes every pair the other set holds.
    void RemoveSet(const TMacSetOfCoords& other);
    // Replaces the content of ys by the y of every pair whose x is given.
    void ExtractSetOfY(int x, TMacSetOfIntegers& ys) const;

private:
    std::vector<std::pair<int, int>> FValues;
};
