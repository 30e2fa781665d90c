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

private:
    QHash<int, double> FWartosci;
};
