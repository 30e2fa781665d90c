#pragma once

#include <QString>
#include <memory>
#include <vector>

// One column of a background-loaded list's settings: as much as the column dialog needs of it.
class TQORWykLadWTle_Kolumna
{
public:
    // Shown when bit 3 of the option bits is set; the width is at least 1.
    TQORWykLadWTle_Kolumna(const QString& nazwa, const QString& tytul, int szerokosc, int opcje)
        : Nazwa(nazwa), Tytul(tytul), Szerokosc(std::max(1, szerokosc)), Widoczna((opcje & 8) != 0)
    {
    }
    QString Nazwa;
    QString Tytul;
    int Szerokosc;
    bool Widoczna;
};

// The ordered columns of a background-loaded list's settings.
class TQORWykLadWTle_Ustawienia
{
public:
    virtual ~TQORWykLadWTle_Ustawienia() = default;
    void DodajKolumne(std::unique_ptr<TQORWykLadWTle_Kolumna> kolumna)
    {
        FKolumny.push_back(std::move(kolumna));
    }
    int PodajIloscKolumn() const { return int(FKolumny.size()); }
    // Null for an index outside the list.
    TQORWykLadWTle_Kolumna* PodajKolumne(int indeks) const
    {
        return indeks >= 0 && indeks < PodajIloscKolumn() ? FKolumny[size_t(indeks)].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<TQORWykLadWTle_Kolumna>> FKolumny;
};
