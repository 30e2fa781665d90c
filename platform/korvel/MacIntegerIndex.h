#pragma once

#include <iterator>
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

    // By position in key order, from 0. A position walks the index from its start: for the short indexes
    // that address their entries so.
    void Add(int key, int value) { FValues[key] = value; }
    bool GetIsEmpty() const { return FValues.empty(); }
    // The key's position with its value, or -1 (value untouched) when the index lacks it.
    int IndexOf(int key, int& value) const
    {
        const auto it = FValues.find(key);
        if (it == FValues.end())
            return -1;
        value = it->second;
        return int(std::distance(FValues.begin(), it));
    }
    // Whether the index holds the key; its position, or where it would go.
    bool Contains(int key, int& position) const
    {
        const auto it = FValues.lower_bound(key);
        position = int(std::distance(FValues.begin(), it));
        return it != FValues.end() && it->first == key;
    }
    // Outside 0..count-1 nothing changes, and the getters give -1.
    void SetPointers(int position, int value)
    {
        if (position >= 0 && position < GetCount())
            std::next(FValues.begin(), position)->second = value;
    }
    int GetKeys(int position) const
    {
        return position >= 0 && position < GetCount() ? std::next(FValues.begin(), position)->first : -1;
    }
    int GetPointers(int position) const
    {
        return position >= 0 && position < GetCount() ? std::next(FValues.begin(), position)->second : -1;
    }

private:
    std::map<int, int> FValues;
};
