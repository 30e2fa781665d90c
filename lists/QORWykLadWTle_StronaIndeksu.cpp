/*
 * Keeps a page's rows in parallel arrays sized to the full capacity, of which the first FLiczba
 * entries count, beside a sorted view used for lookup. Rows go in with Dodaj; Sortuj must follow
 * before Znajdz is used, and again after each Dodaj or Usun. Row details are created by the list
 * and returned to it, with either one slot for each place of the capacity or none at all.
 */
#include "lists/QORWykLadWTle_StronaIndeksu.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_Warunki.h"
#include "platform/korvel/MacSetOfCoords.h"

#include <algorithm>
#include <numeric>

// The capacity is clamped first and the arrays are sized from it: 1000 becomes 255 and 0 becomes
// 1. Dodaj then only writes into existing entries.
TQORWykLadWTle_StronaIndeksu::TQORWykLadWTle_StronaIndeksu(TQORWykLadWTle_Abstrakcyjny* lista,
                                                           int numerZlecenia, int pojemnosc)
    : FLista(lista), FNumerZlecenia(numerZlecenia), FPojemnosc(std::clamp(pojemnosc, 1, NajwiekszaPojemnosc))
{
    FDrugieKlucze.resize(FPojemnosc);
    FIdentyfikatory.resize(FPojemnosc);
    FSortDrugieKlucze.resize(FPojemnosc);
    FSortIdentyfikatory.resize(FPojemnosc);
    FSortPozycje.resize(FPojemnosc);
}

TQORWykLadWTle_StronaIndeksu::~TQORWykLadWTle_StronaIndeksu()
{
    UsunDaneWierszy();
}

int TQORWykLadWTle_StronaIndeksu::PodajDrugiKlucz(int pozycja) const
{
    return pozycja >= 0 && pozycja < FLiczba ? FDrugieKlucze[pozycja] : -1;
}

int TQORWykLadWTle_StronaIndeksu::PodajIdentyfikator(int pozycja) const
{
    return pozycja >= 0 && pozycja < FLiczba ? FIdentyfikatory[pozycja] : -1;
}

int TQORWykLadWTle_StronaIndeksu::Dodaj(int drugiKlucz, int id)
{
    if (FLiczba >= FPojemnosc)
        return -1;
    FDrugieKlucze[FLiczba] = drugiKlucz;
    FIdentyfikatory[FLiczba] = id;
    return FLiczba++;
}

// Removing position 1 from ids 10, 11, 12, 13 leaves 10, 12, 13. A target position of 3 becomes 2,
// one of 0 stays, and one of 1 is lost and becomes -1.
bool TQORWykLadWTle_StronaIndeksu::Usun(int pozycja)
{
    if (pozycja < 0 || pozycja >= FLiczba)
        return false;
    // The ranges overlap, which std::copy allows here because the destination starts before the
    // source. For the last row the source is empty.
    std::copy(FDrugieKlucze.begin() + pozycja + 1, FDrugieKlucze.begin() + FLiczba,
              FDrugieKlucze.begin() + pozycja);
    std::copy(FIdentyfikatory.begin() + pozycja + 1, FIdentyfikatory.begin() + FLiczba,
              FIdentyfikatory.begin() + pozycja);
    if (!FDaneWierszy.empty()) {
        // The removed row's details go; the slot moves to the end so the page keeps one per slot.
        TQORWykLadWTle_DaneWiersza* dane = FDaneWierszy[pozycja];
        // Only the pointer moves: the object lands behind the counted rows, where PodajDaneWiersza
        // does not reach but UsunDaneWierszy still does.
        FDaneWierszy.erase(FDaneWierszy.begin() + pozycja);
        FDaneWierszy.push_back(dane);
    }
    --FLiczba;
    if (FPozycjaCelu == pozycja)
        FPozycjaCelu = -1;
    else if (FPozycjaCelu > pozycja)
        --FPozycjaCelu;
    return true;
}

// Sorts positions, not rows, so the display order stays. Pairs (2,5), (-1,9), (2,3) give
// FSortPozycje 1, 2, 0, and Znajdz(2,3) hits sorted entry 1 and returns row 2.
void TQORWykLadWTle_StronaIndeksu::Sortuj()
{
    std::iota(FSortPozycje.begin(), FSortPozycje.begin() + FLiczba, 0);
    std::sort(FSortPozycje.begin(), FSortPozycje.begin() + FLiczba, [this](int a, int b) {
        return std::pair(FDrugieKlucze[a], FIdentyfikatory[a]) <
               std::pair(FDrugieKlucze[b], FIdentyfikatory[b]);
    });
    for (int i = 0; i < FLiczba; ++i) {
        FSortDrugieKlucze[i] = FDrugieKlucze[FSortPozycje[i]];
        FSortIdentyfikatory[i] = FIdentyfikatory[FSortPozycje[i]];
    }
}

