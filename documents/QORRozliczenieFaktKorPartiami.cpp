/*
 * Settles a warehouse document by lots against a corrected invoice, working in memory until the
 * last step. Goods have to be registered with ZnajdzLubDodajTowar before the invoice lines are
 * loaded, because rows of other goods are skipped. Loaded lot sales and issues are then matched
 * through scored pairs, each match lowering the issue and the room or sale it draws on.
 * RozdzielWydaniaNaPartie uses up the lines' sales figures, so steps that need them whole come
 * before it. SkorygujRozliczeniaDokumentuMagazynowego ends the run by turning the issues, with the
 * sign reversed, into stored lot settlements.
 */
#include "documents/QORRozliczenieFaktKorPartiami.h"

#include "config/DmQORWDWykazy.h"
#include "documents/ListyWlasne.h"
#include "documents/OdswiezaniePartii.h"
#include "documents/WartosciSql.h"
#include "documents/ZapisyPartii.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TQORRozliczenieFaktKorPartiami::TQORRozliczenieFaktKorPartiami(TDmQORWDWykazy* wykazy) : Wykazy(wykazy)
{
}

TQORRoKorTowar* TQORRozliczenieFaktKorPartiami::PodajTowar(int indeks) const
{
    return ElementListy(FTowary, indeks);
}

void TQORRozliczenieFaktKorPartiami::WyczyscTowary()
{
    WyczyscOdKonca(FTowary);
}

TQORRoKorTowar* TQORRozliczenieFaktKorPartiami::SzukajTowaru(int towId, int& pozycja, int gora, int dol) const
{
    return SzukajBinarnie(FTowary, towId, pozycja, gora, dol, [](const TQORRoKorTowar& t) { return t.TowId; });
}

TQORRoKorTowar* TQORRozliczenieFaktKorPartiami::ZnajdzTowar(int towId) const
{
    int pozycja = 0;
    return SzukajTowaru(towId, pozycja, PodajLiczbeTowarow() - 1, 0);
}

TQORRoKorTowar* TQORRozliczenieFaktKorPartiami::ZnajdzLubDodajTowar(int towId, bool mozeDodawac, TDateTime dzien)
{
    int pozycja = 0;
    if (TQORRoKorTowar* t = SzukajTowaru(towId, pozycja, PodajLiczbeTowarow() - 1, 0))
        return t;
    // A missing goods is inserted at the position the search returned, which keeps the order by
    // goods id that the binary search needs.
    return FTowary.insert(FTowary.begin() + pozycja, std::make_unique<TQORRoKorTowar>(this, towId, dzien, mozeDodawac))
        ->get();
}

TQORRoKorPozycja* TQORRozliczenieFaktKorPartiami::ZnajdzPozycje(int towId, int kolejnosc) const
{
    TQORRoKorTowar* t = ZnajdzTowar(towId);
    return t ? t->ZnajdzPozycje(kolejnosc, false) : nullptr;
}

