/*
 * Builds the ordered list of data kind numbers the window offers and keeps the chosen position
 * inside it. Wypelnij only appends, so a second call would add ten more entries behind the first
 * ten.
 */
#include "goods/QORPGSTypyDanych.h"

#include "goods/QORPGSDana.h"

#include <algorithm>

void TQORPGSTypyDanych::Wypelnij(bool zakupBrutto, bool sprzedazBrutto)
{
    // With (true, false) the list becomes 0, 1, 2, 3, 4, 7, 9, 11, 13, 14.
    for (int t : {0, 1, 2, 3})
        FTypy.push_back(t);
    FTypy.push_back(zakupBrutto ? 4 : 5);
    static const int brutto[] = {6, 8, 10, 12};
    static const int netto[] = {7, 9, 11, 13};
    for (int t : sprzedazBrutto ? brutto : netto)
        FTypy.push_back(t);
    FTypy.push_back(14);
}

int TQORPGSTypyDanych::PodajTyp(int pozycja) const
{
    return pozycja >= 0 && pozycja < PodajLiczbe() ? FTypy[size_t(pozycja)] : 6;
}

QString TQORPGSTypyDanych::PodajNazwe(int pozycja) const
{
    return pozycja >= 0 && pozycja < PodajLiczbe() ? PodajNazweTypuDanych(FTypy[size_t(pozycja)]) : QString();
}

int TQORPGSTypyDanych::PodajIndeks()
{
    if (FTypy.empty())
        return -1;
    FIndeks = std::clamp(FIndeks, 0, PodajLiczbe() - 1);
    return FIndeks;
}

void TQORPGSTypyDanych::UstawIndeks(int pozycja)
{
    FIndeks = FTypy.empty() ? 0 : std::clamp(pozycja, 0, PodajLiczbe() - 1);
}

int TQORPGSTypyDanych::PodajBiezacyTyp()
{
    return PodajTyp(PodajIndeks());
}
