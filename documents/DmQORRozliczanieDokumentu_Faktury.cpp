/*
 * Ties document lines to stock lots through rows of RozPrtMag, where Znaczenie 0 marks warehouse
 * movements, 6 invoice sales and 5 invoice reservations. For a sales invoice, lines from FPoz and
 * stored links from FRoz are gathered in one list, quantities of the linked warehouse documents
 * are spread over it, and the difference is written back. Corrections take a similar path through
 * TQORRozliczenieFaktKorPartiami, which holds each line's state before and after the correction;
 * what stays unassigned there goes to lots by age or to the last lot. Returns and issues instead
 * write warehouse links directly and reduce the caller's ilosc as they go. Quantities are rounded
 * to three decimals at each step, so that tests against zero hold.
 */
#include "documents/DmQORRozliczanieDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/QORRoKorPozycja.h"
#include "documents/QORRoKorTowar.h"
#include "documents/QORRozliczenieFaktKorPartiami.h"
#include "documents/WartosciSql.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace
{
// Starts with an SQL comment marker and serves as the heading of the last-lot search. Both
// correction methods that fall back on the last lot pass it to SzukajOstatniejPartii.
const QString OstatniaPartiaKorekty =
    u"-- szukanie ostatniej partii do rozliczenia pozycji podczas rozliczania faktury korygujacej"_s;

} // namespace

// --- Sales invoice ------------------------------------------------------------------------------------

void TDmQORRozliczanieDokumentu::WczytajPozycjeFaktury(TListaPozycjiFaktury& lista)
{
    for (const TPozycja& p : FPoz) {
        // A line takes part in lot settlement if its ware type is 0 or 1 and, except in mode 4,
        // the ware is kept by lots in the open period. Other lines still enter the list, but the
        // later steps skip them through this flag.
        const bool partiami =
            (p.TypTowaru == 0 || p.TypTowaru == 1) && (FTryb == 4 || CzyPartiamiWOkresieOtwartym(p.TowId));
        DodajPozycjeFaktury(lista, p.Kolejnosc, p.TowId, p.CenaPoRab, p.CenaMag, int16_t(p.Stawka), partiami,
                            (p.IloscPlus - p.IloscMinus).Round(3));
    }
}

// Attaches the stored links in FRoz to the invoice lines as the saved state that later steps
// compare with. A link whose line is gone, now holds another ware, or reserves stock in another
// warehouse is deleted, except in mode 4, where it stays in the database untouched.
void TDmQORRozliczanieDokumentu::WczytajRozliczeniaFaktury(TListaPozycjiFaktury& lista, int dokId, int magId)
{
    TZapis zapis(Baza());
    for (const TRozliczenie& r : FRoz) {
        if (r.Znaczenie != 5 && r.Znaczenie != 6)
            continue;
        TQORRoFaPozycjaFaktury* poz = ZnajdzPozycjeFaktury(lista, r.Kolejnosc);
        // The warehouse is checked for reservations (5) but not for sales (6), so a sale from a
        // lot of another warehouse stays attached to its line.
        if (poz && poz->TowId == r.TowId && (r.Znaczenie == 6 || r.MagId == magId)) {
            TQORRoFaRozliczeniePozycjiFaktury* e = poz->ZnajdzRozliczenie(r.PMId, true);
            if (r.Znaczenie == 6)
                e->DodajZapisanaSprzedaz(r.IloscPrt);
            else
                e->DodajZapisanaRezerwacje(r.IloscPrt);
        } else if (FTryb != 4) {
            // Rozpocznij is reached only when a write follows, so a pass that changes nothing gets
            // to Zatwierdz without having started anything. The other saving methods follow the
            // same pattern.
            zapis.Rozpocznij();
            Usun(r.TowId, r.PMId, r.Znaczenie, dokId, r.Kolejnosc);
            Odswiez(r.TowId, r.PMId, false, false, true);
            Dotknij(dokId, r.Kolejnosc);
        }
    }
    zapis.Zatwierdz();
}

