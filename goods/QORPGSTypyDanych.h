#pragma once

#include <QString>
#include <vector>

// The data kinds the comparison window offers, in its order, and the one chosen.
class TQORPGSTypyDanych
{
public:
    void Wypelnij(bool zakupBrutto, bool sprzedazBrutto);
    int PodajLiczbe() const { return int(FTypy.size()); }
    // 6 outside the list.
    int PodajTyp(int pozycja) const;
    QString PodajNazwe(int pozycja) const;
    // -1 for an empty list.
    int PodajIndeks();
    void UstawIndeks(int pozycja);
    int PodajBiezacyTyp();

private:
    std::vector<int> FTypy;
    int FIndeks = 0;
};
