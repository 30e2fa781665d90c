#pragma once

#include <map>

// An index from integer keys to integer values (a goods id to its rate, say), kept in key order.
class TMacIntegerIndex
{
public:
    void Clear() { FValues.clear(); }
    int GetCount() const { return int(FValues.size()); }
    bool Contains(int key) const { return FValues.count(key) != 0; }
    // Adds the key or replaces its value.
    void Set(int key, int value) { FValues[key] = value; }
    // The value of the key, or `missing` when the index lacks it.
    int Get(int key, int missing = -1) const
    {
        const auto it = FValues.find(key);
        return it == FValues.end() ? missing : it->second;
    }
    const std::map<int, int>& Values() const { return FValues; }

private:
    std::map<int, int> FValues;
};
