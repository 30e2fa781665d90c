/*
 * Keeps in memory what a stock-taking holds for one goods item: its lots, and within a lot the
 * entries keyed by document line (Kolejnosc). DodajPartie chooses each lot's place, newest first,
 * and the find methods scan the list from the front. Lots that have no id yet are folded into a
 * lot with an id by way of Pasuje and Polacz. Lots and entries sit behind unique_ptr, so pointers
 * handed out survive insertions, but not the removal of the lot they belong to.
 */
#include "documents/QORStanRemTowar.h"

#include "platform/korvel/MacSetOfIntegers.h"

// The caps run in a fixed order: Czesc1 against the end quantity, then Czesc2 against what Czesc1
// leaves. With an end of 10 and parts 7 and 5 the rest is 3, so Czesc2 drops to 3; with parts 12
// and 5, Czesc1 becomes 10 and Czesc2 becomes 0.
void UporzadkujStanKoncowy(TQORStanRemPozycja& p, int pmId)
{
    if (p.IloscKoncowa < Currency())
        p.IloscKoncowa = Currency();
    if (pmId < 0 || p.IloscKoncowa <= Currency()) {
        p.Czesc1 = Currency();
        p.Czesc2 = Currency();
        return;
    }
    if (p.IloscKoncowa < p.Czesc1)
        p.Czesc1 = p.IloscKoncowa;
    const Currency reszta = (p.IloscKoncowa - p.Czesc1).Round(3);
    if (p.Czesc2 > reszta)
        p.Czesc2 = reszta;
}

TQORStanRemPartia::TQORStanRemPartia(int kolejnyWDniu, int pmId, Currency cenaZak, int stawka, TDateTime data)
    : Data(data), KolejnyWDniu(kolejnyWDniu), PMId(pmId), Stawka(stawka), CenaZak(cenaZak)
{
}

TQORStanRemPozycja* TQORStanRemPartia::PodajPozycje(int indeks)
{
    return indeks >= 0 && indeks < int(Pozycje.size()) ? Pozycje[indeks].get() : nullptr;
}

TQORStanRemPozycja* TQORStanRemPartia::ZnajdzPozycje(int kolejnosc)
{
    for (auto& p : Pozycje)
        if (p->Kolejnosc == kolejnosc)
            return p.get();
    return nullptr;
}

TQORStanRemPozycja* TQORStanRemPartia::DodajPozycje(int kolejnosc)
{
    Pozycje.push_back(std::make_unique<TQORStanRemPozycja>());
    Pozycje.back()->Kolejnosc = kolejnosc;
    return Pozycje.back().get();
}

void TQORStanRemPartia::UstawPMId(int pmId)
{
    if (PMId < 0)
        PMId = pmId;
}

TQORStanRemPartia* TQORStanRemTowar::PodajPartie(int indeks)
{
    return indeks >= 0 && indeks < int(Partie.size()) ? Partie[indeks].get() : nullptr;
}

TQORStanRemPartia* TQORStanRemTowar::ZnajdzPartie(int pmId)
{
    for (auto& p : Partie)
        if (p->PMId == pmId)
            return p.get();
    return nullptr;
}

// Walks to the first held lot that must follow the new one and inserts in front of it. Data
// decides first, then KolejnyWDniu, then PMId. An id that is already held is not noticed here, so
// look it up with ZnajdzPartie before adding.
TQORStanRemPartia* TQORStanRemTowar::DodajPartie(int kolejnyWDniu, int pmId, Currency cenaZak, int stawka,
                                                 TDateTime data)
{
    auto nowa = std::make_unique<TQORStanRemPartia>(kolejnyWDniu, pmId, cenaZak, stawka, data);
    auto it = Partie.begin();
    for (; it != Partie.end(); ++it) {
        const TQORStanRemPartia& p = **it;
        if (data > p.Data)
            break;
        if (data == p.Data && kolejnyWDniu > p.KolejnyWDniu)
            break;
        // On a full tie of day and order, a lot without id stops at the first such lot and so
        // lands in front of it.
        if (data == p.Data && kolejnyWDniu == p.KolejnyWDniu && (pmId < 0 || pmId > p.PMId))
            break;
    }
    return Partie.insert(it, std::move(nowa))->get();
}