void TQORRozliczenieFaktKorPartiami::WczytajPozycjeKorekty(int dokId, int magId, int stan)
{
    TKMQuery q;
    OtworzZapytanie(*Wykazy->Baza, q,
                    u"-- wczytanie pozycji faktury korygującej przy rozliczaniu partiami dokumentu magazynowego\r\n"
                    "select DokId, Kolejnosc, TowId, TypTowaru, Stawka, CenaMag, CenaPoRab, IloscPlus, IloscMinus\r\n"
                    "from PozDok\r\n"
                    "where DokId = :Dok\r\n"
                    "order by DokId, Kolejnosc"_s,
                    {{u"Dok"_s, dokId}});
    for (q.First(); !q.GetEof(); q.Next()) {
        const int typTowaru = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
        TQORRoKorTowar* t = ZnajdzTowar(q.FieldByName(u"TowId"_s).GetAsInteger());
        if ((typTowaru != 0 && typTowaru != 1) || !t)
            continue;
        // The record is shared by both states: whichever is loaded second finds the line by its
        // number and fills the other half. A line present in one state only keeps quantity 0 in
        // the other.
        TQORRoKorPozycja* p = t->ZnajdzPozycje(q.FieldByName(u"Kolejnosc"_s).GetAsInteger(), true);
        const auto stawka = int16_t(PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s)));
        const Currency ilosc = (PobierzIloscZPola(q.FieldByName(u"IloscPlus"_s), true) -
                                PobierzIloscZPola(q.FieldByName(u"IloscMinus"_s), true))
                                   .Round(3);
        const Currency cena = PobierzCeneZPola(q.FieldByName(u"CenaPoRab"_s));
        const Currency cenaMag = PobierzCeneZPola(q.FieldByName(u"CenaMag"_s));
        if (stan == 0)
            p->UstawPrzedKorekta(stawka, ilosc, cena, cenaMag);
        else
            p->UstawPoKorekcie(stawka, ilosc, cena, cenaMag);
    }
    // Lot settlements are read after the lines because the free amount is the line's quantity less
    // its booked sales; before that quantity is set, it would be 0 and each sale would be trimmed
    // away.
    OtworzZapytanie(*Wykazy->Baza, q,
                    u"-- wczytanie rozliczen faktury korygującej przy rozliczaniu partiami dokumentu magazynowego\r\n"
                    "select TowId, PMId, Kolejnosc, IloscPrt,\r\n"
                    " (select top 1 MagId from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) as "
                    "MagId\r\n"
                    "from RozPrtMag\r\n"
                    "where DokId = :Dok\r\n"
                    "and   Znaczenie = 6\r\n"
                    "order by DokId, Kolejnosc, Znaczenie, PMId"_s,
                    {{u"Dok"_s, dokId}});
    const Currency zero;
    for (q.First(); !q.GetEof(); q.Next()) {
        TQORRoKorPozycja* p = ZnajdzPozycje(q.FieldByName(u"TowId"_s).GetAsInteger(),
                                            q.FieldByName(u"Kolejnosc"_s).GetAsInteger());
        const TMField& mag = q.FieldByName(u"MagId"_s);
        const Currency ilosc = PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
        // The warehouse comes from the lot's own record, and it is null when the lot has none;
        // such rows and those of other warehouses' lots are left out.
        if (!p || mag.GetIsNull() || mag.GetAsInteger() != magId || ilosc.IsZero())
            continue;
        const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
        // State 0 takes the negative rows with the sign turned, state 1 the positive ones. With a
        // line quantity of 10 and 8 already booked, a row of -4 adds only 2 to the sales before.
        if (stan == 0 && ilosc < zero) {
            Currency x = zero - ilosc;
            if (p->OgraniczDoNieprzypisanegoPrzed(x))
                p->DodajSprzedanePrzed(pmId, x);
        } else if (stan == 1 && ilosc > zero) {
            Currency x = ilosc;
            if (p->OgraniczDoNieprzypisanegoPo(x))
                p->DodajSprzedanePo(pmId, x);
        }
    }
}

void TQORRozliczenieFaktKorPartiami::PrzypiszSprzedazZWydan(bool ujemne, bool dodatnie)
{
    if (!ujemne && !dodatnie)
        return;
    const Currency zero;
    TListaParKorekty pary;
    for (const auto& t : FTowary) {
        // Sales already booked on the lines are taken off first, otherwise the same goods would be
        // booked a second time. Pairs are built after that from what remains, so issues brought to
        // 0 get none.
        t->UwzglednijPrzypisaneWydania(ujemne, dodatnie);
        t->ZbudujPary(pary, ujemne, dodatnie);
        int i = 0;
        int j = 0;
        for (int n = 0; PodajPare(pary, n, i, j); ++n) {
            // The pairs are only a ranking; issue and free room shrink along the way and are read
            // afresh here. With -5 to return and 3 free on the best line, 3 are booked there, the
            // issue becomes -2 and the next line can take up to 2. What finds no room stays in the
            // issue.
            TQORRoKorWydanie& w = *t->PodajWydanie(i);
            TQORRoKorPozycja& p = *t->PodajPozycje(j);
            if (ujemne && w.Ilosc < zero) {
                Currency x = zero - w.Ilosc;
                if (p.OgraniczDoNieprzypisanegoPrzed(x)) {
                    p.DodajSprzedanePrzed(w.PMId, x);
                    w.Ilosc = (w.Ilosc + x).Round(3);
                }
            } else if (dodatnie && w.Ilosc > zero) {
                Currency x = w.Ilosc;
                if (p.OgraniczDoNieprzypisanegoPo(x)) {
                    p.DodajSprzedanePo(w.PMId, x);
                    w.Ilosc = (w.Ilosc - x).Round(3);
                }
            }
        }
    }
}

