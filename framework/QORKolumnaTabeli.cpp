/*
 * Extends the inherited value list with a title, a width and a summary. Adding a value goes
 * through the base list and then settles the title again, while setting a width also changes the
 * sibling columns reached through `Lista`. Values copied by name from another list get their own
 * object but share the same data set field.
 */
#include "framework/QORKolumnaTabeli.h"

#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"

#include <algorithm>

TQORKolumnaTabeli::TQORKolumnaTabeli(TQORListaKolumnTabeli* lista, const QString& tytul) : Lista(lista)
{
    UstawTytul(tytul);
}

TQORKolumnaTabeli::~TQORKolumnaTabeli()
{
    UsunPodsumowanie();
}

void TQORKolumnaTabeli::UstawTytul(const QString& tytul)
{
    TytulKolumny = tytul.trimmed();
    // In the constructor the column has no values yet, so an empty title stays empty until the
    // first `Dodaj`.
    if (TytulKolumny.isEmpty() && PodajIlosc() > 0)
        TytulKolumny = PodajDane(0)->Naglowek;
}

int TQORKolumnaTabeli::Dodaj(const QString& nazwaPola, const QString& naglowek, int typ, int wyrownanie,
                             TMField* poleDanych)
{
    const int indeks = TQORListaDanychKolumnyTabeli::Dodaj(nazwaPola, naglowek, typ, wyrownanie, poleDanych);
    // Passing the current title back fills it from the first value if it is empty and otherwise
    // leaves it alone.
    UstawTytul(TytulKolumny);
    return indeks;
}

void TQORKolumnaTabeli::UstawSzerokosc(int procent)
{
    Szerokosc = std::clamp(procent, 0, 100);
    if (Lista == nullptr)
        return;
    int suma = Szerokosc;
    for (int i = 0; i < Lista->PodajIlosc(); ++i) {
        TQORKolumnaTabeli* inna = Lista->PodajKolumne(i);
        if (inna == this)
            continue;
        // With widths 50, 30 and 20, setting the second to 60 leaves 40 for the first, which drops
        // to 40; nothing is left for the third, which becomes 0.
        const int dozwolone = std::max(0, 100 - suma);
        inna->Szerokosc = std::clamp(inna->Szerokosc, 0, dozwolone);
        suma += inna->Szerokosc;
    }
}

int TQORKolumnaTabeli::DodajPole(const QString& nazwaPola, const TQORListaDanychKolumnyTabeli& dane)
{
    // An unknown name gives index -1, for which `PodajDane` returns null, so one null test covers
    // the failed search.
    const TQORDaneKolumnyTabeli* wartosc = dane.PodajDane(dane.ZnajdzPole(nazwaPola));
    if (wartosc == nullptr)
        return -1;
    return Dodaj(wartosc->NazwaPola, wartosc->Naglowek, wartosc->Typ, wartosc->Wyrownanie,
                 wartosc->PoleDanych);
}

void TQORKolumnaTabeli::UsunPodsumowanie()
{
    Podsumowanie.reset();
}

void TQORKolumnaTabeli::UstawPodsumowanie(const QString& nazwaPola, const QString& naglowek, int typ,
                                          int wyrownanie, TMField* poleDanych)
{
    // The new summary is complete before the old one is destroyed, so the arguments may refer to
    // the old summary's own texts.
    Podsumowanie = std::make_unique<TQORDaneKolumnyTabeli>(nazwaPola, naglowek, typ, wyrownanie, poleDanych);
}

void TQORKolumnaTabeli::UstawPodsumowanieZ(const QString& nazwaPola, const TQORListaDanychKolumnyTabeli& dane)
{
    const TQORDaneKolumnyTabeli* wartosc = dane.PodajDane(dane.ZnajdzPole(nazwaPola));
    if (wartosc != nullptr)
        UstawPodsumowanie(wartosc->NazwaPola, wartosc->Naglowek, wartosc->Typ, wartosc->Wyrownanie,
                          wartosc->PoleDanych);
}
