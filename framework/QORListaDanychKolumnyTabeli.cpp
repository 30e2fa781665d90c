/*
 * Wraps an owning container of printable values and adds a search by field name, using the
 * comparison rule of the value class. Values are built here from their parts, so callers never
 * hand over ownership.
 */
#include "framework/QORListaDanychKolumnyTabeli.h"

#include "framework/QORDaneKolumnyTabeli.h"

TQORListaDanychKolumnyTabeli::TQORListaDanychKolumnyTabeli() = default;

// The header only declares the value type; here it is complete, as destroying the values requires.
TQORListaDanychKolumnyTabeli::~TQORListaDanychKolumnyTabeli()
{
    Wyczysc();
}

int TQORListaDanychKolumnyTabeli::PodajIlosc() const
{
    return FDane.PodajIlosc();
}

TQORDaneKolumnyTabeli* TQORListaDanychKolumnyTabeli::PodajDane(int indeks) const
{
    return FDane.Podaj(indeks);
}

int TQORListaDanychKolumnyTabeli::Dodaj(const QString& nazwaPola, const QString& naglowek, int typ,
                                        int wyrownanie, TMField* poleDanych)
{
    return FDane.Dodaj(
        std::make_unique<TQORDaneKolumnyTabeli>(nazwaPola, naglowek, typ, wyrownanie, poleDanych));
}

void TQORListaDanychKolumnyTabeli::Usun(int indeks)
{
    FDane.Usun(indeks);
}

void TQORListaDanychKolumnyTabeli::Wyczysc()
{
    FDane.Wyczysc();
}

int TQORListaDanychKolumnyTabeli::ZnajdzPole(const QString& nazwaPola) const
{
    // `Dodaj` accepts a name that is already present, and such a later duplicate can be reached
    // only by its index.
    for (int i = 0; i < PodajIlosc(); ++i)
        if (TQORDaneKolumnyTabeli::CzyTaSamaNazwa(FDane.Podaj(i)->NazwaPola, nazwaPola))
            return i;
    return -1;
}
