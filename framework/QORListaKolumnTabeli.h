#pragma once

#include "framework/ListaWlasna.h"

#include <QString>

class TQORKolumnaTabeli;
class TQORListaDanychKolumnyTabeli;

// The printed columns of a table, in order, owning them.
class TQORListaKolumnTabeli
{
public:
    TQORListaKolumnTabeli();
    ~TQORListaKolumnTabeli();
    TQORListaKolumnTabeli(const TQORListaKolumnTabeli&) = delete;
    TQORListaKolumnTabeli& operator=(const TQORListaKolumnTabeli&) = delete;

    int PodajIlosc() const;
    // Null outside the list.
    TQORKolumnaTabeli* PodajKolumne(int indeks) const;
    void Usun(int indeks);
    void Wyczysc();
    int DodajKolumne(const QString& tytul);
    // Brings a stored arrangement into line with the values a list offers now: values it lacks go, empty
    // columns go; true when a column is left.
    bool Uzgodnij(const TQORListaDanychKolumnyTabeli& dostepne);
    // Replaces this list by a copy of another; gives the number of source columns, skipped ones included.
    int Kopiuj(const TQORListaKolumnTabeli& zrodlo);

private:
    TListaWlasna<TQORKolumnaTabeli> FKolumny;
};
