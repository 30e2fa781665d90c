/*
 * Keeps the goods of a schedule entry in row order, each with its position number, beside a set of
 * the same ids that answers quickly whether an item is present. Loading inserts by stored
 * position, while Przesun and Sortuj rearrange the rows and leave the numbers as they were.
 * Numeruj then makes the numbers follow the rows, so it has to run before positions are read as
 * the new order.
 */
#include "pricing/QORKolejnoscTowarow.h"

#include "platform/korvel/MacSetOfIntegers.h"
#include "pricing/DmQORHarmWpis.h"

#include <algorithm>

TQORKolejnoscTowarow::TQORKolejnoscTowarow() : Towary(std::make_unique<TMacSetOfIntegers>(100)) {}

TQORKolejnoscTowarow::~TQORKolejnoscTowarow() = default;

bool TQORKolejnoscTowarow::DodajTowar(int towId, int pozycja)
{
    if (Towary->Contains(towId))
        return false;
    int indeks = int(Pozycje.size());
    // A negative position keeps the end index and takes the next free number.
    if (pozycja < 0) {
        pozycja = NastepnaPozycja;
    } else {
        // Loading adds the goods with their stored positions: a binary search keeps them in position order.
        int od = 0, do_ = int(Pozycje.size()) - 1;
        // Needs rows sorted by position, then goods id, so after Przesun or Sortuj call Numeruj
        // before adding with a stored position. With positions 0, 2, 5 and a new 3, the search
        // passes 2, stops before 5 and inserts at index 2.
        while (od <= do_) {
            const int srodek = (od + do_) / 2;
            const TPozycja& p = Pozycje[srodek];
            if (pozycja < p.Pozycja || (pozycja == p.Pozycja && towId < p.TowId)) {
                do_ = srodek - 1;
            } else if (pozycja > p.Pozycja || towId > p.TowId) {
                od = srodek + 1;
            } else {
                // The row exists although the set lacked its id: only the set is put right.
                Towary->Add(towId);
                return false;
            }
        }
        indeks = od;
    }
    // Stays above every position held: loading 5 and then 2 leaves 6 as the next number.
    NastepnaPozycja = std::max(NastepnaPozycja, pozycja + 1);
    Pozycje.insert(Pozycje.begin() + indeks, {towId, pozycja});
    Towary->Add(towId);
    return true;
}

int TQORKolejnoscTowarow::PodajTowId(int indeks) const
{
    return indeks < 0 || indeks >= int(Pozycje.size()) ? -1 : Pozycje[indeks].TowId;
}

int TQORKolejnoscTowarow::PodajPozycje(int indeks) const
{
    return indeks < 0 || indeks >= int(Pozycje.size()) ? -1 : Pozycje[indeks].Pozycja;
}

int TQORKolejnoscTowarow::ZnajdzTowar(int towId)
{
    if (!Towary->Contains(towId))
        return -1;
    const auto it =
        std::find_if(Pozycje.begin(), Pozycje.end(), [towId](const TPozycja& p) { return p.TowId == towId; });
    if (it == Pozycje.end()) {
        // The set named an item that has no row; dropping the id lets DodajTowar accept it again.
        Towary->Remove(towId);
        return -1;
    }
    return int(it - Pozycje.begin());
}

bool TQORKolejnoscTowarow::Przesun(int indeks, bool wDol)
{
    const int sasiad = wDol ? indeks + 1 : indeks - 1;
    const int ile = int(Pozycje.size());
    if (indeks < 0 || indeks >= ile || sasiad < 0 || sasiad >= ile)
        return false;
    // Whole rows are swapped, so each item carries its old number along until Numeruj.
    std::swap(Pozycje[indeks], Pozycje[sasiad]);
    return true;
}

void TQORKolejnoscTowarow::PodajTowary(TMacSetOfIntegers& towary) const
{
    towary.CopySet(*Towary);
}

void TQORKolejnoscTowarow::UsunTowar(int towId)
{
    const int indeks = ZnajdzTowar(towId);
    if (indeks < 0)
        return;
    Pozycje.erase(Pozycje.begin() + indeks);
    Towary->Remove(towId);
    // Removing the last row restarts numbering at 0; otherwise the gap stays and NastepnaPozycja
    // is unchanged.
    if (Pozycje.empty())
        Wyczysc();
}

void TQORKolejnoscTowarow::UsunTowary(const TMacSetOfIntegers& towary)
{
    for (const int towId : towary.Values())
        UsunTowar(towId);
}

// Rows numbered 4, 0, 7 become 0, 1, 2 with 3 as the next number, and the set is rebuilt from the
// rows.
void TQORKolejnoscTowarow::Numeruj()
{
    Towary->Clear();
    for (int i = 0; i < int(Pozycje.size()); ++i) {
        Towary->Add(Pozycje[i].TowId);
        Pozycje[i].Pozycja = i;
    }
    NastepnaPozycja = int(Pozycje.size());
}

void TQORKolejnoscTowarow::Wyczysc()
{
    Pozycje.clear();
    NastepnaPozycja = 0;
    Towary->Clear();
}

void TQORKolejnoscTowarow::Sortuj(int klucz, bool rosnaco, TPorownanie porownanie, TDmQORHarmWpis& wpis)
{
    // Every key breaks ties by goods id, so any comparison sort gives the same order.
    TDmQORHarmWpis::ZapomnijWartosciPorownania();
    if (porownanie != &TDmQORHarmWpis::Porownaj) {
        std::sort(Pozycje.begin(), Pozycje.end(), [&](const TPozycja& a, const TPozycja& b) {
            int wynik = 0;
            (wpis.*porownanie)(wynik, a.TowId, a.Pozycja, b.TowId, b.Pozycja, klucz, rosnaco);
            return wynik < 0;
        });
        return;
    }
    // The entry's own comparison reads each goods item's value once for the sort rather than at every
    // comparison; the values do not change while the sort runs.
    if (klucz < 1 || klucz > 47)
        return;
    // Each value travels with its row, so the sorted rows can be copied back afterwards.
    std::vector<std::pair<TPozycja, TDmQORHarmWpis::TWartoscPorownania>> wartosci;
    wartosci.reserve(Pozycje.size());
    for (const TPozycja& p : Pozycje)
        wartosci.emplace_back(p, wpis.PodajWartoscPorownania(p.TowId, p.Pozycja, klucz));
    std::sort(wartosci.begin(), wartosci.end(), [rosnaco](const auto& a, const auto& b) {
        return TDmQORHarmWpis::PorownajWartosci(a.second, b.second, a.first.TowId, b.first.TowId, rosnaco) <
               0;
    });
    for (size_t i = 0; i < wartosci.size(); ++i)
        Pozycje[i] = wartosci[i].first;
}

bool& TQORKolejnoscTowarow::OstatnioRosnaco()
{
    static bool rosnaco = true;
    return rosnaco;
}
