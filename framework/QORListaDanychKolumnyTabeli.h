#pragma once

#include "framework/ListaWlasna.h"

#include <QString>

class TMField;
class TQORDaneKolumnyTabeli;

// An ordered list of printable values, owning them.
class TQORListaDanychKolumnyTabeli
{
public:
    TQORListaDanychKolumnyTabeli();
    virtual ~TQORListaDanychKolumnyTabeli();
    TQORListaDanychKolumnyTabeli(const TQORListaDanychKolumnyTabeli&) = delete;
    TQORListaDanychKolumnyTabeli& operator=(const TQORListaDanychKolumnyTabeli&) = delete;

    int PodajIlosc() const;
    // Null outside the list.
    TQORDaneKolumnyTabeli* PodajDane(int indeks) const;
    // Appends a value; gives its index.
    virtual int Dodaj(const QString& nazwaPola, const QString& naglowek, int typ, int wyrownanie,
                      TMField* poleDanych);
    // Nothing outside the list.
    void Usun(int indeks);
    void Wyczysc();
    // Index of the first value of that field name; -1 when there is none.
    int ZnajdzPole(const QString& nazwaPola) const;

private:
    TListaWlasna<TQORDaneKolumnyTabeli> FDane;
};
