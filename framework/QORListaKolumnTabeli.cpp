/*
 * Owns the columns and gives each a pointer back to this list, through which a column adjusts its
 * siblings' widths. `Uzgodnij` prunes the columns in place, while `Kopiuj` rebuilds them with the
 * columns' own methods, so the title and width rules apply to the copy as well.
 */
#include "framework/QORListaKolumnTabeli.h"

#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"

TQORListaKolumnTabeli::TQORListaKolumnTabeli() = default;

TQORListaKolumnTabeli::~TQORListaKolumnTabeli()
{
    Wyczysc();
}

int TQORListaKolumnTabeli::PodajIlosc() const
{
    return FKolumny.PodajIlosc();
}

TQORKolumnaTabeli* TQORListaKolumnTabeli::PodajKolumne(int indeks) const
{
    return FKolumny.Podaj(indeks);
}

void TQORListaKolumnTabeli::Usun(int indeks)
{
    FKolumny.Usun(indeks);
}

void TQORListaKolumnTabeli::Wyczysc()
{
    FKolumny.Wyczysc();
}

int TQORListaKolumnTabeli::DodajKolumne(const QString& tytul)
{
    // The column keeps `this`, so it must not be used after the list is gone.
    return FKolumny.Dodaj(std::make_unique<TQORKolumnaTabeli>(this, tytul));
}

bool TQORListaKolumnTabeli::Uzgodnij(const TQORListaDanychKolumnyTabeli& dostepne)
{
    // Both loops run backwards, so a removal does not shift the entries still to be visited.
    for (int k = PodajIlosc() - 1; k >= 0; --k) {
        TQORKolumnaTabeli* kolumna = FKolumny.Podaj(k);
        for (int d = kolumna->PodajIlosc() - 1; d >= 0; --d)
            if (dostepne.ZnajdzPole(kolumna->PodajDane(d)->NazwaPola) < 0)
                kolumna->Usun(d);
        if (kolumna->PodajIlosc() == 0) {
            // The column is destroyed here, so `kolumna` must not be touched afterwards.
            Usun(k);
            continue;
        }
        // Done after the pruning, so an empty title takes the caption of a value that remains. A
        // title that is already set stays, even if the value it came from has gone.
        if (kolumna->TytulKolumny.trimmed().isEmpty())
            kolumna->UstawTytul(QString());
        if (kolumna->Podsumowanie && dostepne.ZnajdzPole(kolumna->Podsumowanie->NazwaPola) < 0)
            kolumna->UsunPodsumowanie();
    }
    return PodajIlosc() > 0;
}

int TQORListaKolumnTabeli::Kopiuj(const TQORListaKolumnTabeli& zrodlo)
{
    // Emptying first would lose the columns when a list is given itself.
    if (&zrodlo == this)
        return PodajIlosc();
    Wyczysc();
    for (int k = 0; k < zrodlo.PodajIlosc(); ++k) {
        const TQORKolumnaTabeli* z = zrodlo.PodajKolumne(k);
        // The new column is made for this list and not moved from the source, so its `Lista`
        // points here.
        TQORKolumnaTabeli* kolumna = PodajKolumne(DodajKolumne(z->TytulKolumny));
        for (int d = 0; d < z->PodajIlosc(); ++d) {
            const TQORDaneKolumnyTabeli* w = z->PodajDane(d);
            kolumna->Dodaj(w->NazwaPola, w->Naglowek, w->Typ, w->Wyrownanie, w->PoleDanych);
        }
        if (kolumna->PodajIlosc() == 0) {
            // The column just added is the last one, so the last index removes exactly it.
            Usun(PodajIlosc() - 1);
            continue;
        }
        // Widths adding up to at most 100 are copied unchanged. Beyond that the later column wins:
        // 60 and 60 become 40 and 60.
        kolumna->UstawSzerokosc(z->Szerokosc);
        if (z->Podsumowanie)
            kolumna->UstawPodsumowanie(z->Podsumowanie->NazwaPola, z->Podsumowanie->Naglowek,
                                       z->Podsumowanie->Typ, z->Podsumowanie->Wyrownanie,
                                       z->Podsumowanie->PoleDanych);
        else
            kolumna->UsunPodsumowanie();
    }
    return zrodlo.PodajIlosc();
}
