#pragma once

#include <vector>

// A list of integers by position.
class TMacListOfIntegers
{
public:
    // The size hint only reserves room.
    explicit TMacListOfIntegers(int sizeHint = 100);

    void Add(int value) { FValues.push_back(value); }
    void Clear() { FValues.clear(); }
    int GetCount() const { return int(FValues.size()); }
    // Index from 0; outside the list raises EMException.
    int GetValues(int index) const;
    // Sets the value at an index; the list grows with zeros to reach it.
    // A negative index raises EMException.
    void SetValues(int index, int value);

private:
    std::vector<int> FValues;
};
