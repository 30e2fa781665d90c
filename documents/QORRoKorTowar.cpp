/*
 * Gathers one goods item's invoice lines and warehouse issues and rates how well they belong
 * together. Sales per lot are summed from the lines, while issues carry a sign, positive for goods
 * going out and negative for goods coming back. UwzglednijPrzypisaneWydania first strikes from the
 * issues what the lines already account for, and ZbudujPary then lists the candidate pairs by
 * index, best first. Those indexes stay usable while issues are appended, but clearing either list
 * makes them stale.
 */
#include "documents/QORRoKorTowar.h"

#include "documents/ListyWlasne.h"

#include <algorithm>
#include <tuple>

bool PodajPare(const TListaParKorekty& pary, int indeks, int& wydanie, int& pozycja)
{
    const TQORRoKorPara* p = ElementListy(pary, indeks);
    wydanie = p ? p->Wydanie : -1;
    pozycja = p ? p->Pozycja : -1;
    return p != nullptr;
}

void WyczyscPary(TListaParKorekty& pary)
{
    WyczyscOdKonca(pary);
}

bool PorownajPary(const TQORRoKorPara& a, const TQORRoKorPara& b)
{
    return a.Ocena > b.Ocena;
}

TQORRoKorTowar::TQORRoKorTowar(TQORRozliczenieFaktKorPartiami* wlasciciel, int towId, TDateTime dzien,
                               bool mozeDodawac)
    : Wlasciciel(wlasciciel), TowId(towId), MozeDodawac(mozeDodawac), Dzien(dzien)
{
}

TQORRoKorPozycja* TQORRoKorTowar::PodajPozycje(int indeks) const
{
    return ElementListy(FPozycje, indeks);
}

void TQORRoKorTowar::WyczyscPozycje()
{
    WyczyscOdKonca(FPozycje);
}

TQORRoKorWydanie* TQORRoKorTowar::PodajWydanie(int indeks) const
{
    return ElementListy(FWydania, indeks);
}

void TQORRoKorTowar::WyczyscWydania()
{
    WyczyscOdKonca(FWydania);
}

// A linear search, since lines stand in the order of adding and not of their numbers. With
// `utworz` the same line number yields the same record for both states, so the second load fills
// what the first one began.
TQORRoKorPozycja* TQORRoKorTowar::ZnajdzPozycje(int kolejnosc, bool utworz)
{
    for (const auto& p : FPozycje)
        if (p->Kolejnosc == kolejnosc)
            return p.get();
    if (!utworz)
        return nullptr;
    FPozycje.push_back(std::make_unique<TQORRoKorPozycja>(kolejnosc));
    return FPozycje.back().get();
}

TQORRoKorWydanie* TQORRoKorTowar::ZnajdzWydanie(int pmId, int kolejnosc) const
{
    for (const auto& w : FWydania)
        if (w->PMId == pmId && w->Kolejnosc == kolejnosc)
            return w.get();
    return nullptr;
}

// An issue is identified by lot and line together; a repeat call adds the signed quantity and
// ignores the price and rate passed. Opposite signs cancel, and an issue that reaches 0 stays in
// the list.
void TQORRoKorTowar::DodajWydanie(int pmId, int kolejnosc, Currency ilosc, Currency cena, int16_t stawka)
{
    TQORRoKorWydanie* w = ZnajdzWydanie(pmId, kolejnosc);
    if (!w) {
        auto nowe = std::make_unique<TQORRoKorWydanie>();
        nowe->PMId = pmId;
        nowe->Kolejnosc = kolejnosc;
        nowe->Cena = cena;
        nowe->Stawka = stawka;
        FWydania.push_back(std::move(nowe));
        w = FWydania.back().get();
    }
    w->Ilosc = (w->Ilosc + ilosc).Round(3);
}

Currency TQORRoKorTowar::PodajSprzedanePrzed(int pmId) const
{
    Currency suma;
    for (const auto& p : FPozycje)
        suma = (suma + p->PodajSprzedanePrzed(pmId)).Round(3);
    return suma;
}

Currency TQORRoKorTowar::PodajSprzedanePo(int pmId) const
{
    Currency suma;
    for (const auto& p : FPozycje)
        suma = (suma + p->PodajSprzedanePo(pmId)).Round(3);
    return suma;
}

Currency TQORRoKorTowar::PodajZmianeSprzedazy(int pmId) const
{
    return (PodajSprzedanePo(pmId) - PodajSprzedanePrzed(pmId)).Round(3);
}

Currency TQORRoKorTowar::PodajWydane(int pmId) const
{
    Currency suma;
    for (const auto& w : FWydania)
        if (pmId < 0 || w->PMId == pmId)
            suma = (suma + w->Ilosc).Round(3);
    return suma;
}