// Rebuilds the new sale and reservation of each lot from the linked warehouse documents. It first
// refills saved sales, then turns saved reservations into sales, then places the rest, evens out
// lines that got too much, and finally works out which reservations remain. It changes the list
// alone, so ZapiszRozliczeniaFaktury has to run afterwards for the result to be stored.
void TDmQORRozliczanieDokumentu::RozdzielWydaniaNaFakture(TListaPozycjiFaktury& lista, int dokId, int /*magId*/)
{
    std::vector<int> dokumenty;
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- wczytanie dok magazynowych do faktury podczas rozliczania dokumentu\r\n"
                    "select Dok.DokId from Dok, Rozlicza\r\n"
                    "where Dok.DokId = Rozlicza.RozliczanyDokId\r\n"
                    "and   Rozlicza.DokId = :Dok\r\n"
                    "and   Dok.Aktywny <> 0\r\n"
                    "and   Dok.TypDok in (5, 80, 7)\r\n"
                    "order by Rozlicza.Kolejnosc, Dok.DokId"_s,
                    {{u"Dok"_s, dokId}});
    // The ids are collected before any rows are read, because q is reopened for each document
    // below and would lose its place in this result.
    for (q.First(); !q.GetEof(); q.Next()) {
        const int id = q.FieldByName(u"DokId"_s).GetAsInteger();
        // A document linked to the invoice more than once must count once, or its quantities would
        // be spread twice. The linear search keeps the order given by Rozlicza.Kolejnosc, which a
        // sorted set would lose.
        if (std::find(dokumenty.begin(), dokumenty.end(), id) == dokumenty.end())
            dokumenty.push_back(id);
    }
    const int n = PodajLiczbePozycjiFaktury(lista);
    for (int wz : dokumenty) {
        OtworzZapytanie(Baza(), q,
                        u"-- wczytanie rozliczen dok magazynowych do faktury podczas rozliczania dokumentu\r\n"
                        "select TowId, PMId, IloscPrt,\r\n"
                        " (select top 1 MagId from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) "
                        "as MagId\r\n"
                        "from RozPrtMag\r\n"
                        "where DokId = :Dok\r\n"
                        "and   Znaczenie = 0\r\n"
                        "order by DokId, Kolejnosc, Znaczenie, PMId"_s,
                        {{u"Dok"_s, wz}});
        for (q.First(); !q.GetEof(); q.Next()) {
            // Issues are stored as negative quantities, so a row of -5 gives 5 to distribute. A
            // row with the opposite sign gives a negative g, which takes sales back.
            Currency g = -PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
            if (g.IsZero())
                continue;
            const int towId = q.FieldByName(u"TowId"_s).GetAsInteger();
            const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
            std::vector<TQORRoFaPozycjaFaktury*> kandydaci;
            // Candidates keep the order of the invoice lines, and the passes below depend on it.
            // If no line kept by lots has this ware, the quantity is dropped without effect.
            for (int i = 0; i < n; ++i)
                if (TQORRoFaPozycjaFaktury* p = PodajPozycjeFaktury(lista, i); p->Partiami && p->TowId == towId)
                    kandydaci.push_back(p);
            // Moves a quantity from g to the entry's new sale. Both sides change together, so g is
            // what still waits for a line; a negative ile works the same way in reverse.
            auto przydziel = [&](TQORRoFaRozliczeniePozycjiFaktury* e, Currency ile) {
                e->NowaSprzedaz = (e->NowaSprzedaz + ile).Round(3);
                g = (g - ile).Round(3);
            };
            // Saved sales are matched first, so links that still hold keep their quantities and
            // need no write later. With 3 saved, 5 newly assigned and g = -5, miejsce is -2: the
            // entry goes back to 3 and g becomes -3.
            for (TQORRoFaPozycjaFaktury* p : kandydaci) {
                TQORRoFaRozliczeniePozycjiFaktury* e = p->ZnajdzRozliczenie(pmId, false);
                if (g.IsZero())
                    break;
                if (!e || !e->JestZapisanaSprzedaz)
                    continue;
                const Currency miejsce = (e->ZapisanaSprzedaz - e->NowaSprzedaz).Round(3);
                if (g > Currency() && miejsce > Currency())
                    przydziel(e, Mniejsza(miejsce, g));
                else if (g < Currency() && miejsce < Currency())
                    przydziel(e, miejsce > g ? miejsce : g);
            }
            // Goods that were reserved on a line and have now been issued become a sale of that
            // line. With 4 saved as sold, 3 reserved and 5 already assigned, the room is the
            // smaller of 3 and 4 + 3 - 5 = 2, so at most 2 more are taken. Negative quantities
            // don't enter this pass.
            for (TQORRoFaPozycjaFaktury* p : kandydaci) {
                if (g <= Currency())
                    break;
                TQORRoFaRozliczeniePozycjiFaktury* e = p->ZnajdzRozliczenie(pmId, false);
                if (!e || !e->JestZapisanaRezerwacja)
                    continue;
                const Currency miejsce =
                    Mniejsza(e->ZapisanaRezerwacja, (e->ZapisanaSprzedaz + e->ZapisanaRezerwacja - e->NowaSprzedaz).Round(3));
                if (miejsce > Currency())
                    przydziel(e, Mniejsza(miejsce, g));
            }
            // What is left goes in full to the first line that already has an entry for this lot,
            // or else to the last candidate, whatever quantity the line holds. The line may end up
            // with more than it sells, which the next loop corrects. Mode 4 leaves the rest
            // unassigned, as it doesn't go beyond the saved links.
            if (FTryb != 4 && !g.IsZero() && !kandydaci.empty()) {
                TQORRoFaPozycjaFaktury* cel = kandydaci.back();
                for (TQORRoFaPozycjaFaktury* p : kandydaci)
                    if (p->ZnajdzRozliczenie(pmId, false)) {
                        cel = p;
                        break;
                    }
                przydziel(cel->ZnajdzRozliczenie(pmId, true), g);
            }
        }
    }
    if (FTryb != 4)
        for (int i = 0; i < n; ++i) {
            TQORRoFaPozycjaFaktury* p = PodajPozycjeFaktury(lista, i);
            if (!p->Partiami)
                continue;
            // A negative unsold quantity means that more was assigned than the line sells. That
            // surplus is handed to other lines of the same ware that still lack goods.
            Currency nadmiar = (-p->PodajNiesprzedane()).Round(3);
            if (nadmiar <= Currency())
                continue;
            // The receiver index is kept between lots of the same giving line, since the receivers
            // already passed are full or unsuitable. It has to start again at 0 for the next
            // giving line.
            int odbiorca = 0;
            // Lots are given up from the last entry backwards, so the entries nearest the start of
            // the list keep their quantities longest.
            for (int k = p->PodajLiczbeRozliczen() - 1; k >= 0 && nadmiar > Currency(); --k) {
                TQORRoFaRozliczeniePozycjiFaktury* e = p->PodajRozliczenie(k);
                Currency oddane = Mniejsza(e->NowaSprzedaz, nadmiar);
                if (oddane <= Currency())
                    continue;
                // The amount leaves this line before a receiver is sought. If no other line lacks
                // the ware, it is recorded nowhere, which keeps the sale within the invoiced
                // quantity.
                e->NowaSprzedaz = (e->NowaSprzedaz - oddane).Round(3);
                nadmiar = (nadmiar - oddane).Round(3);
                for (; odbiorca < n && oddane > Currency(); ++odbiorca) {
                    TQORRoFaPozycjaFaktury* o = PodajPozycjeFaktury(lista, odbiorca);
                    if (o == p || !o->Partiami || o->TowId != p->TowId)
                        continue;
                    const Currency brak = o->PodajNiesprzedane();
                    if (brak <= Currency())
                        continue;
                    const Currency ile = Mniejsza(brak, oddane);
                    TQORRoFaRozliczeniePozycjiFaktury* oe = o->ZnajdzRozliczenie(e->PMId, true);
                    oe->NowaSprzedaz = (oe->NowaSprzedaz + ile).Round(3);
                    oddane = (oddane - ile).Round(3);
                    // With 5 to give and a receiver lacking 3, the receiver is filled and the
                    // search moves on with 2. When the amount runs out first, break skips the
                    // increment, so the same receiver can still be topped up from the next lot.
                    if (oddane > Currency())
                        continue;
                    break;
                }
            }
        }
    for (int i = 0; i < n; ++i) {
        TQORRoFaPozycjaFaktury* p = PodajPozycjeFaktury(lista, i);
        if (!p->Partiami)
            continue;
        // Outside mode 4 this is the budget for reservations: all lots of the line together may
        // reserve no more than is still unsold.
        Currency niepokryte = p->PodajNiesprzedane();
        for (int k = 0; k < p->PodajLiczbeRozliczen(); ++k) {
            TQORRoFaRozliczeniePozycjiFaktury* e = p->PodajRozliczenie(k);
            const Currency miejsce = (e->ZapisanaSprzedaz + e->ZapisanaRezerwacja - e->NowaSprzedaz).Round(3);
            // Mode 4 keeps the saved total of each lot and shifts only the split between sale and
            // reservation. With 4 sold and 3 reserved, a new sale of 5 leaves 2 reserved, while a
            // new sale of 9 gives miejsce = -2 and is cut back to 7 with no reservation.
            if (FTryb == 4) {
                if (miejsce >= Currency()) {
                    e->NowaRezerwacja = miejsce;
                } else {
                    e->NowaRezerwacja = {};
                    e->NowaSprzedaz = (e->NowaSprzedaz + miejsce).Round(3);
                }
            } else if (niepokryte > Currency() && miejsce > Currency()) {
                // Reservations survive only within what the lot had before, so none is created
                // here for a new lot. With 3 left on the lot and 2 unsold on the line, 2 stay
                // reserved and the budget drops to 0 for the lots that follow.
                e->NowaRezerwacja = Mniejsza(miejsce, niepokryte);
                niepokryte = (niepokryte - e->NowaRezerwacja).Round(3);
            } else {
                e->NowaRezerwacja = {};
            }
        }
    }
}