void TQORRozliczenieFaktKorPartiami::PrzeniesSprzedazPrzedNaPo()
{
    const Currency zero;
    for (const auto& t : FTowary)
        for (int j = 0; j < t->PodajLiczbePozycji(); ++j) {
            TQORRoKorPozycja& p = *t->PodajPozycje(j);
            for (int k = 0; k < p.PodajLiczbeSprzedazy(); ++k) {
                const TQORRoKorSprzedazPartii& s = *p.PodajSprzedaz(k);
                if (s.SprzedanePrzed <= zero)
                    continue;
                Currency x = s.SprzedanePrzed;
                // No room left for this lot means none for the later ones, so the line is
                // finished. Lots are served by ascending id: with 6 and 5 sold before, a quantity
                // of 8 after and nothing booked yet, they get 6 and 2.
                if (!p.OgraniczDoNieprzypisanegoPo(x))
                    break;
                p.DodajSprzedanePo(s.PMId, x);
            }
        }
}

void TQORRozliczenieFaktKorPartiami::RozdzielWydaniaNaPartie()
{
    const Currency zero;
    TListaParKorekty pary;
    for (const auto& t : FTowary) {
        // The pairs are built once per goods, so issues appended below have no pair and are not
        // spread again.
        t->ZbudujPary(pary, true, true);
        // The first pass goes through all pairs taking only the change in each lot's sale, and the
        // second takes from whatever is left. With 10 sold before, 7 after and -5 to return, the
        // first takes 3 and the second 2, leaving 5 in the sale before.
        for (int przebieg = 0; przebieg < 2; ++przebieg) {
            int i = 0;
            int j = 0;
            for (int n = 0; PodajPare(pary, n, i, j); ++n) {
                // This reference survives DodajWydanie, which may grow the list, because each
                // issue is a separate heap object.
                TQORRoKorWydanie& w = *t->PodajWydanie(i);
                TQORRoKorPozycja& p = *t->PodajPozycje(j);
                for (int k = 0; k < p.PodajLiczbeSprzedazy() && !w.Ilosc.IsZero(); ++k) {
                    TQORRoKorSprzedazPartii& s = *p.PodajSprzedaz(k);
                    if (w.Ilosc < zero) {
                        // Goods coming back go first to the lots whose sale the correction lowered.
                        const Currency dostepne = przebieg == 1 || s.SprzedanePo <= zero
                                                      ? s.SprzedanePrzed
                                                      : (s.SprzedanePrzed - s.SprzedanePo).Round(3);
                        if (dostepne <= zero)
                            continue;
                        const Currency m = std::min(dostepne, zero - w.Ilosc);
                        s.SprzedanePrzed = (s.SprzedanePrzed - m).Round(3);
                        w.Ilosc = (w.Ilosc + m).Round(3);
                        // The part keeps the warehouse document's own line number, not the invoice
                        // line's, since the settlements are later looked up by it.
                        t->DodajWydanie(s.PMId, w.Kolejnosc, zero - m, w.Cena, w.Stawka);
                    } else {
                        const Currency dostepne = przebieg == 1 || s.SprzedanePrzed <= zero
                                                      ? s.SprzedanePo
                                                      : (s.SprzedanePo - s.SprzedanePrzed).Round(3);
                        if (dostepne <= zero)
                            continue;
                        const Currency m = std::min(dostepne, w.Ilosc);
                        s.SprzedanePo = (s.SprzedanePo - m).Round(3);
                        w.Ilosc = (w.Ilosc - m).Round(3);
                        t->DodajWydanie(s.PMId, w.Kolejnosc, m, w.Cena, w.Stawka);
                    }
                }
            }
        }
    }
}

