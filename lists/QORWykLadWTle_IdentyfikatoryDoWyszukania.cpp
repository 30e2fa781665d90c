/*
 * Keeps the rows to be found in three parallel arrays, where one index holds a row's second key,
 * id and offset. Dodaj appends in call order and Znajdz scans from the front, so the index is the
 * priority rank and the first of two equal pairs wins. Each method locks the non-recursive
 * FBlokada itself, so none may call another while holding it, and two calls in a row are not one
 * atomic step.
 */
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"

#include "lists/QORWykLadWTle_Warunki.h"

#include <vector>

void TQORWykLadWTle_IdentyfikatoryDoWyszukania::Wyczysc()
{
    std::lock_guard blokada(FBlokada);
    // Resetting the count is enough: old values stay in the arrays, but the loops stop at FLiczba.
    FLiczba = 0;
}

void TQORWykLadWTle_IdentyfikatoryDoWyszukania::Dodaj(int drugiKlucz, int id, int przesuniecie)
{
    std::lock_guard blokada(FBlokada);
    if (FLiczba >= Pojemnosc)
        return;
    FDrugieKlucze[FLiczba] = drugiKlucz;
    FIdentyfikatory[FLiczba] = id;
    FPrzesuniecia[FLiczba] = przesuniecie;
    ++FLiczba;
}

int TQORWykLadWTle_IdentyfikatoryDoWyszukania::Znajdz(int drugiKlucz, int id, int& przesuniecie,
                                                      int limit) const
{
    std::lock_guard blokada(FBlokada);
    // With 3 entries held, a limit of 10 or -1 searches all 3, a limit of 2 the first two, and 0
    // none.
    const int ile = limit < 0 || limit > FLiczba ? FLiczba : limit;
    for (int i = 0; i < ile; ++i)
        if (FIdentyfikatory[i] == id && FDrugieKlucze[i] == drugiKlucz) {
            // Written on a hit only; after a result of -1 the caller's variable keeps its earlier
            // value.
            przesuniecie = FPrzesuniecia[i];
            return i;
        }
    return -1;
}

bool TQORWykLadWTle_IdentyfikatoryDoWyszukania::CzyNiepusta() const
{
    std::lock_guard blokada(FBlokada);
    return FLiczba > 0;
}

int TQORWykLadWTle_IdentyfikatoryDoWyszukania::PodajLiczbe() const
{
    std::lock_guard blokada(FBlokada);
    return FLiczba;
}

bool TQORWykLadWTle_IdentyfikatoryDoWyszukania::CzySaZeSklepem() const
{
    std::lock_guard blokada(FBlokada);
    for (int i = 0; i < FLiczba; ++i)
        if (FDrugieKlucze[i] >= 0)
            return true;
    return false;
}

bool TQORWykLadWTle_IdentyfikatoryDoWyszukania::CzySaBezSklepu() const
{
    std::lock_guard blokada(FBlokada);
    for (int i = 0; i < FLiczba; ++i)
        if (FDrugieKlucze[i] < 0)
            return true;
    return false;
}

QString TQORWykLadWTle_IdentyfikatoryDoWyszukania::PodajWarunekZeSklepem(const QString& poleKlucza,
                                                                         const QString& poleId) const
{
    std::lock_guard blokada(FBlokada);
    return WarunekParZeSklepem(poleKlucza, poleId, FLiczba, FDrugieKlucze, FIdentyfikatory);
}

QString TQORWykLadWTle_IdentyfikatoryDoWyszukania::PodajWarunekBezSklepu(const QString& poleId) const
{
    std::lock_guard blokada(FBlokada);
    return WarunekIdentyfikatorowBezSklepu(poleId, FLiczba, FDrugieKlucze, FIdentyfikatory);
}
