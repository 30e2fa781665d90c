#pragma once

#include <cstdint>

// The parts of a schedule entry that a copy to the clipboard or a paste from it takes, part n being bit n:
// 0 the entry's type, 1 its dates, 2 the imposing options and shops, 3 purchase prices, 4 sale prices,
// 5 the weekly cycles.
using CzesciWpisuHZC = std::uint8_t;

constexpr bool CzyCzescWpisu(CzesciWpisuHZC czesci, int n)
{
    return (czesci >> n & 1) != 0;
}