// Writes the difference between the saved and the new state, treating the sale and the reservation
// of a lot as two separate links. Links equal to three decimals are left alone, so neither their
// lot is refreshed nor their line touched.
void TDmQORRozliczanieDokumentu::ZapiszRozliczeniaFaktury(TListaPozycjiFaktury& lista, int dokId)
{
    TZapis zapis(Baza());
    // Gathers the changed lots so that each is refreshed once, after all rows are written, even if
    // several lines or both kinds of link changed on it.
    std::set<std::pair<int, int>> partie;
    auto zapisz = [&](const TQORRoFaPozycjaFaktury& p, int pmId, int znaczenie, bool byla, Currency zapisana,
                      Currency nowa) {
        const bool zero = nowa.Round(3).IsZero();
        // A link that was neither stored nor newly needed must not leave an empty row. A stored
        // link whose new quantity is zero gets past both tests and is deleted below.
        if (!byla && zero)
            return;
        if (byla && !zero && PorownajLiczby(3, zapisana, nowa) == 0)
            return;
        zapis.Rozpocznij();
        if (!byla)
            Dodaj(p.TowId, pmId, znaczenie, dokId, p.Kolejnosc, nowa);
        else if (zero)
            Usun(p.TowId, pmId, znaczenie, dokId, p.Kolejnosc);
        else
            Ustaw(p.TowId, pmId, znaczenie, dokId, p.Kolejnosc, nowa);
        Dotknij(dokId, p.Kolejnosc);
        partie.insert({p.TowId, pmId});
    };
    for (int i = 0; i < PodajLiczbePozycjiFaktury(lista); ++i) {
        const TQORRoFaPozycjaFaktury& p = *PodajPozycjeFaktury(lista, i);
        for (int k = 0; k < p.PodajLiczbeRozliczen(); ++k) {
            const TQORRoFaRozliczeniePozycjiFaktury& e = *p.PodajRozliczenie(k);
            zapisz(p, e.PMId, 6, e.JestZapisanaSprzedaz, e.ZapisanaSprzedaz, e.NowaSprzedaz);
            zapisz(p, e.PMId, 5, e.JestZapisanaRezerwacja, e.ZapisanaRezerwacja, e.NowaRezerwacja);
        }
    }
    for (const auto& [towId, pmId] : partie)
        Odswiez(towId, pmId, false, false, true);
    zapis.Zatwierdz();
}

// On entry ilosc is the quantity to check, and on return it is the part not yet settled on the
// line. If the line is missing or holds another ware the result is zero, so the caller sees
// nothing left to settle.
void TDmQORRozliczanieDokumentu::PodajNierozliczonaIloscFaktury(TListaPozycjiFaktury& lista, Currency& ilosc,
                                                                int towId, int kolejnosc)
{
    const TQORRoFaPozycjaFaktury* p = ZnajdzPozycjeFaktury(lista, kolejnosc);
    ilosc = p && p->TowId == towId ? (ilosc - p->PodajRozliczone()).Round(3) : Currency();
}

// --- Returns and issues against related documents -----------------------------------------------------