// Binary search over the sorted copy. On an empty page `gora` starts at -1 and the loop never
// runs; of equal pairs, whichever is hit first is returned.
int TQORWykLadWTle_StronaIndeksu::Znajdz(int drugiKlucz, int id) const
{
    int dol = 0;
    int gora = FLiczba - 1;
    const std::pair<int, int> szukana(drugiKlucz, id);
    while (dol <= gora) {
        const int srodek = (dol + gora) / 2;
        const std::pair<int, int> para(FSortDrugieKlucze[srodek], FSortIdentyfikatory[srodek]);
        if (para == szukana)
            return FSortPozycje[srodek];
        if (para < szukana)
            dol = srodek + 1;
        else
            gora = srodek - 1;
    }
    return -1;
}

void TQORWykLadWTle_StronaIndeksu::PodajPary(TMacSetOfCoords& pary) const
{
    pary.Clear();
    for (int i = 0; i < FLiczba; ++i)
        pary.Add(FDrugieKlucze[i], FIdentyfikatory[i]);
}

bool TQORWykLadWTle_StronaIndeksu::CzySaZeSklepem() const
{
    // The range stops at FLiczba because entries never filled hold 0, which would pass as a key
    // with a shop.
    return std::any_of(FDrugieKlucze.begin(), FDrugieKlucze.begin() + FLiczba, [](int k) { return k >= 0; });
}

bool TQORWykLadWTle_StronaIndeksu::CzySaBezSklepu() const
{
    return std::any_of(FDrugieKlucze.begin(), FDrugieKlucze.begin() + FLiczba, [](int k) { return k < 0; });
}

QString TQORWykLadWTle_StronaIndeksu::PodajWarunekZeSklepem(const QString& poleKlucza,
                                                            const QString& poleId) const
{
    return WarunekParZeSklepem(poleKlucza, poleId, FLiczba, FDrugieKlucze.data(), FIdentyfikatory.data());
}

QString TQORWykLadWTle_StronaIndeksu::PodajWarunekBezSklepu(const QString& poleId) const
{
    return WarunekIdentyfikatorowBezSklepu(poleId, FLiczba, FDrugieKlucze.data(), FIdentyfikatory.data());
}

// Makes slots for the whole capacity, not just the present rows, so rows added later already have
// one.
void TQORWykLadWTle_StronaIndeksu::UtworzDaneWierszy()
{
    UsunDaneWierszy();
    FDaneWierszy.reserve(FPojemnosc);
    for (int i = 0; i < FPojemnosc; ++i)
        FDaneWierszy.push_back(FLista->UtworzDaneWiersza());
}

void TQORWykLadWTle_StronaIndeksu::UsunDaneWierszy()
{
    while (!FDaneWierszy.empty()) {
        TQORWykLadWTle_DaneWiersza* dane = FDaneWierszy.back();
        FDaneWierszy.pop_back();
        FLista->UsunDaneWiersza(dane);
    }
}

TQORWykLadWTle_DaneWiersza* TQORWykLadWTle_StronaIndeksu::PodajDaneWiersza(int pozycja) const
{
    if (FDaneWierszy.empty() || pozycja < 0 || pozycja >= FLiczba)
        return nullptr;
    return FDaneWierszy[pozycja];
}

// With differing capacities the rows stay as they were, but the own details are already gone. The
// target position and the queue link are not copied. The sorted copy comes along, so Znajdz needs
// no new Sortuj if the source was sorted.
void TQORWykLadWTle_StronaIndeksu::PrzepiszZ(const TQORWykLadWTle_StronaIndeksu& strona)
{
    UsunDaneWierszy();
    if (strona.FPojemnosc != FPojemnosc)
        return;
    FLiczba = strona.FLiczba;
    FPierwszyWiersz = strona.FPierwszyWiersz;
    FNumerZlecenia = strona.FNumerZlecenia;
    FDrugieKlucze = strona.FDrugieKlucze;
    FIdentyfikatory = strona.FIdentyfikatory;
    FSortDrugieKlucze = strona.FSortDrugieKlucze;
    FSortIdentyfikatory = strona.FSortIdentyfikatory;
    FSortPozycje = strona.FSortPozycje;
}

// Freeing the own details first is what makes the swap leave the other page empty. Details match
// rows by position alone, so both pages must hold the same rows in the same order, as after
// PrzepiszZ.
void TQORWykLadWTle_StronaIndeksu::PrzejmijDaneWierszy(TQORWykLadWTle_StronaIndeksu& strona)
{
    UsunDaneWierszy();
    FDaneWierszy.swap(strona.FDaneWierszy);
}
