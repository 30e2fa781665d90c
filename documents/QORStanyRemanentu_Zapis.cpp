/*
 * Writes the held lot states back to RozPrtMag and creates the lots that have no id yet.
 * PorownajIZapisz runs the start state and then the end state inside one transaction. Each pass
 * first returns lots created by an earlier save to their held lots, then compares the stored links
 * with the entries and records an action in each entry, and finally carries the actions out. The
 * actions live in the entries and are set anew on each pass, so they mean nothing outside it.
 * Touched lots are collected and refreshed at the end.
 */
#include "documents/QORStanyRemanentu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DaneTowaruPartii.h"
#include "documents/NumeracjaPartii.h"
#include "documents/OdswiezaniePartii.h"
#include "documents/PartiePozycji.h"
#include "documents/WartosciSql.h"
#include "documents/ZapisyPartii.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORTransakcja.h"

#include <set>

using namespace Qt::StringLiterals;

namespace
{
// Returns a reference, and treats a state other than 3 as the end state.
Currency& IloscStanu(TQORStanRemPozycja& p, int stan)
{
    return stan == 3 ? p.IloscPoczatkowa : p.IloscKoncowa;
}

} // namespace

bool TQORStanyRemanentu::PorownajIZapisz(int dokId, int kolejnyWDniu, TDateTime data, int magId, bool poczatkowy,
                                         bool koncowy, TDateTime dzienOtwarcia)
{
    if (dokId < 0)
        return false;
    // One transaction holds the lot-number counter from its read to its store.
    TQORTransakcja transakcja(*FWykazy->Baza);
    bool zapisano = false;
    // The start state goes first: a lot created for it has its id by the time the end state is
    // compared, so the end links go to that same lot.
    if (poczatkowy)
        zapisano = PorownajIZapiszStan(3, dokId, dzienOtwarcia, magId, kolejnyWDniu, data);
    // The call stands on the left of || so that it runs even when the start state has already
    // written something.
    if (koncowy)
        zapisano = PorownajIZapiszStan(4, dokId, dzienOtwarcia, magId, kolejnyWDniu, data) || zapisano;
    transakcja.Zatwierdz();
    return zapisano;
}

// A negative `kolejnyWDniu` compares by date alone. Otherwise the two directions split the lots
// without overlap: for order 2 on a day, backwards takes that day's lots up to order 2 and
// forwards those from order 3 on. `q` is closed before returning, so the caller can pass it in
// again.
bool TQORStanyRemanentu::PobierzCeneOstatniejPartii(Currency& cena, TKMQuery& q, bool wprzod, int kolejnyWDniu,
                                                   TDateTime data, int magId, int towId)
{
    QString pozycja;
    if (!wprzod)
        pozycja = kolejnyWDniu < 0 ? u"and   Data <= :Data\r\n"_s
                                   : u"and   (Data < :Data or\r\n"
                                     "       (Data = :Data and KolejnyWDniu <= :Kol))\r\n"_s;
    else
        pozycja = kolejnyWDniu < 0 ? u"and   Data > :Data\r\n"_s
                                   : u"and   (Data > :Data or\r\n"
                                     "       (Data = :Data and KolejnyWDniu > :Kol))\r\n"_s;
    QVariantMap p{{u"Tow"_s, towId}, {u"Mag"_s, magId}, {u"Data"_s, DataDoBazy(data)}};
    // Bound only when the statement contains :Kol.
    if (kolejnyWDniu >= 0)
        p.insert(u"Kol"_s, kolejnyWDniu);
    OtworzZapytanie(*FWykazy->Baza, q,
                    u"-- pobranie ceny zakupu z ostatniej partii towaru\r\n"
                    "select CenaZak\r\n"
                    "from PrtMag\r\n"
                    "where TowId = :Tow\r\n"
                    "and   Status <> 0\r\n"
                    "and   MagId = :Mag\r\n"_s +
                        pozycja +
                        (wprzod ? u"order by Data asc, KolejnyWDniu asc, PMId asc\r\n"_s
                                : u"order by Data desc, KolejnyWDniu desc, PMId desc\r\n"_s) +
                        u"limit 1"_s,
                    p);
    const bool jest = !q.IsEmpty();
    if (jest)
        cena = PobierzCeneZPola(q.FieldByName(u"CenaZak"_s));
    q.Close();
    return jest;
}