void TDmQORRozliczanieDokumentu::RozliczZPowiazanychDostaw(const std::vector<int>& dostawy, int towId,
                                                           int pozycjaDostawy, int dokumentDostawy, int typDok,
                                                           Currency& ilosc, Currency cena, int stawka, int kolejnosc,
                                                           int dokId, int magId)
{
    // Applies to document types 4 and 26 and accepts both signs of ilosc. Whatever the related
    // deliveries can't take stays in ilosc for the caller to settle in another way.
    if (ilosc.IsZero() || dostawy.empty() || (typDok != 4 && typDok != 26))
        return;
    // The delivery named for this line is tried before the general list. It may then occur twice
    // in the queue; the "not exists" condition in the query keeps lots already linked to this line
    // from being linked again.
    std::vector<int> kolejka;
    if (dokumentDostawy >= 0 && pozycjaDostawy >= 1)
        kolejka.push_back(dokumentDostawy);
    kolejka.insert(kolejka.end(), dostawy.begin(), dostawy.end());
    const auto it = std::find_if(FPoz.begin(), FPoz.end(), [&](const TPozycja& p) { return p.Kolejnosc == kolejnosc; });
    // A non-negative line that cancels the one before it gets the first pass alone, so it can land
    // only on a lot with exactly the same purchase price.
    const bool para = ilosc >= Currency() && it != FPoz.end() && CzyPozycjaZnosiPoprzednia(size_t(it - FPoz.begin()));
    TZapis zapis(Baza());
    TKMQuery q;
    for (int dostawa : kolejka) {
        // Remembers the lots seen in both passes over one delivery. The second pass drops the
        // price condition and so returns the lots of the first pass too, including those rejected
        // for having nothing left.
        std::set<int> uzyte;
        for (int przebieg = 0; przebieg < (para ? 1 : 2) && !ilosc.IsZero(); ++przebieg) {
            QVariantMap p{{u"Dost"_s, dostawa}, {u"Tow"_s, towId},     {u"Mag"_s, magId},
                          {u"Stawka"_s, stawka}, {u"Dok"_s, dokId}, {u"Kol"_s, kolejnosc}};
            // The price parameter is bound only in the first pass, because the second pass leaves
            // the :Cena condition out of the query text.
            if (przebieg == 0)
                p.insert(u"Cena"_s, KwotaDoBazy(cena));
            OtworzZapytanie(
                Baza(), q,
                u"-- wczytanie rozliczen powiazanych dostaw podczas rozliczania dokumentu\r\n"
                "select RPM.PMId,\r\n"
                " (select sum(coalesce(R2.IloscPrt, 0.0)) from RozPrtMag R2, Dok D2\r\n"
                "  where R2.TowId = RPM.TowId and R2.PMId = RPM.PMId and R2.Znaczenie = 0\r\n"
                "  and D2.DokId = R2.DokId and D2.Aktywny <> 0 and D2.TypDok in (2, 3, 4, 26, 27)) "
                "as PozostaloZDostawIKorekt\r\n"
                "from RozPrtMag RPM, PrtMag PM\r\n"
                "where PM.TowId = RPM.TowId\r\n"
                "and   PM.PMId = RPM.PMId\r\n"
                "and   RPM.DokId = :Dost\r\n"
                "and   RPM.Znaczenie = 0\r\n"
                "and   RPM.TowId = :Tow\r\n"
                "and   RPM.IloscPrt > 0.0\r\n"
                "and   PM.MagId = :Mag\r\n"
                "and   PM.Status <> 0\r\n"
                "and   PM.Stawka = :Stawka\r\n"_s +
                    (przebieg == 0 ? u"and   PM.CenaZak = :Cena\r\n"_s : QString()) +
                    u"and   not exists (select * from RozPrtMag R3 where R3.TowId = RPM.TowId and R3.PMId = RPM.PMId\r\n"
                    "                  and R3.Znaczenie = 0 and R3.DokId = :Dok and R3.Kolejnosc = :Kol)\r\n"
                    "order by RPM.DokId, RPM.Kolejnosc, RPM.Znaczenie, RPM.PMId"_s,
                p);
            for (q.First(); !q.GetEof() && !ilosc.IsZero(); q.Next()) {
                const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
                if (!uzyte.insert(pmId).second)
                    continue;
                // A positive quantity goes whole to the first lot found. A negative one is limited
                // by what active documents of the delivery and correction types leave on the lot:
                // with ilosc = -5 and 3 remaining, -3 is written and -2 goes on to the next lot.
                Currency ile = ilosc;
                if (ilosc < Currency()) {
                    const Currency pozostalo = PobierzIloscZPola(q.FieldByName(u"PozostaloZDostawIKorekt"_s), true);
                    if (pozostalo <= Currency())
                        continue;
                    if (ile < -pozostalo)
                        ile = -pozostalo;
                }
                ilosc = (ilosc - ile).Round(3);
                zapis.Rozpocznij();
                Dodaj(towId, pmId, 0, dokId, kolejnosc, ile);
                Odswiez(towId, pmId, FOdswiezanieDostaw, true, false);
            }
        }
        if (ilosc.IsZero())
            break;
    }
    zapis.Zatwierdz();
}

// Puts a positive quantity back on the lots that the related issues drew from, in the order of the
// issues and their lines. It handles document types 7, 8 and 80, and what exceeds the issued
// quantities stays in ilosc.
void TDmQORRozliczanieDokumentu::RozliczZPowiazanychWydan(const std::vector<int>& wydania, int towId, int typDok,
                                                          Currency& ilosc, int kolejnosc, int dokId, int magId)
{
    if (ilosc <= Currency() || wydania.empty() || (typDok != 7 && typDok != 8 && typDok != 80))
        return;
    TZapis zapis(Baza());
    TKMQuery q;
    for (int wydanie : wydania) {
        if (ilosc <= Currency())
            break;
        OtworzZapytanie(
            Baza(), q,
            u"-- wczytanie rozliczen powiazanych wydan podczas rozliczania dokumentu\r\n"
            "select PM.PMId,\r\n"
            " (select sum(R2.IloscPrt) from RozPrtMag R2 where R2.TowId = RPM.TowId and R2.PMId = RPM.PMId\r\n"
            "  and R2.Znaczenie = 0 and R2.DokId = :Wyd) as Wydano,\r\n"
            " (select sum(R3.IloscPrt) from RozPrtMag R3 where R3.TowId = RPM.TowId and R3.PMId = RPM.PMId\r\n"
            "  and R3.Znaczenie = 0 and R3.DokId = :Dok) as TaKorekta,\r\n"
            " (select top 1 R4.IloscPrt from RozPrtMag R4 where R4.TowId = RPM.TowId and R4.PMId = RPM.PMId\r\n"
            "  and R4.Znaczenie = 0 and R4.DokId = :Dok and R4.Kolejnosc = :Kol) as TaPozycja\r\n"
            "from RozPrtMag RPM, PrtMag PM\r\n"
            "where PM.TowId = RPM.TowId\r\n"
            "and   PM.PMId = RPM.PMId\r\n"
            "and   RPM.DokId = :Wyd\r\n"
            "and   RPM.Znaczenie = 0\r\n"
            "and   RPM.TowId = :Tow\r\n"
            "and   RPM.IloscPrt <> 0.0\r\n"
            "and   PM.MagId = :Mag\r\n"
            "and   PM.Status <> 0\r\n"
            "order by RPM.DokId, RPM.Kolejnosc, RPM.Znaczenie, RPM.PMId"_s,
            {{u"Wyd"_s, wydanie}, {u"Dok"_s, dokId}, {u"Kol"_s, kolejnosc}, {u"Tow"_s, towId}, {u"Mag"_s, magId}});
        // Wydano and TaKorekta are sums over whole documents, so a second row of the same lot
        // would offer the same quantity again. Each lot is therefore used once per issue.
        std::set<int> uzyte;
        for (q.First(); !q.GetEof() && ilosc > Currency(); q.Next()) {
            const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
            if (!uzyte.insert(pmId).second)
                continue;
            // Free is what the issue took from the lot less what this document has already put
            // back on it from any of its lines. An issue stored as -10 with 4 already returned
            // leaves 10 - 4 = 6.
            const Currency wolne = (-PobierzIloscZPola(q.FieldByName(u"Wydano"_s), true) -
                                    PobierzIloscZPola(q.FieldByName(u"TaKorekta"_s), true))
                                       .Round(3);
            const Currency r = Mniejsza(wolne, ilosc);
            if (r <= Currency())
                continue;
            ilosc = (ilosc - r).Round(3);
            zapis.Rozpocznij();
            const TMField& pozycja = q.FieldByName(u"TaPozycja"_s);
            // Null means this line has no link to the lot yet, which differs from a link with a
            // quantity of zero. An existing link is raised by r instead of being added twice, and
            // removed if the sum is zero: -3 stored plus 3 returned leaves no row.
            if (pozycja.GetIsNull()) {
                Dodaj(towId, pmId, 0, dokId, kolejnosc, r);
            } else {
                const Currency suma = (PobierzIloscZPola(pozycja, true) + r).Round(3);
                if (suma.IsZero())
                    Usun(towId, pmId, 0, dokId, kolejnosc);
                else
                    Ustaw(towId, pmId, 0, dokId, kolejnosc, suma);
            }
            Odswiez(towId, pmId, FOdswiezanieDostaw, true, false);
        }
    }
    zapis.Zatwierdz();
}

