#pragma once

#include "framework/QORListaDanychKolumnyTabeli.h"

#include <QString>
#include <memory>

class TQORListaKolumnTabeli;

// One printed column: the values it shows, its title, its share of the table width and an optional summary.
class TQORKolumnaTabeli : public TQORListaDanychKolumnyTabeli
{
public:
    TQORKolumnaTabeli(TQORListaKolumnTabeli* lista, const QString& tytul);
    ~TQORKolumnaTabeli() override;

    // A column without a title takes the caption of its first value.
    void UstawTytul(const QString& tytul);
    int Dodaj(const QString& nazwaPola, const QString& naglowek, int typ, int wyrownanie,
              TMField* poleDanych) override;
    // The width just set wins; the other columns of the list give way, earlier ones before later ones, so
    // the widths never add up to more than 100.
    void UstawSzerokosc(int procent);
    // A copy of the named value of the list; -1 and no change when the list has no such value.
    int DodajPole(const QString& nazwaPola, const TQORListaDanychKolumnyTabeli& dane);
    void UsunPodsumowanie();
    void UstawPodsumowanie(const QString& nazwaPola, const QString& naglowek, int typ, int wyrownanie,
                           TMField* poleDanych);
    // A copy of the named value of the list as the summary; a name the list lacks keeps the old summary.
    void UstawPodsumowanieZ(const QString& nazwaPola, const TQORListaDanychKolumnyTabeli& dane);

    TQORListaKolumnTabeli* Lista;
    QString TytulKolumny;
    int Szerokosc = 0;
    std::unique_ptr<TQORDaneKolumnyTabeli> Podsumowanie;
};
