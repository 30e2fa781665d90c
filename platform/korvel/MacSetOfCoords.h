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
    // Replaces the content of ys by the y of every pair whose x is given.
    void ExtractSetOfY(int x, TMacSetOfIntegers& ys) const;

private:
    std::vector<std::pair<int, int>> FValues;
};