// Covers a negative ilosc from the goods reserved on the invoice, first at the same price, then at
// any price with the same VAT rate. The result tells whether anything was taken, not whether all
// was covered, so the caller still has to look at ilosc.
bool TDmQORRozliczanieDokumentu::RozliczZPartiiFaktury(int towId, int dokId, TListaRezerwacjiNaFakturze& lista,
                                                       Currency& ilosc, Currency cena, int stawka, int kolejnosc)
{
    const int pierwszy = ZnajdzPierwszaRezerwacjeTowaru(lista, towId);
    if (pierwszy < 0)
        return false;
    TZapis zapis(Baza());
    bool wziete = false;
    for (int przebieg = 0; przebieg < 2; ++przebieg)
        for (int i = pierwszy; i < PodajLiczbeRezerwacji(lista) && ilosc < Currency(); ++i) {
            TQORRoFaRezerwacjaNaFakturze& e = *PodajRezerwacje(lista, i);
            // Stopping at the first other ware relies on the reservations of one ware standing
            // next to each other in the list.
            if (e.TowId != towId)
                break;
            if (e.Stawka != stawka)
                continue;
            if (przebieg == 0) {
                // Each reservation says whether its price is gross. Gross prices are compared by a
                // routine that also needs the VAT rate.
                const int rozne = e.CenyBrutto ? PorownajCenyBrutto(stawka, e.Cena, cena) : PorownajCeny(e.Cena, cena);
                if (rozne != 0)
                    continue;
            }
            if (e.Zarezerwowano <= Currency())
                continue;
            // With ilosc = -5 and 3 reserved, 3 are taken: the link gets -3 and ilosc becomes -2.
            const Currency t = Mniejsza(-ilosc, e.Zarezerwowano);
            if (t <= Currency())
                continue;
            zapis.Rozpocznij();
            DodajDoRozliczenia(towId, e.PMId, 0, dokId, kolejnosc, -t);
            Odswiez(towId, e.PMId, FOdswiezanieDostaw, true, false);
            // The reservation in memory must shrink too, or the second pass and later calls with
            // the same list would hand out the same goods again.
            e.PobierzZRezerwacji(t);
            ilosc = (ilosc + t).Round(3);
            wziete = true;
        }
    zapis.Zatwierdz();
    return wziete;
}

// --- Corrections --------------------------------------------------------------------------------------

void TDmQORRozliczanieDokumentu::WczytajPozycjeKorektyZwrotu(TQORRozliczenieFaktKorPartiami& rozl, int typDok)
{
    for (const TPozycja& p : FPoz) {
        if (p.TypTowaru != 0 && p.TypTowaru != 1)
            continue;
        const bool partiami = CzyPartiamiWOkresieOtwartym(p.TowId);
        // Mode 3 deals with wares kept by lots and leaves the others out altogether. Elsewhere
        // they are added with partiami set to false.
        if (FTryb == 3 && !partiami)
            continue;
        Currency ilosc = (p.IloscPlus - p.IloscMinus).Round(3);
        // Type 7 documents enter with the opposite sign, so a line of 3 is added as an issue of
        // -3.
        if (typDok == 7 && !ilosc.IsZero())
            ilosc = -ilosc;
        // These lines name no lot, so -1 stands where WczytajRozliczeniaKorektyFaktury passes a
        // real PMId.
        rozl.ZnajdzLubDodajTowar(p.TowId, partiami, TDateTime())
            ->DodajWydanie(-1, p.Kolejnosc, ilosc, p.CenaPoRab, int16_t(p.Stawka));
    }
}