void TQORRozliczenieFaktKorPartiami::SkorygujRozliczeniaDokumentuMagazynowego(
    int dokId, std::set<std::pair<int, int>>* dotkniete)
{
    const Currency zero;
    TKMQuery q;
    OtworzZapytanie(*Wykazy->Baza, q,
                    u"-- wstepna korekta rozliczen dokumentu magazynowego powiazanego z faktura korygujaca\r\n"
                    "select TowId, PMId, Kolejnosc, IloscPrt\r\n"
                    "from RozPrtMag\r\n"
                    "where DokId = :Dok\r\n"
                    "and   Znaczenie = 0\r\n"
                    "order by DokId, Kolejnosc, Znaczenie, PMId"_s,
                    {{u"Dok"_s, dokId}});
    struct TWiersz {
        TQORRoKorTowar* Towar;
        int PMId;
        int Kolejnosc;
        Currency Ilosc;
    };
    std::vector<TWiersz> wiersze;
    for (q.First(); !q.GetEof(); q.Next())
        if (TQORRoKorTowar* t = ZnajdzTowar(q.FieldByName(u"TowId"_s).GetAsInteger()))
            wiersze.push_back({t, q.FieldByName(u"PMId"_s).GetAsInteger(),
                               q.FieldByName(u"Kolejnosc"_s).GetAsInteger(),
                               PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true)});
    q.Close();

    // What the lots of the lines did not take goes first to the lots the document already moves.
    for (const TWiersz& r : wiersze) {
        TQORRoKorWydanie* bez = r.Towar->ZnajdzWydanie(-1, r.Kolejnosc);
        if (!bez || bez->Ilosc.IsZero())
            continue;
        // Stored settlements carry the opposite sign to issues. A row of -5 wants an issue of 5;
        // if 2 already stand on that lot, 3 are wanted, and 4 unplaced give those 3 and keep 1.
        Currency chciane = zero - r.Ilosc;
        if (const TQORRoKorWydanie* naPartii = r.Towar->ZnajdzWydanie(r.PMId, r.Kolejnosc))
            chciane = (chciane - naPartii->Ilosc).Round(3);
        Currency m;
        if (bez->Ilosc > zero && chciane > zero)
            m = std::min(bez->Ilosc, chciane);
        else if (bez->Ilosc < zero && chciane < zero)
            m = std::max(bez->Ilosc, chciane);
        if (m.IsZero())
            continue;
        r.Towar->DodajWydanie(r.PMId, r.Kolejnosc, m, bez->Cena, bez->Stawka);
        bez->Ilosc = (bez->Ilosc - m).Round(3);
    }

    auto dotknij = [&](int kolejnosc) {
        if (dotkniete)
            dotkniete->insert({dokId, kolejnosc});
    };
    std::set<std::pair<int, int>> obsluzone; // (line, lot)
    for (const TWiersz& r : wiersze) {
        const TQORRoKorWydanie* w = r.Towar->ZnajdzWydanie(r.PMId, r.Kolejnosc);
        const Currency cel = w ? zero - w->Ilosc : zero;
        if (!cel.IsZero()) {
            // Marked before the comparison, so that an unchanged row is also known as present and
            // the last loop does not add it again.
            obsluzone.insert({r.Kolejnosc, r.PMId});
            if ((r.Ilosc - cel).Round(3).IsZero())
                continue;
            UstawIloscRozliczeniaPartii(Wykazy, r.Towar->TowId, r.PMId, 0, dokId, r.Kolejnosc, cel);
        } else {
            UsunRozliczeniePartii(Wykazy, r.Towar->TowId, r.PMId, 0, dokId, r.Kolejnosc);
        }
        OdswiezDanePartii(Wykazy, r.Towar->TowId, r.PMId, true, true, true, TDateTime(), false);
        dotknij(r.Kolejnosc);
    }

    for (const auto& t : FTowary) {
        // Goods without the flag can have stored settlements changed or removed above, but get no
        // new ones.
        if (!t->MozeDodawac)
            continue;
        for (int i = 0; i < t->PodajLiczbeWydan(); ++i) {
            const TQORRoKorWydanie& w = *t->PodajWydanie(i);
            // A remainder still on no lot (id -1) is not written.
            if (w.PMId < 0 || w.Ilosc.IsZero() || obsluzone.contains({w.Kolejnosc, w.PMId}))
                continue;
            DodajRozliczeniePartii(Wykazy, t->TowId, w.PMId, 0, dokId, w.Kolejnosc, zero - w.Ilosc, t->Dzien);
            OdswiezDanePartii(Wykazy, t->TowId, w.PMId, true, true, true, TDateTime(), false);
            dotknij(w.Kolejnosc);
        }
    }
}
