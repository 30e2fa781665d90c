#pragma once

#include <QHash>

// Extra values of a goods list's result: one real value per goods id, filled by the list before a load
// (price changes, promotions) and read by its column texts.
class TQORDodWartosciWynikuListyTowarow
{
public:
    void DodajLubNadpisz(int towId, double wartosc) { FWartosci.insert(towId, wartosc); }
    bool Znajdz(int towId, double& wartosc) const
    {
        const auto it = FWartosci.constFind(towId);
        if (it == FWartosci.constEnd())
            return false;
        wartosc = it.value();
        return true;
    }
    void Wyczysc() { FWartosci.clear(); }
    int PodajIlosc() const { return int(FWartosci.size()); }

private:
    QHash<int, double> FWartosci;
};