// Builds the state from which the lots of a correction are settled. For rodzaj 16 the document's
// own lines are the state before the correction, otherwise the state after it. Sales by lot then
// come from two sources, the linked warehouse document and the links of the earlier document, and
// the order of the two depends on which happened first.
void TDmQORRozliczanieDokumentu::WczytajRozliczeniaKorektyFaktury(TQORRozliczenieFaktKorPartiami& rozl, int dokId,
                                                                  int kolejnyWDniu, TDateTime data, int magId,
                                                                  int typDok, int rodzaj, int& wydanieId)
{
    // Set before any return, so the caller gets -1 both for unhandled document types and when no
    // warehouse document fits.
    wydanieId = -1;
    for (const TPozycja& p : FPoz) {
        if (p.TypTowaru != 0 && p.TypTowaru != 1)
            continue;
        const bool partiami = CzyPartiamiWOkresieOtwartym(p.TowId);
        if (FTryb == 3 && !partiami)
            continue;
        TQORRoKorPozycja* poz = rozl.ZnajdzLubDodajTowar(p.TowId, partiami, TDateTime())->ZnajdzPozycje(p.Kolejnosc, true);
        const Currency ilosc = (p.IloscPlus - p.IloscMinus).Round(3);
        if (rodzaj == 16)
            poz->UstawPrzedKorekta(int16_t(p.Stawka), ilosc, p.CenaPoRab, p.CenaMag);
        else
            poz->UstawPoKorekcie(int16_t(p.Stawka), ilosc, p.CenaPoRab, p.CenaMag);
    }
    // Both document types of a pair lead to the same invoice and correction types, which are
    // needed below to find the preceding document. Other types stop here with only their line
    // quantities loaded.
    int typFaktury = 0;
    int typKorekty = 0;
    if (typDok == 34 || typDok == 35) {
        typFaktury = 33;
        typKorekty = 34;
    } else if (typDok == 37 || typDok == 38) {
        typFaktury = 36;
        typKorekty = 37;
    } else {
        return;
    }
    // For rodzaj 17 this document is itself the correction. Otherwise the correction belonging to
    // it has to be looked up first, because the warehouse document is linked to the correction.
    const int korekta = rodzaj == 17 ? dokId : PodajKorekteOryginalu(Wykazy, true, -1, dokId);
    TKMQuery q;
    bool wczesniejszy = false;
    if (korekta >= 0) {
        OtworzZapytanie(Baza(), q,
                        u"select D.DokId, D.TypDok, D.MagId, D.Data, D.KolejnyWDniu, R.Kolejnosc as KolejnoscRozliczania\r\n"
                        "from Dok D, Rozlicza R\r\n"
                        "where D.DokId = R.RozliczanyDokId\r\n"
                        "and   R.DokId = :Kor\r\n"
                        "and   D.Aktywny <> 0\r\n"
                        "and   D.TypDok in (7, 80)\r\n"
                        "order by KolejnoscRozliczania asc, D.DokId"_s,
                        {{u"Kor"_s, korekta}});
        // Only the first linked document counts. If it belongs to another warehouse, no further
        // one is tried and wydanieId stays -1.
        if (!q.IsEmpty() && q.FieldByName(u"MagId"_s).GetAsInteger() == magId) {
            wydanieId = q.FieldByName(u"DokId"_s).GetAsInteger();
            const TDateTime dataZwrotu = q.FieldByName(u"Data"_s).GetAsDateTime();
            // Documents of the same date are ordered by KolejnyWDniu: number 3 is earlier than
            // this document with number 5. Equal numbers don't count as earlier.
            wczesniejszy = dataZwrotu < data ||
                           (dataZwrotu == data && q.FieldByName(u"KolejnyWDniu"_s).GetAsInteger() < kolejnyWDniu);
        }
    }
    if (wydanieId >= 0) {
        OtworzZapytanie(Baza(), q,
                        u"-- wczytanie rozliczen dok. magazynowego przy rozliczaniu faktury korygujacej partiami\r\n"
                        "select TowId, PMId, Kolejnosc, Znaczenie, IloscPrt,\r\n"
                        " (select top 1 CenaPoRab from PozDok where DokId = RozPrtMag.DokId and Kolejnosc = "
                        "RozPrtMag.Kolejnosc) as CenaPoRab,\r\n"
                        " (select top 1 Stawka from PozDok where DokId = RozPrtMag.DokId and Kolejnosc = "
                        "RozPrtMag.Kolejnosc) as Stawka,\r\n"
                        " (select top 1 MagId from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) "
                        "as MagId\r\n"
                        "from RozPrtMag\r\n"
                        "where DokId = :Dok\r\n"
                        "and   Znaczenie = 0\r\n"
                        "order by DokId, Kolejnosc, Znaczenie, PMId"_s,
                        {{u"Dok"_s, wydanieId}});
        for (q.First(); !q.GetEof(); q.Next()) {
            const Currency ilosc = PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
            TQORRoKorTowar* t = rozl.ZnajdzTowar(q.FieldByName(u"TowId"_s).GetAsInteger());
            if (!t || ilosc.IsZero() || q.FieldByName(u"MagId"_s).GetAsId() != magId)
                continue;
            // The sign is turned so that goods leaving stock are positive: a return stored as 4 is
            // added as an issue of -4. Lots of other warehouses and wares not loaded above have
            // already been skipped.
            t->DodajWydanie(q.FieldByName(u"PMId"_s).GetAsInteger(), q.FieldByName(u"Kolejnosc"_s).GetAsInteger(),
                            -ilosc, PobierzCeneZPola(q.FieldByName(u"CenaPoRab"_s)),
                            int16_t(PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s))));
        }
    }
    // The earlier state's links: positive amounts on the warehouse's lots, within what each line still lacks.
    auto dodajPrzed = [&](int zrodlo, const QString& naglowek, const QString& znaczenia, bool odwroc) {
        OtworzZapytanie(Baza(), q,
                        naglowek +
                            u"select TowId, PMId, Kolejnosc, Znaczenie, IloscPrt,\r\n"
                            " (select top 1 MagId from PrtMag where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId) "
                            "as MagId\r\n"
                            "from RozPrtMag\r\n"
                            "where DokId = :Dok\r\n"
                            "and   Znaczenie in ("_s +
                            znaczenia + u")\r\norder by DokId, Kolejnosc, Znaczenie, PMId"_s,
                        {{u"Dok"_s, zrodlo}});
        for (q.First(); !q.GetEof(); q.Next()) {
            Currency ilosc = PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
            // The state before a correction is stored with negative quantities, as
            // ZapiszRozliczeniaKorektyFaktury writes it for rodzaj 16. Turning the sign makes it
            // comparable with links of an ordinary invoice, which are positive already.
            if (odwroc)
                ilosc = -ilosc;
            TQORRoKorPozycja* poz =
                rozl.ZnajdzPozycje(q.FieldByName(u"TowId"_s).GetAsInteger(), q.FieldByName(u"Kolejnosc"_s).GetAsInteger());
            if (!poz || ilosc <= Currency() || q.FieldByName(u"MagId"_s).GetAsId() != magId)
                continue;
            if (poz->OgraniczDoNieprzypisanegoPrzed(ilosc))
                poz->DodajSprzedanePrzed(q.FieldByName(u"PMId"_s).GetAsInteger(), ilosc);
        }
    };
    // Whichever source runs first claims the lots, since dodajPrzed fills only what a line still
    // lacks. An earlier warehouse document therefore goes before the links of the preceding
    // invoice or correction, and a later one after them.
    if (rodzaj == 16) {
        if (wczesniejszy)
            rozl.PrzypiszSprzedazZWydan(true, false);
        // Goes into the search as the correction's id and is then used as the id of the document
        // found before it.
        int poprzedni = korekta;
        int typ = 0;
        if (korekta >= 0 && PodajPoprzedniDokument(q, poprzedni, typ, typKorekty, typFaktury))
            dodajPrzed(poprzedni,
                       u"-- wczytanie rozliczen faktury oryginalnej lub poprzedniej korekty przy rozliczaniu partiami "
                       "faktury korygujacej\r\n"_s,
                       u"5, 6"_s, false);
        if (!wczesniejszy)
            rozl.PrzypiszSprzedazZWydan(true, false);
        return;
    }
    if (wczesniejszy)
        rozl.PrzypiszSprzedazZWydan(false, true);
    if (const int przed = PodajOryginalKorekty(Wykazy, true, -1, dokId); przed >= 0) {
        // The quantities before the correction must be set before dodajPrzed runs, because they
        // limit how much it may assign. Lines are matched by both ware and number, so a line that
        // now holds another ware takes nothing over.
        OtworzZapytanie(Baza(), q,
                        u"-- wczytanie pozycji przed korekta przy rozliczaniu partiami faktury korygujacej\r\n"
                        "select DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, CenaPoRab, CenaMag, Stawka\r\n"
                        "from PozDok\r\n"
                        "where DokId = :Dok\r\n"
                        "order by DokId, Kolejnosc"_s,
                        {{u"Dok"_s, przed}});
        for (q.First(); !q.GetEof(); q.Next())
            if (TQORRoKorPozycja* poz = rozl.ZnajdzPozycje(q.FieldByName(u"TowId"_s).GetAsInteger(),
                                                          q.FieldByName(u"Kolejnosc"_s).GetAsInteger()))
                poz->UstawPrzedKorekta(int16_t(PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s))),
                                       (PobierzIloscZPola(q.FieldByName(u"IloscPlus"_s), true) -
                                        PobierzIloscZPola(q.FieldByName(u"IloscMinus"_s), true))
                                           .Round(3),
                                       PobierzCeneZPola(q.FieldByName(u"CenaPoRab"_s)),
                                       PobierzCeneZPola(q.FieldByName(u"CenaMag"_s)));
        dodajPrzed(przed, u"-- wczytanie rozliczen dokumentu przed korekta przy rozliczaniu partiami faktury korygujacej\r\n"_s,
                   u"6"_s, true);
        // Carries the earlier sales over to the state after the correction. It needs both the
        // earlier lines and their lots, so it comes after the two loads above.
        rozl.PrzeniesSprzedazPrzedNaPo();
    }
    if (!wczesniejszy)
        rozl.PrzypiszSprzedazZWydan(false, true);
}

