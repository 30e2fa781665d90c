#pragma once

#include <QString>
#include <vector>

class TMacSetOfIntegers;

// A sorted set of integers without duplicates, growing by a step.
class TQORWykLadWTle_LiczbyPosortowane
{
public:
    explicit TQORWykLadWTle_LiczbyPosortowane(int krok);

    void Wyczysc() { FWartosci.clear(); }
    void Kopiuj(const TQORWykLadWTle_LiczbyPosortowane& zbior) { FWartosci = zbior.FWartosci; }
    void Dodaj(int wartosc);
    bool CzyZawiera(int wartosc) const;
    // 0 outside the set.
    int Podaj(int pozycja) const;
    int PodajLiczbe() const { return int(FWartosci.size()); }
    void PrzepiszDo(TMacSetOfIntegers& zbior) const;
    // Appends "field in (...)" CR LF; nothing and false for an empty set.
    bool PodajWarunekIn(QString& tekst, const QString& pole) const;

private:
    int FKrok;
    std::vector<int> FWartosci;
};