namespace
{
template <typename Stan>
Currency Nieprzypisane(const std::vector<std::unique_ptr<TQORRoKorPozycja>>& pozycje, Currency& cenaMag,
                       int16_t& stawka, Stan stan)
{
    Currency suma;
    bool pierwsza = true;
    cenaMag = Currency();
    stawka = -1;
    for (const auto& p : pozycje) {
        const auto [ilosc, sprzedane, cena, st] = stan(*p);
        // Each line is judged alone, so an oversold line does not reduce the free amount of
        // another: quantities 10 and 3 with 4 and 5 sold give 6, not 4.
        const Currency nadmiar = (ilosc - sprzedane).Round(3);
        if (nadmiar <= Currency())
            continue;
        if (pierwsza) {
            cenaMag = cena;
            stawka = st;
            pierwsza = false;
        }
        suma = (suma + nadmiar).Round(3);
    }
    return suma;
}
} // namespace

Currency TQORRoKorTowar::PodajNieprzypisanePrzed(Currency& cenaMag, int16_t& stawka) const
{
    return Nieprzypisane(FPozycje, cenaMag, stawka, [](const TQORRoKorPozycja& p) {
        return std::tuple(p.IloscPrzed, p.PodajSprzedanePrzed(-1), p.CenaMagPrzed, p.StawkaPrzed);
    });
}

Currency TQORRoKorTowar::PodajNieprzypisanePo(Currency& cenaMag, int16_t& stawka) const
{
    return Nieprzypisane(FPozycje, cenaMag, stawka, [](const TQORRoKorPozycja& p) {
        return std::tuple(p.IloscPo, p.PodajSprzedanePo(-1), p.CenaMagPo, p.StawkaPo);
    });
}

void TQORRoKorTowar::UwzglednijPrzypisaneWydania(bool ujemne, bool dodatnie)
{
    if (!ujemne && !dodatnie)
        return;
    const Currency zero;
    for (const auto& w : FWydania) {
        // Clamping at 0 keeps an issue from changing direction: a return of -5 with 3 sold before
        // becomes -2, and with 8 sold before it becomes 0, not 3.
        if (ujemne && w->Ilosc < zero) {
            w->Ilosc = std::min((w->Ilosc + PodajSprzedanePrzed(w->PMId)).Round(3), zero);
        } else if (dodatnie && w->Ilosc > zero) {
            w->Ilosc = std::max((w->Ilosc - PodajSprzedanePo(w->PMId)).Round(3), zero);
        }
    }
}

// A matching rate scores 4, a matching price adds 3 but counts only under the same rate, and
// quantity adds at most 2. Rate and price together (7) therefore outrank rate with an exact
// quantity (6), and the best score is 9.
void TQORRoKorTowar::ZbudujPary(TListaParKorekty& pary, bool ujemne, bool dodatnie) const
{
    WyczyscPary(pary);
    if (!ujemne && !dodatnie)
        return;
    const Currency zero;
    auto rowne = [](Currency a, Currency b) { return (a - b).Round(4).IsZero(); };
    auto zero3 = [](Currency x) { return x.Round(3).IsZero(); };
    for (int i = 0; i < int(FWydania.size()); ++i) {
        const TQORRoKorWydanie& w = *FWydania[size_t(i)];
        for (int j = 0; j < int(FPozycje.size()); ++j) {
            const TQORRoKorPozycja& p = *FPozycje[size_t(j)];
            int ocena = 0;
            if (ujemne && w.Ilosc < zero) {
                if (p.IloscPrzed <= zero)
                    continue;
                if (p.StawkaPrzed == w.Stawka) {
                    ocena += 4;
                    if (rowne(p.CenaPrzed, w.Cena))
                        ocena += 3;
                }
                // A return equal to the whole former quantity scores 2, one equal to the drop
                // scores 1: for a line going from 10 to 7, -10 gives 2 and -3 gives 1.
                if (zero3(p.IloscPrzed + w.Ilosc))
                    ocena += 2;
                else if (dodatnie && zero3(p.IloscPrzed - p.IloscPo + w.Ilosc))
                    ocena += 1;
            } else {
                // This branch also receives returns when `ujemne` is off, and issues of 0; the
                // sign test drops both.
                if (!dodatnie || w.Ilosc <= zero || p.IloscPo <= zero)
                    continue;
                if (p.StawkaPo == w.Stawka) {
                    ocena += 4;
                    if (rowne(p.CenaPo, w.Cena))
                        ocena += 3;
                }
                if (zero3(p.IloscPo - w.Ilosc))
                    ocena += 2;
                else if (ujemne && zero3(p.IloscPo - p.IloscPrzed - w.Ilosc))
                    ocena += 1;
            }
            pary.push_back(std::make_unique<TQORRoKorPara>(TQORRoKorPara{i, j, ocena}));
        }
    }
    if (pary.size() >= 2)
        std::stable_sort(pary.begin(), pary.end(), [](const auto& a, const auto& b) { return PorownajPary(*a, *b); });
}