// Brings the stored links in line with the calculated sales in two steps: existing links are
// corrected or removed first, then missing ones are added. For rodzaj 16 quantities are written as
// negatives of the state before, otherwise as the sales after the correction.
void TDmQORRozliczanieDokumentu::ZapiszRozliczeniaKorektyFaktury(TQORRozliczenieFaktKorPartiami& rozl, int dokId,
                                                                 int magId, int rodzaj)
{
    TZapis zapis(Baza());
    std::set<std::pair<int, int>> obecne;
    for (const TRozliczenie& r : FRoz) {
        if (r.Znaczenie != 5 && r.Znaczenie != 6)
            continue;
        // A reservation (5) gets no line here, so its remaining quantity stays zero and it is
        // deleted. A sale whose line is gone or whose lot lies in another warehouse ends the same
        // way.
        TQORRoKorPozycja* poz = r.Znaczenie == 6 ? rozl.ZnajdzPozycje(r.TowId, r.Kolejnosc) : nullptr;
        if (poz)
            obecne.insert({r.Kolejnosc, r.PMId});
        Currency zostaje;
        if (poz && r.MagId == magId) {
            if (rodzaj == 16) {
                // A stored link larger than the calculated sale is kept as far as the line has
                // room. With -5 stored and 3 calculated, ponad is 2; if the line can take it, the
                // sale becomes 5 and the row stays as it is. The other branch does the same with
                // positive quantities.
                Currency ponad = (-r.IloscPrt - poz->PodajSprzedanePrzed(r.PMId)).Round(3);
                if (ponad > Currency() && poz->OgraniczDoNieprzypisanegoPrzed(ponad))
                    poz->DodajSprzedanePrzed(r.PMId, ponad);
                zostaje = -poz->PodajSprzedanePrzed(r.PMId);
            } else {
                Currency ponad = (r.IloscPrt - poz->PodajSprzedanePo(r.PMId)).Round(3);
                if (ponad > Currency() && poz->OgraniczDoNieprzypisanegoPo(ponad))
                    poz->DodajSprzedanePo(r.PMId, ponad);
                zostaje = poz->PodajSprzedanePo(r.PMId);
            }
        }
        if (zostaje.IsZero()) {
            zapis.Rozpocznij();
            Usun(r.TowId, r.PMId, r.Znaczenie, dokId, r.Kolejnosc);
        } else if (PorownajLiczby(3, zostaje, r.IloscPrt) != 0) {
            zapis.Rozpocznij();
            Ustaw(r.TowId, r.PMId, 6, dokId, r.Kolejnosc, zostaje);
        } else {
            continue;
        }
        Odswiez(r.TowId, r.PMId, false, false, true);
        Dotknij(dokId, r.Kolejnosc);
    }
    for (int i = 0; i < rozl.PodajLiczbeTowarow(); ++i) {
        const TQORRoKorTowar& t = *rozl.PodajTowar(i);
        if (!t.MozeDodawac)
            continue;
        for (int j = 0; j < t.PodajLiczbePozycji(); ++j) {
            const TQORRoKorPozycja& poz = *t.PodajPozycje(j);
            for (int k = 0; k < poz.PodajLiczbeSprzedazy(); ++k) {
                const TQORRoKorSprzedazPartii& s = *poz.PodajSprzedaz(k);
                // Links found in the first step have already been settled, even if they were
                // deleted there, so adding them here would repeat or undo that work.
                if (obecne.count({poz.Kolejnosc, s.PMId}))
                    continue;
                const Currency ilosc = rodzaj == 16 ? -s.SprzedanePrzed : s.SprzedanePo;
                if (ilosc.IsZero())
                    continue;
                zapis.Rozpocznij();
                Dodaj(t.TowId, s.PMId, 6, dokId, poz.Kolejnosc, ilosc);
                Odswiez(t.TowId, s.PMId, false, false, true);
                Dotknij(dokId, poz.Kolejnosc);
            }
        }
    }
    zapis.Zatwierdz();
}

