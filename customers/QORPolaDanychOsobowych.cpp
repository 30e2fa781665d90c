/*
 * Keeps a set of small numbers as the bits of one unsigned: adding 0 and 3 gives 1 + 8 = 9, whose
 * two set bits make the count 2.
 */
#include "customers/QORPolaDanychOsobowych.h"

#include <bit>

void TQORPolaDanychOsobowych::Dodaj(int pole)
{
    if (pole >= 0 && pole <= Najwyzszy)
        FBity |= 1u << pole;
}

void TQORPolaDanychOsobowych::Usun(int pole)
{
    if (pole >= 0 && pole <= Najwyzszy)
        FBity &= ~(1u << pole);
}

bool TQORPolaDanychOsobowych::Zawiera(int pole) const
{
    return pole >= 0 && pole <= Najwyzszy && (FBity & (1u << pole)) != 0;
}

int TQORPolaDanychOsobowych::PodajLiczbe() const
{
    return std::popcount(FBity);
}
