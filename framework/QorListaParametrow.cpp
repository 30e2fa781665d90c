/*
 * Keeps text and number pairs in one vector whose positions are the indices the lookups take and
 * give back, so inserting an entry or sorting makes indices read earlier stale.
 */
#include "framework/QorListaParametrow.h"

#include <algorithm>

void TQorListaParametrow::Wyczysc()
{
    FParametry.clear();
}

void TQorListaParametrow::Dodaj(const QString& nazwa, int wartosc)
{
    FParametry.push_back({nazwa, wartosc});
}

void TQorListaParametrow::Wstaw(const QString& nazwa, int wartosc, int indeks)
{
    // An index equal to the count appends.
    Q_ASSERT(indeks >= 0 && indeks <= PodajIlosc());
    FParametry.insert(FParametry.begin() + indeks, {nazwa, wartosc});
}

int TQorListaParametrow::PodajIlosc() const
{
    return static_cast<int>(FParametry.size());
}

void TQorListaParametrow::PodajNazwe(int indeks, QString& nazwa) const
{
    nazwa = FParametry.at(indeks).Nazwa;
}

void TQorListaParametrow::PodajWartosc(int indeks, int& wartosc) const
{
    wartosc = FParametry.at(indeks).Wartosc;
}

int TQorListaParametrow::PodajIndeks(int wartosc) const
{
    // Moves with the loop, so the first of several equal numbers wins and an empty list leaves -1.
    int wynik = -1;
    for (const TQorParametr& parametr : FParametry) {
        ++wynik;
        if (parametr.Wartosc == wartosc)
            break;
    }
    return wynik;
}

void TQorListaParametrow::Sortuj()
{
    // std::sort is not stable: entries with equal texts may change places.
    std::sort(FParametry.begin(), FParametry.end(), [](const TQorParametr& a, const TQorParametr& b) {
        return QString::compare(a.Nazwa, b.Nazwa, Qt::CaseSensitive) < 0;
    });
}