// Assigns what the lines still lack after the correction to lots from the oldest on, then puts any
// shortage on the last lot, which is created if there is none. Each ware is handled separately,
// and the lines are filled in order.
void TDmQORRozliczanieDokumentu::RozliczKorekteFifo(TQORRozliczenieFaktKorPartiami& rozl, int dokId, int magId,
                                                    int kolejnyWDniu, TDateTime data, int wydanieId)
{
    TZapis zapis(Baza());
    TKMQuery q;
    for (int i = 0; i < rozl.PodajLiczbeTowarow(); ++i) {
        TQORRoKorTowar& t = *rozl.PodajTowar(i);
        if (!t.MozeDodawac)
            continue;
        Currency cenaMag;
        int16_t stawka = -1;
        Currency potrzeba = t.PodajNieprzypisanePo(cenaMag, stawka);
        if (potrzeba <= Currency())
            continue;
        std::map<int, Currency> wydane;
        if (wydanieId >= 0) {
            OtworzZapytanie(Baza(), q,
                            u"select PMId, IloscPrt from RozPrtMag\r\n"
                            "where DokId = :Dok and TowId = :Tow and Znaczenie = 0"_s,
                            {{u"Dok"_s, wydanieId}, {u"Tow"_s, t.TowId}});
            // Adds up the linked warehouse document's movements per lot with the sign turned, so
            // an issue of -4 counts as 4 and a return of 4 as -4.
            for (q.First(); !q.GetEof(); q.Next())
                wydane[q.FieldByName(u"PMId"_s).GetAsInteger()] -= PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
        }
        // Shared by the search through the lots and the fallback after it. It moves on only when a
        // line is covered, so the fallback starts at the first line that may still lack goods.
        int linia = 0;
        // Passing -1 instead of a lot asks for the line's sales over all its lots.
        auto brak = [&](const TQORRoKorPozycja& p) { return (p.IloscPo - p.PodajSprzedanePo(-1)).Round(3); };
        auto wez = [&](TQORRoKorPozycja& p, int pmId, Currency ile) {
            zapis.Rozpocznij();
            DodajDoRozliczenia(t.TowId, pmId, 6, dokId, p.Kolejnosc, ile);
            Odswiez(t.TowId, pmId, false, false, true);
            Dotknij(dokId, p.Kolejnosc);
            // The assigned sale must be noted in memory as well, because brak is calculated from
            // it; otherwise the line would look just as short and be filled again.
            p.DodajSprzedanePo(pmId, ile);
            potrzeba = (potrzeba - ile).Round(3);
        };
        OtworzZapytanie(Baza(), q,
                        u"-- szukanie partii do rozliczenia sprzedaży metoda FIFO\r\n"
                        "select PMId, Pozostalo - coalesce(Rezerwacja, 0.0) as Dostepne\r\n"_s +
                            SqlKwalifikacjiPartii(true) + u"order by TowId, MagId, Data, KolejnyWDniu, PMId"_s,
                        ParametryKwalifikacji(t.TowId, magId, kolejnyWDniu, data));
        // The lots are copied and the query closed before the first write, as wez changes the very
        // balances this query reads.
        std::vector<std::pair<int, Currency>> partie;
        for (q.First(); !q.GetEof(); q.Next())
            partie.push_back({q.FieldByName(u"PMId"_s).GetAsInteger(), PobierzIloscZPola(q.FieldByName(u"Dostepne"_s), true)});
        q.Close();
        for (auto [pmId, dostepne] : partie) {
            // The lot's balance is adjusted for the sales change held in memory and for the linked
            // warehouse document. With 10 available, a change of 1 and a return of 4, 10 - 1 - 4 =
            // 5 remain. A lot that document didn't touch gets a zero from the map.
            Currency wolne = (dostepne - t.PodajZmianeSprzedazy(pmId) + wydane[pmId]).Round(3);
            // One lot can serve several lines and one line several lots. With lines short of 3 and
            // 4 and lots holding 5 and 10, the first lot gives 3 and 2, and the second gives the
            // missing 2.
            while (wolne > Currency() && potrzeba > Currency() && linia < t.PodajLiczbePozycji()) {
                TQORRoKorPozycja& p = *t.PodajPozycje(linia);
                const Currency b = brak(p);
                if (b <= Currency()) {
                    ++linia;
                    continue;
                }
                const Currency ile = Mniejsza(Mniejsza(potrzeba, wolne), b);
                wez(p, pmId, ile);
                wolne = (wolne - ile).Round(3);
            }
            if (potrzeba <= Currency())
                break;
        }
        if (potrzeba <= Currency())
            continue;
        // From here the free quantity is no longer checked: the last lot takes the whole shortage,
        // even beyond its stock.
        int ostatnia = SzukajOstatniejPartii(OstatniaPartiaKorekty, t.TowId, magId, kolejnyWDniu, data);
        for (; linia < t.PodajLiczbePozycji(); ++linia) {
            TQORRoKorPozycja& p = *t.PodajPozycje(linia);
            const Currency b = brak(p);
            if (b <= Currency())
                continue;
            if (ostatnia < 0) {
                zapis.Rozpocznij();
                // The new lot receives the quantity, line and document directly, so no separate
                // link is added for this line. Its id stays in ostatnia, and the remaining lines
                // then go through wez.
                ostatnia = UtworzPartie(t.TowId, magId, 6, nullptr, QString(), 17, 0, b, p.Kolejnosc, dokId, stawka,
                                        cenaMag, kolejnyWDniu, data);
                Dotknij(dokId, p.Kolejnosc);
                p.DodajSprzedanePo(ostatnia, b);
            } else {
                wez(p, ostatnia, b);
            }
        }
    }
    zapis.Zatwierdz();
}

// Assigns the state before the correction where no lot is known for it. Unlike RozliczKorekteFifo
// it doesn't look at lot ages or balances, but books the whole missing quantity of each line on
// the last lot with a negative sign.
void TDmQORRozliczanieDokumentu::RozliczKorekteOstatniaPartia(TQORRozliczenieFaktKorPartiami& rozl, int dokId,
                                                              int magId, int kolejnyWDniu, TDateTime data)
{
    TZapis zapis(Baza());
    for (int i = 0; i < rozl.PodajLiczbeTowarow(); ++i) {
        TQORRoKorTowar& t = *rozl.PodajTowar(i);
        if (!t.MozeDodawac)
            continue;
        Currency cenaMag;
        int16_t stawka = -1;
        // Besides the missing quantity, this call supplies the price and VAT rate that a newly
        // created lot would get.
        if (t.PodajNieprzypisanePrzed(cenaMag, stawka) <= Currency())
            continue;
        int ostatnia = SzukajOstatniejPartii(OstatniaPartiaKorekty, t.TowId, magId, kolejnyWDniu, data);
        for (int j = 0; j < t.PodajLiczbePozycji(); ++j) {
            TQORRoKorPozycja& p = *t.PodajPozycje(j);
            const Currency b = (p.IloscPrzed - p.PodajSprzedanePrzed(-1)).Round(3);
            if (b <= Currency())
                continue;
            zapis.Rozpocznij();
            // A line short of 4 is written as -4. If the ware has no lot, one is created for the
            // first such line, and later lines reuse it because ostatnia is then set.
            if (ostatnia < 0)
                ostatnia = UtworzPartie(t.TowId, magId, 6, nullptr, QString(), 16, 0, -b, p.Kolejnosc, dokId, stawka,
                                        cenaMag, kolejnyWDniu, data);
            else
                DodajDoRozliczenia(t.TowId, ostatnia, 6, dokId, p.Kolejnosc, -b);
            Odswiez(t.TowId, ostatnia, false, false, true);
            Dotknij(dokId, p.Kolejnosc);
            // Memory keeps the positive quantity although the row is negative, matching how the
            // state before the correction is held elsewhere.
            p.DodajSprzedanePrzed(ostatnia, b);
        }
    }
    zapis.Zatwierdz();
}
