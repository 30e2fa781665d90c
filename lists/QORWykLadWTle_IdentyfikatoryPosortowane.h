#pragma once

#include <QString>
#include <vector>

class TMacSetOfCoords;
class TMacSetOfIntegers;

// A sorted set of (second key, id) pairs without duplicates, growing by a step; the lists fill it on the
// window thread before a load and test rows against it, and splice its conditions into their statements.
class TQORWykLadWTle_IdentyfikatoryPosortowane
{
public:
    explicit TQORWykLadWTle_IdentyfikatoryPosortowane(int krok);

    void Wyczysc();
    void Kopiuj(const TQORWykLadWTle_IdentyfikatoryPosortowane& zbior);
    void Dodaj(int drugiKlucz, int id);
    bool CzyZawiera(int drugiKlucz, int id) const;
    void WczytajPary(const TMacSetOfCoords& pary);
    void WczytajLiczby(const TMacSetOfIntegers& liczby);
    // Append "and   ..." conditions; false (with a condition no row meets) when the set has no such ids.
    bool PodajWarunekBezSklepu(QString& tekst, const QString& poleId) const;
    bool PodajWarunekZeSklepem(QString& tekst, const QString& poleKlucza, const QString& poleId) const;

    int PodajLiczbe() const { return FLiczba; }
    bool CzyBezDrugiegoKlucza() const { return FBezDrugiegoKlucza; }

private:
    int Szukaj(int drugiKlucz, int id, bool& jest) const;
    void Rezerwuj(int ile);

    int FKrok;
    int FPojemnosc = 0;
    int FLiczba = 0;
    std::vector<int> FDrugieKlucze;
    std::vector<int> FIdentyfikatory;
    bool FBezDrugiegoKlucza = true;
};
