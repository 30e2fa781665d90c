#pragma once

#include <stdexcept>

// The wide integer arithmetic under the fixed-point types: products of two raw values and their rounded
// quotients do not fit 64 bits.
namespace SzerokieLiczby
{

using Szeroka = __int128;

// n / d rounded half away from zero.
inline Szeroka PodzielZaokraglij(Szeroka n, Szeroka d)
{
    if (d == 0)
        throw std::domain_error("Dzielenie przez zero");
    const bool ujemny = (n < 0) != (d < 0);
    const Szeroka an = n < 0 ? -n : n;
    const Szeroka ad = d < 0 ? -d : d;
    const Szeroka q = (an + ad / 2) / ad;
    return ujemny ? -q : q;
}

inline Szeroka Potega10(int n)
{
    Szeroka p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace SzerokieLiczby
