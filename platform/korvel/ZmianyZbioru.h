#pragma once

#include <vector>

class TMacSetOfIntegers;

// What a record changed of a set of ids since it read it: the ids it took away and those it added. A save
// writes these alone, so that what another program added or took away since the read stays so.
class TZmianyZbioru
{
public:
    TZmianyZbioru(const TMacSetOfIntegers& wczytane, const TMacSetOfIntegers& obecne);

    std::vector<int> Usuniete;
    std::vector<int> Dodane;
};