void TQORStanRemTowar::UsunPartie(int indeks)
{
    if (indeks >= 0 && indeks < int(Partie.size()))
        Partie.erase(Partie.begin() + indeks);
}

void TQORStanRemTowar::WyczyscIlosci(bool poczatkowe, bool koncowe, bool uzyte)
{
    for (auto& partia : Partie)
        for (auto& p : partia->Pozycje) {
            if (poczatkowe)
                p->IloscPoczatkowa = Currency();
            // The parts belong to the end state and are zeroed with it. The entries themselves
            // stay in the lot.
            if (koncowe) {
                p->IloscKoncowa = Currency();
                p->Czesc1 = Currency();
                p->Czesc2 = Currency();
            }
            if (uzyte)
                p->Uzyta = false;
        }
}

void TQORStanRemTowar::SpiszPMId(TMacSetOfIntegers& zbior) const
{
    zbior.Clear();
    for (const auto& p : Partie)
        if (p->PMId >= 0)
            zbior.Add(p->PMId);
}

namespace
{
// A lot without id goes with a lot at its rate; its price must match too when it is final or the lot has a
// date.
bool Pasuje(const TQORStanRemPartia& nowa, const TQORStanRemPartia& cel)
{
    if (nowa.PMId >= 0 || nowa.Stawka != cel.Stawka)
        return false;
    if (nowa.CenaUstalona || nowa.Data.Value() >= 0.1)
        return (nowa.CenaZak - cel.CenaZak).Round(4) == Currency();
    return true;
}

} // namespace

// Adds the start and end quantities line by line to `cel`, then destroys the lot at `indeks`. That
// index must be in range and must not be the one of `cel`.
void TQORStanRemTowar::Polacz(TQORStanRemPartia& cel, int indeks)
{
    for (auto& p : Partie[indeks]->Pozycje) {
        if (TQORStanRemPozycja* jest = cel.ZnajdzPozycje(p->Kolejnosc)) {
            jest->IloscPoczatkowa = (jest->IloscPoczatkowa + p->IloscPoczatkowa).Round(3);
            jest->IloscKoncowa = (jest->IloscKoncowa + p->IloscKoncowa).Round(3);
        } else {
            TQORStanRemPozycja* nowa = cel.DodajPozycje(p->Kolejnosc);
            nowa->IloscPoczatkowa = p->IloscPoczatkowa;
            nowa->IloscKoncowa = p->IloscKoncowa;
            // The merge can run in the middle of a save, after the actions were set. Left at -1,
            // the new entry would be passed over by the write loop.
            nowa->AkcjaStanu = 2;
        }
    }
    UsunPartie(indeks);
}

bool TQORStanRemTowar::PolaczNowePartie(int pmId)
{
    TQORStanRemPartia* cel = ZnajdzPartie(pmId);
    if (cel == nullptr)
        return false;
    bool polaczono = false;
    for (int i = 0; i < int(Partie.size());) {
        // After a merge the next lot has moved into place i, so i advances only when nothing was
        // removed.
        if (Partie[i].get() != cel && Pasuje(*Partie[i], *cel)) {
            Polacz(*cel, i);
            polaczono = true;
        } else {
            ++i;
        }
    }
    return polaczono;
}

// Only lots behind `partia` are removed, so the index a caller holds for `partia` stays valid
// while it walks the list.
void TQORStanRemTowar::NadajPMIdNowymPartiom(TQORStanRemPartia* partia, int pmId)
{
    partia->UstawPMId(pmId);
    int i = 0;
    while (i < int(Partie.size()) && Partie[i].get() != partia)
        ++i;
    for (++i; i < int(Partie.size());) {
        if (Pasuje(*Partie[i], *partia))
            Polacz(*partia, i);
        else
            ++i;
    }
}
