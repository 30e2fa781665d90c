/*
 * Sorts the lines of an EDI file into sets by position and keeps the user's choice within what
 * those sets allow. UstalStany fills the sets, and CzyWybieralna, ZaznaczWszystkie and
 * OdwrocZaznaczenie read them, so it must run again whenever the lines or the goods change. The
 * two searches are static and use just their arguments.
 */
#include "exchange/StanyLiniiEDI.h"

#include "exchange/TowaryLiniiEDI.h"

#include <algorithm>

void TStanyLiniiEDI::UstalStany(const std::vector<TLiniaEDI>& linie, const TQORTowaryLiniiEDI& towary,
                                TMacSetOfIntegers& wybrane)
{
    Niepowiazane.Clear();
    Usuniete.Clear();
    InnaStawka.Clear();
    Wyprzedazowe.Clear();
    ZBlokadaCeny.Clear();
    for (int i = 0; i < int(linie.size()); ++i) {
        const TLiniaEDI& l = linie[size_t(i)];
        if (!l.TowId) {
            Niepowiazane.Add(i);
        } else {
            // The goods must have been read into `towary` beforehand: an id not held there gives
            // null and lands in Usuniete.
            const TTowarLiniiEDI* t = towary.Podaj(*l.TowId);
            // A goods row that is gone counts as deleted goods.
            if (t == nullptr || !t->Aktywny)
                Usuniete.Add(i);
            else if (l.Stawka && *l.Stawka != t->Stawka)
                InnaStawka.Add(i);
        }
        // Independent of the link state, so one line can stand in several sets.
        if (l.Wyprzedazowy == 1)
            Wyprzedazowe.Add(i);
        if (l.BlokadaCeny == 1)
            ZBlokadaCeny.Add(i);
    }
    // Collected first, so that `wybrane` does not change while its values are walked.
    std::vector<int> doUsuniecia;
    // CzyWybieralna accepts a position that is in no set, even one past the end, hence the
    // separate bound.
    for (int w : wybrane.Values())
        if (!CzyWybieralna(w) || w >= int(linie.size()))
            doUsuniecia.push_back(w);
    for (int w : doUsuniecia)
        wybrane.Remove(w);
}

bool TStanyLiniiEDI::CzyWybieralna(int pozycja) const
{
    return !Niepowiazane.Contains(pozycja) && !Usuniete.Contains(pozycja) && !Wyprzedazowe.Contains(pozycja);
}

void TStanyLiniiEDI::ZaznaczWszystkie(int liczbaLinii, TMacSetOfIntegers& wybrane) const
{
    wybrane.Clear();
    for (int i = 0; i < liczbaLinii; ++i)
        if (CzyWybieralna(i))
            wybrane.Add(i);
}

void TStanyLiniiEDI::OdwrocZaznaczenie(int liczbaLinii, TMacSetOfIntegers& wybrane) const
{
    for (int i = 0; i < liczbaLinii; ++i)
        if (!CzyWybieralna(i) || wybrane.Contains(i))
            wybrane.Remove(i);
        else
            wybrane.Add(i);
}

int TStanyLiniiEDI::SzukajWZbiorze(const TMacSetOfIntegers& zbior, int biezacy, int kierunek, int liczbaLinii)
{
    const std::vector<int>& v = zbior.Values();
    if (liczbaLinii <= 0 || v.empty())
        return -1;
    const int start = std::clamp(biezacy, 0, liczbaLinii - 1);
    if (kierunek < 0) {
        // The binary search needs ascending values. With {2, 5, 9} and row 5, back gives 2 and
        // forward 9; from 9 forward wraps to 2.
        auto it = std::lower_bound(v.begin(), v.end(), start);
        return it == v.begin() ? v.back() : *std::prev(it);
    }
    if (kierunek > 0) {
        auto it = std::upper_bound(v.begin(), v.end(), start);
        return it == v.end() ? v.front() : *it;
    }
    return v.front();
}

int TStanyLiniiEDI::SzukajWiersza(int biezacy, int kierunek, int liczbaWierszy,
                                  const std::function<bool(int)>& pasuje)
{
    if (liczbaWierszy <= 0)
        return -1;
    const int start = std::clamp(biezacy, 0, liczbaWierszy - 1);
    for (int k = 0; k < liczbaWierszy; ++k) {
        int w = k;
        // Of 5 rows, from row 3 forward the order is 4, 0, 1, 2, 3; from row 1 back it is 0, 4, 3,
        // 2, 1. The count is added going back because % keeps a negative sign.
        if (kierunek > 0)
            w = (start + 1 + k) % liczbaWierszy;
        else if (kierunek < 0)
            w = ((start - 1 - k) % liczbaWierszy + liczbaWierszy) % liczbaWierszy;
        if (pasuje(w))
            return w;
    }
    return -1;
}
