/*
 * Searches with a copy of the printer text, because ZnajdzDrukarke rewrites what it is given.
 */
#include "printing/QORAkcjaEtykiet.h"

#include "printing/QOREtykiety.h"

int TQORAkcjaEtykiet::PodajIndeksDrukarki(TQOREtykiety& etykiety, bool zapamietaj, bool zBrakiem)
{
    QString tekst = Drukarka;
    const int indeks = etykiety.ZnajdzDrukarke(tekst, zBrakiem);
    if (zapamietaj)
        Drukarka = tekst;
    return indeks;
}