// Order matters: merging comes before the comparison, so that quantities of returned lots are
// compared under their stored id, and the comparison comes before writing, because it decides
// between update and insert.
bool TQORStanyRemanentu::PorownajIZapiszStan(int stan, int dokId, TDateTime dzienOtwarcia, int magId,
                                            int kolejnyWDniu, TDateTime data)
{
    // With parameter 711 set to 1, a new lot without date and without final price takes its price
    // from a neighbouring lot. A missing parameter counts as off.
    const TMCfgParam* p711 = FWykazy->PodajParametr(711, false);
    const bool cenaZPoprzedniej = p711 != nullptr && p711->GetAsInteger() == 1;

    // Lots an earlier save of the same lines created come back to their held lots.
    for (auto& towar : FTowary) {
        if (!towar->PartieWOkresieOtwartym)
            continue;
        // A merge deletes lots from the list being walked, including perhaps `partia` itself, so
        // both inner loops stop at once and the scan starts again. It ends because each restart
        // has removed at least one lot.
        for (bool jeszcze = true; jeszcze;) {
            jeszcze = false;
            for (int i = 0; i < towar->PodajLiczbePartii() && !jeszcze; ++i) {
                TQORStanRemPartia* partia = towar->PodajPartie(i);
                if (partia->PMId >= 0)
                    continue;
                for (int j = 0; j < partia->PodajLiczbePozycji() && !jeszcze; ++j) {
                    TQORStanRemPozycja* p = partia->PodajPozycje(j);
                    if (IloscStanu(*p, stan).IsZero())
                        continue;
                    const int pmId = SzukajPartiiUtworzonejPrzezPozycje(FWykazy, towar->TowId, magId, partia->Stawka,
                                                                       dokId, p->Kolejnosc);
                    // When the lot found is not held, or does not match in rate or price, nothing
                    // is merged and the scan goes on.
                    jeszcze = pmId >= 0 && towar->PolaczNowePartie(pmId);
                }
            }
        }
    }
    for (auto& towar : FTowary)
        for (auto& partia : towar->Partie)
            for (auto& p : partia->Pozycje) {
                // Every entry starts as an insert. The stored rows read below turn it into 0 or 1,
                // so what is still 2 afterwards has no stored link.
                p->AkcjaStanu = 2;
                p->AkcjaCzesci1 = 2;
                p->AkcjaCzesci2 = 2;
                UporzadkujStanKoncowy(*p, partia->PMId);
            }

    QString format;
    int licznik = 0;
    // Without readable numbering the format stays empty, and new lots get no generated number.
    if (!OdczytajNumeracjePartii(FWykazy, format, licznik))
        format.clear();

    // A set, because several lines can touch one lot, which then needs one refresh.
    std::set<std::pair<int, int>> zmienione;
    TKMQuery q;
    OtworzZapytanie(*FWykazy->Baza, q,
                    u"-- porownanie przy zapisywaniu rozliczenia stanow poczatkowych lub koncowych remanentu\r\n"
                    "select Kolejnosc, TowId, PMId, Znaczenie, IloscPrt from RozPrtMag\r\n"
                    "where DokId = :Dok\r\n"_s +
                        (stan == 3 ? u"and   Znaczenie = 3\r\n"_s : u"and   Znaczenie in (4, 7, 8)\r\n"_s) +
                        u"order by DokId, Kolejnosc, Znaczenie, PMId"_s,
                    {{u"Dok"_s, dokId}});
    for (q.First(); !q.GetEof(); q.Next()) {
        const int towId = q.FieldByName(u"TowId"_s).GetAsInteger();
        const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
        const int kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
        const int m = stan == 3 ? 3 : q.FieldByName(u"Znaczenie"_s).GetAsInteger();
        // Goods whose profile gives them no lots yield no entry here, so their stored links of
        // this state are removed below.
        TQORStanRemTowar* towar = ZnajdzTowar(towId);
        TQORStanRemPartia* partia = towar && towar->PartieWOkresieOtwartym ? towar->ZnajdzPartie(pmId) : nullptr;
        TQORStanRemPozycja* p = partia ? partia->ZnajdzPozycje(kolejnosc) : nullptr;
        Currency trzymana;
        int* akcja = nullptr;
        if (p != nullptr) {
            trzymana = m == 7 ? p->Czesc1 : m == 8 ? p->Czesc2 : IloscStanu(*p, stan);
            akcja = m == 7 ? &p->AkcjaCzesci1 : m == 8 ? &p->AkcjaCzesci2 : &p->AkcjaStanu;
        }
        // A stored link with nothing held against it, or with a held quantity of 0, is deleted.
        // The others are marked as an update when the quantity differs and as unchanged when it
        // does not.
        if (p == nullptr || trzymana.IsZero()) {
            UsunRozliczeniePartii(FWykazy, towId, pmId, m, dokId, kolejnosc);
            zmienione.insert({towId, pmId});
            continue;
        }
        *akcja = PorownajLiczby(3, PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true), trzymana) != 0 ? 1 : 0;
    }
    q.Close();

    bool nadanoNumer = false;
    // The day written to links of the state itself: the document's date without profiles, an empty
    // one with them. Links of the parts get an empty day in either case.
    const TDateTime dzien = CzyBezProfili() ? data : TDateTime();
    for (auto& towar : FTowary) {
        if (!towar->PartieWOkresieOtwartym)
            continue;
        // A lot given an id takes the matching lots after it, so the list is walked by index.
        for (int i = 0; i < towar->PodajLiczbePartii(); ++i) {
            TQORStanRemPartia* partia = towar->PodajPartie(i);
            // The count is read again on each pass, because merging below can append entries to
            // this lot, and these have to be written too.
            for (int j = 0; j < partia->PodajLiczbePozycji(); ++j) {
                TQORStanRemPozycja* p = partia->PodajPozycje(j);
                Currency ilosc = IloscStanu(*p, stan);
                if (!ilosc.IsZero() && (p->AkcjaStanu == 1 || p->AkcjaStanu == 2)) {
                    // The lot is created at its first entry with a quantity. The entries after it
                    // find the id in place and just link to it.
                    if (partia->PMId < 0) {
                        if (partia->Data.Value() < 0.1 && !partia->CenaUstalona && cenaZPoprzedniej) {
                            TKMQuery qc;
                            // First the newest lot up to the document, then the oldest one after
                            // it. If neither exists, the lot keeps the price it has.
                            if (!PobierzCeneOstatniejPartii(partia->CenaZak, qc, false, kolejnyWDniu, data, magId,
                                                            towar->TowId))
                                PobierzCeneOstatniejPartii(partia->CenaZak, qc, true, kolejnyWDniu, data, magId,
                                                           towar->TowId);
                        }
                        QString numer = partia->NrPartii.trimmed();
                        // A number already on the lot wins. The counter moves only when a number
                        // is really generated.
                        if (numer.isEmpty() && !format.trimmed().isEmpty()) {
                            ++licznik;
                            numer = ZbudujNumerPartii(FWykazy, format, licznik, 0, data,
                                                      PodajKodGlownyTowaru(FWykazy, towar->TowId), magId);
                            nadanoNumer = true;
                        }
                        // Collected afresh for each new lot, so that lots created earlier in this
                        // pass are included.
                        TMacSetOfIntegers trzymane;
                        towar->SpiszPMId(trzymane);
                        const int pmId = UtworzPartieMagazynowa(FWykazy, towar->TowId, magId, partia->CenaZak,
                                                                partia->Stawka, data, kolejnyWDniu, numer, TDateTime(),
                                                                true, dokId, p->Kolejnosc, dzienOtwarcia, &trzymane,
                                                                nullptr);
                        towar->NadajPMIdNowymPartiom(partia, pmId);
                        // Matching lots may just have been merged in. If this entry held 5 and a
                        // merged lot had 3 on the same line, the link must be written with 8, not
                        // with the 5 read before.
                        ilosc = IloscStanu(*p, stan);
                    }
                    if (p->AkcjaStanu == 1)
                        UstawIloscRozliczeniaPartii(FWykazy, towar->TowId, partia->PMId, stan, dokId, p->Kolejnosc,
                                                    ilosc);
                    else
                        DodajRozliczeniePartii(FWykazy, towar->TowId, partia->PMId, stan, dokId, p->Kolejnosc, ilosc,
                                               dzien);
                    zmienione.insert({towar->TowId, partia->PMId});
                }
                // Parts exist for the end state only. A lot still without id here had no end
                // quantity in the entries so far, so there is nothing to attach parts to.
                if (stan == 3 || partia->PMId < 0)
                    continue;
                // Pairs each part's quantity with its action; the place in the array gives the
                // meaning, 0 for 7 and 1 for 8. Parts of lots created in this pass were cleared by
                // UporzadkujStanKoncowy and drop out as 0.
                const std::pair<Currency, int*> czesci[] = {{p->Czesc1, &p->AkcjaCzesci1}, {p->Czesc2, &p->AkcjaCzesci2}};
                for (int c = 0; c < 2; ++c) {
                    const auto& [czesc, akcja] = czesci[c];
                    if (czesc.IsZero() || (*akcja != 1 && *akcja != 2))
                        continue;
                    const int m = c == 0 ? 7 : 8;
                    if (*akcja == 1)
                        UstawIloscRozliczeniaPartii(FWykazy, towar->TowId, partia->PMId, m, dokId, p->Kolejnosc, czesc);
                    else
                        DodajRozliczeniePartii(FWykazy, towar->TowId, partia->PMId, m, dokId, p->Kolejnosc, czesc,
                                               TDateTime());
                    zmienione.insert({towar->TowId, partia->PMId});
                }
            }
        }
    }
    // Stored once, after the last number was given. The transaction of PorownajIZapisz covers the
    // time since the counter was read.
    if (nadanoNumer)
        ZapiszLicznikPartii(FWykazy, licznik);
    // Runs after the last link is written, so each refresh sees the final links of its lot.
    for (const auto& [towId, pmId] : zmienione)
        OdswiezDanePartii(FWykazy, towId, pmId, false, false, false, TDateTime(), false);
    // Deleted links count as well, not just inserted and updated ones.
    return !zmienione.empty();
}
