#pragma once

#include "framework/QorParametr.h"

#include <QString>
#include <vector>

// Texts of a pick list with the numbers they stand for, in the order the combo box shows them: filled,
// sorted by text, given a default entry in front, and asked which index a number has.
class TQorListaParametrow
{
public:
    void Wyczysc();
    void Dodaj(const QString& nazwa, int wartosc);
    // The index must lie between 0 and the count.
    void Wstaw(const QString& nazwa, int wartosc, int indeks);
    int PodajIlosc() const;
    // The index must lie between 0 and the count - 1.
    void PodajNazwe(int indeks, QString& nazwa) const;
    void PodajWartosc(int indeks, int& wartosc) const;
    // A number no entry has gives the last index, so a combo box falls back to its last entry.
    int PodajIndeks(int wartosc) const;
    // By character codes: upper case before lower case, no locale.
    void Sortuj();

private:
    std::vector<TQorParametr> FParametry;
};
