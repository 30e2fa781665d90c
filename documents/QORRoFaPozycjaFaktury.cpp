/*
 * Holds the lines of an invoice in memory and, for each line, what is stored and what is to be
 * stored per lot. A line creates its list of settlements only when the first lot is added, and the
 * totals are computed from that list on each call. Quantities are rounded to 3 decimals after each
 * step. Nothing here touches the database.
 */
#include "documents/QORRoFaPozycjaFaktury.h"

#include "documents/ListyWlasne.h"

// The flag tells stored rows that add up to zero from no rows at all: 5 and -5 leave a sum of 0
// with the flag set.
void TQORRoFaRozliczeniePozycjiFaktury::DodajZapisanaSprzedaz(Currency ilosc)
{
    ZapisanaSprzedaz = (ZapisanaSprzedaz + ilosc).Round(3);
    JestZapisanaSprzedaz = true;
}

void TQORRoFaRozliczeniePozycjiFaktury::DodajZapisanaRezerwacje(Currency ilosc)
{
    ZapisanaRezerwacja = (ZapisanaRezerwacja + ilosc).Round(3);
    JestZapisanaRezerwacja = true;
}

TQORRoFaPozycjaFaktury::TQORRoFaPozycjaFaktury(int kolejnosc, int towId, Currency cenaPoRab, Currency cenaMag,
                                               int16_t stawka, bool partiami, Currency ilosc)
    : Kolejnosc(kolejnosc), TowId(towId), CenaPoRab(cenaPoRab), CenaMag(cenaMag), Stawka(stawka),
      Partiami(partiami), Ilosc(ilosc)
{
}

// Lots are searched one by one, so each PMId appears once and the order of adding is kept.
TQORRoFaRozliczeniePozycjiFaktury* TQORRoFaPozycjaFaktury::ZnajdzRozliczenie(int pmId, bool utworz)
{
    if (FRozliczenia)
        for (const auto& r : *FRozliczenia)
            if (r->PMId == pmId)
                return r.get();
    if (!utworz)
        return nullptr;
    if (!FRozliczenia)
        FRozliczenia = std::make_unique<std::vector<std::unique_ptr<TQORRoFaRozliczeniePozycjiFaktury>>>();
    // Each settlement is allocated on its own, so pointers given out earlier stay valid when the
    // vector grows.
    auto r = std::make_unique<TQORRoFaRozliczeniePozycjiFaktury>();
    r->PMId = pmId;
    FRozliczenia->push_back(std::move(r));
    return FRozliczenia->back().get();
}

TQORRoFaRozliczeniePozycjiFaktury* TQORRoFaPozycjaFaktury::PodajRozliczenie(int indeks) const
{
    return FRozliczenia ? ElementListy(*FRozliczenia, indeks) : nullptr;
}

void TQORRoFaPozycjaFaktury::WyczyscRozliczenia()
{
    if (FRozliczenia)
        WyczyscOdKonca(*FRozliczenia);
}

// Only new sales count, not reservations: a quantity of 10 with sales of 4 and 2.5 leaves 3.5.
// Sales above the quantity give a negative result.
Currency TQORRoFaPozycjaFaktury::PodajNiesprzedane() const
{
    if (!Partiami)
        return {};
    Currency wynik = Ilosc.Round(3);
    for (int i = 0; i < PodajLiczbeRozliczen(); ++i)
        wynik = (wynik - PodajRozliczenie(i)->NowaSprzedaz).Round(3);
    return wynik;
}

// Unlike PodajNiesprzedane, this does not look at Partiami.
Currency TQORRoFaPozycjaFaktury::PodajRozliczone() const
{
    Currency wynik;
    for (int i = 0; i < PodajLiczbeRozliczen(); ++i) {
        const TQORRoFaRozliczeniePozycjiFaktury& r = *PodajRozliczenie(i);
        wynik = (wynik + r.NowaSprzedaz).Round(3);
        wynik = (wynik + r.NowaRezerwacja).Round(3);
    }
    return wynik;
}

bool DodajPozycjeFaktury(TListaPozycjiFaktury& lista, int kolejnosc, int towId, Currency cenaPoRab, Currency cenaMag,
                         int16_t stawka, bool partiami, Currency ilosc)
{
    // A repeated number leaves the listed line as it was; the new values are dropped.
    if (ZnajdzPozycjeFaktury(lista, kolejnosc))
        return false;
    lista.push_back(
        std::make_unique<TQORRoFaPozycjaFaktury>(kolejnosc, towId, cenaPoRab, cenaMag, stawka, partiami, ilosc));
    return true;
}

TQORRoFaPozycjaFaktury* ZnajdzPozycjeFaktury(const TListaPozycjiFaktury& lista, int kolejnosc)
{
    for (const auto& p : lista)
        if (p->Kolejnosc == kolejnosc)
            return p.get();
    return nullptr;
}

TQORRoFaPozycjaFaktury* PodajPozycjeFaktury(const TListaPozycjiFaktury& lista, int indeks)
{
    return ElementListy(lista, indeks);
}

int PodajLiczbePozycjiFaktury(const TListaPozycjiFaktury& lista)
{
    return int(lista.size());
}

void WyczyscPozycjeFaktury(TListaPozycjiFaktury& lista)
{
    WyczyscOdKonca(lista);
}
