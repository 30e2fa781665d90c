/*
 * Keeps the column dialog's working list: unique names, widths from 0 to 10000, and visibility
 * bound by each column's flags. Adding and copying restore the pinned-first order through
 * Uporzadkuj, while a move does so only on request. Columns live behind pointers, so reordering
 * changes their indexes but not the addresses PodajKolumne gave out.
 */
#include "framework/ui/QORKonfKolumny.h"

#include <algorithm>

void TQORKonfKolumna::UstawWidocznosc(bool widoczna)
{
    if (ZawszeWidoczna && !ZawszeUkryta)
        Widoczna = true;
    else if (ZawszeUkryta && !ZawszeWidoczna)
        Widoczna = false;
    else
        Widoczna = widoczna;
}

bool TQORKonfKolumny::Dodaj(const QString& nazwa, const QString& tytul, bool widoczna, int szerokosc,
                            bool przypieta, bool zawszeWidoczna, bool zawszeUkryta)
{
    if (Znajdz(nazwa) >= 0)
        return false;
    auto k = std::make_unique<TQORKonfKolumna>();
    k->Nazwa = nazwa;
    k->Tytul = tytul;
    k->Szerokosc = std::clamp(szerokosc, 0, 10000);
    k->Przypieta = przypieta;
    k->ZawszeWidoczna = zawszeWidoczna;
    k->ZawszeUkryta = zawszeUkryta;
    k->UstawWidocznosc(widoczna);
    FKolumny.push_back(std::move(k));
    // A pinned newcomer moves up behind the pinned columns already there, so the new column need
    // not be the last.
    Uporzadkuj();
    return true;
}

TQORKonfKolumna* TQORKonfKolumny::PodajKolumne(int indeks) const
{
    return indeks >= 0 && indeks < PodajIlosc() ? FKolumny[size_t(indeks)].get() : nullptr;
}

int TQORKonfKolumny::Znajdz(const QString& nazwa) const
{
    for (int i = 0; i < PodajIlosc(); ++i)
        if (FKolumny[size_t(i)]->Nazwa == nazwa)
            return i;
    return -1;
}

int TQORKonfKolumny::Przesun(int z, int na, bool zachowajPrzypiete)
{
    if (z < 0 || z >= PodajIlosc())
        return z;
    // A target past either end means that end; at most one of the two loops below then moves the
    // column.
    na = std::clamp(na, 0, PodajIlosc() - 1);
    while (z < na) {
        // With A and B pinned before C and D, moving A to 3 stops at 1, and moving D to 0 stops at
        // 2.
        if (zachowajPrzypiete && FKolumny[size_t(z)]->Przypieta && !FKolumny[size_t(z) + 1]->Przypieta)
            break;
        std::swap(FKolumny[size_t(z)], FKolumny[size_t(z) + 1]);
        ++z;
    }
    while (z > na) {
        if (zachowajPrzypiete && !FKolumny[size_t(z)]->Przypieta && FKolumny[size_t(z) - 1]->Przypieta)
            break;
        std::swap(FKolumny[size_t(z)], FKolumny[size_t(z) - 1]);
        --z;
    }
    if (zachowajPrzypiete)
        Uporzadkuj();
    return z;
}

bool TQORKonfKolumny::UstawWidocznosc(int indeks, bool widoczna)
{
    TQORKonfKolumna* k = PodajKolumne(indeks);
    if (k == nullptr)
        return false;
    k->UstawWidocznosc(widoczna);
    return true;
}

bool TQORKonfKolumny::UstawSzerokosc(int indeks, int szerokosc)
{
    TQORKonfKolumna* k = PodajKolumne(indeks);
    if (k == nullptr)
        return false;
    k->Szerokosc = std::clamp(szerokosc, 0, 10000);
    return true;
}

void TQORKonfKolumny::Uporzadkuj()
{
    // Callers can change the fields directly through PodajKolumne, so the flags are applied again
    // here.
    for (auto& k : FKolumny)
        k->UstawWidocznosc(k->Widoczna);
    std::stable_partition(FKolumny.begin(), FKolumny.end(), [](const auto& k) { return k->Przypieta; });
}

void TQORKonfKolumny::Kopiuj(const TQORKonfKolumny& zrodlo)
{
    // The copies are new objects: column pointers taken from this list earlier are invalid from
    // here on.
    Wyczysc();
    for (const auto& k : zrodlo.FKolumny)
        Dodaj(k->Nazwa, k->Tytul, k->Widoczna, k->Szerokosc, k->Przypieta, k->ZawszeWidoczna,
              k->ZawszeUkryta);
    Uporzadkuj();
}

bool TQORKonfKolumny::CzyJakasWidoczna() const
{
    return std::any_of(FKolumny.begin(), FKolumny.end(), [](const auto& k) { return k->Widoczna; });
}
