/*
 * Changes the VAT rate of a set of goods and leaves rate-change documents for the warehouses.
 * Analizuj first cuts the working set ZbiorRoboczy down to goods whose rate may be changed here.
 * Wykonaj then settles where the new rates come from (one chosen rate, a plan document or a
 * delivery) and runs ZmienStawki, which creates the documents, updates the goods in batches with a
 * transaction each, sums the documents and repairs the HZC entries. The counters kept along the
 * way feed PodajRaport. The functions at the end start the operation and keep the record of how
 * often a plan was carried out.
 */
#include "pricing/QORGrupowaZmianaStawkiVAT.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "config/QORKontrolaCentralna.h"
#include "config/QORProfilPrtMag.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaNowychDok.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DmQORRozliczanieDokumentu.h"
#include "documents/QORListaPrtMag.h"
#include "documents/WyszukiwanieDokumentow.h"
#include "framework/DmQORWDBase.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/PolaReplikowane.h"
#include "goods/QORTowStareCeny.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "pricing/DmQORHarmWpis.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace QORGrupowaZmianaStawkiVAT_detail
{

const QString Sekcja = u"QorWyDok_FQorGZSV"_s;

// Looks a text up by its id in this one section and passes the Polish wording as the default. The
// same id serves several places, such as str_00013 twice in the report, so its wording must stay
// the same in each.
QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

TQORGrupowaZmianaStawkiVAT::TOkno& Okno()
{
    // One callback for the whole process, created on first use. It is empty until UstawOkno stores
    // one, so OtworzGrupowaZmianeStawkiVAT tests it before the call.
    static TQORGrupowaZmianaStawkiVAT::TOkno okno;
    return okno;
}

// Counts changed goods, not rows read: skipped goods do not fill a batch. It sets how much work
// one rollback can take back.
constexpr int WielkoscPartii = 100;
constexpr int GrupaStawkiVat = 0;

// The net price under the target rate that keeps the gross price to the grosz; no VAT on a side reads the
// price as its own gross.
Currency ZachowajBrutto(int staraStawka, int nowaStawka, Currency netto)
{
    // The gross is rounded to two places before the way back. For example, a net price of 10.00
    // going from 23% to 8% has a gross of 12.30, and the new net is 12.30 / 1.08, about 11.39.
    return ObliczNetto(nowaStawka, ObliczBrutto(staraStawka, netto, 2));
}

} // namespace QORGrupowaZmianaStawkiVAT_detail

// One row of the goods query.
struct TQORGrupowaZmianaStawkiVAT::TTowar {
    int TowId = -1;
    QString Nazwa;
    int TypTowaru = 0;
    int Stawka = 0;
    Currency CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc;
    // Texts of the goods item's notes 2 and 4, null when it has no such note. ZmienTowar tries to
    // read saved prices from them and, where that works, recalculates those instead of the prices
    // in Towar.
    QVariant StareCeny, StaraCenaZak;
    int ProfilPartii = 0;
};

namespace QORGrupowaZmianaStawkiVAT_detail
{

// A shop's old and new imposed retail price.
struct TNarzCenyDet {
    // Both stay zero for a shop that has no imposed retail price.
    Currency Stara, Nowa;
};

} // namespace QORGrupowaZmianaStawkiVAT_detail

namespace gzv = QORGrupowaZmianaStawkiVAT_detail;

// What one run holds: its role, the documents being filled and the batch not yet written.
struct TQORGrupowaZmianaStawkiVAT::TDane {
    // The flags are worked out once at the start of ZmienStawki and stay fixed for the run. The
    // first two say whether the prices imposed on shops are recalculated, separately for purchase
    // and sale.
    bool ZakBruttoSklepy = false;
    bool SpBruttoSklepy = false;
    bool OznaczSklepy = false;
    bool RozneCenyNaSklepy = false;
    bool Partie = false;
    // Keeps the new documents alive for the run. Dokumenty below holds plain pointers to its
    // elements, so the list may be released only when nothing uses those pointers any more.
    TDmQORWDBase::TModul<TDmQORListaNowychDok> Lista;
    std::vector<TDmQORDokument*> Dokumenty;
    // Goods changed since the last commit. ZmienTowar adds to it; ZmienStawki clears it once the
    // batch is committed.
    TMacSetOfIntegers Partia{gzv::WielkoscPartii};
    // In the plan and delivery modes each goods item's target rate; goods without one are passed over.
    bool ZDocelowymi = false;
    TMacIntegerIndex Docelowe;
    // Index of the first document line not yet written to the database. One number serves all the
    // documents, because ZmienTowar adds the same two lines to each of them.
    int Licznik = 0;
    // Loaded by ZmienTowar at the first goods item that needs it, and only when the database works
    // with goods batches.
    std::unique_ptr<TListaProfiliPrtMag> Profile;
};

TQORGrupowaZmianaStawkiVAT::TQORGrupowaZmianaStawkiVAT(TDmQORWDWykazy& wykazy,
                                                       const TMacSetOfIntegers* zaznaczone, int biezacyTowId,
                                                       TDmQORDokument* planDokument)
    : Wykazy(wykazy), ZaznaczoneTowary(zaznaczone), BiezacyTowId(biezacyTowId), PlanDokument(planDokument)
{
    // Both lists start with the rates of the database. StawkiPoczatkowe may grow in
    // AnalizujBlokady, when a selected goods item has a rate that is not on the list; NoweStawki
    // is not extended there.
    NoweStawki.WczytajZBazy(*wykazy.Baza);
    StawkiPoczatkowe.WczytajZBazy(*wykazy.Baza);
}

TQORGrupowaZmianaStawkiVAT::~TQORGrupowaZmianaStawkiVAT() = default;

void TQORGrupowaZmianaStawkiVAT::UstawOkno(TOkno okno)
{
    gzv::Okno() = std::move(okno);
}

// Two forms are enough after a number: 1 gives "towaru", while 0, 2 or 22 give "towarów". The
// leading space lets the word be appended straight to the number.
QString TQORGrupowaZmianaStawkiVAT::SlowoTowarow(int ile)
{
    return ile == 1 ? u" towaru"_s : u" towarów"_s;
}

// Refills the working set from the selection, collects the rates in use and then takes out blocked
// goods in up to three passes. Each pass sees only the goods left by the earlier ones, so an item
// blocked for two reasons is counted once, under the first. Without a selection the working set is
// used as it stands.
void TQORGrupowaZmianaStawkiVAT::AnalizujBlokady(TPostep& postep)
{
    postep.UstawTekst1(gzv::T(u"AFmProgrUstawTek"_s, u"Analiza blokad stawki VAT"_s));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (ZaznaczoneTowary)
        ZbiorRoboczy = *ZaznaczoneTowary;
    ZablokowaneZCentrali = WyslaneNaUrzadzenia = 0;
    // Shows the step and gives the operator a chance to stop before it begins. Nothing in the
    // goods has been changed during the analysis, so stopping needs no rollback.
    const auto krok = [&](const QString& tekst) {
        postep.UstawTekst2(tekst);
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
    };
    krok(u"Aktualizacja bufora towarów..."_s);
    Wykazy.OdswiezBuforTowarow(false);

    if (ZbiorRoboczy.GetCount() > 0) {
        krok(gzv::T(u"AFmProgrUstawTek_00001"_s, u"Analiza dotychczasowych stawek..."_s));
        TQORBuforTowarow* bufor = Wykazy.PodajBuforTowarow();
        for (int towId : ZbiorRoboczy.Values()) {
            std::optional<int> stawka;
            if (bufor) {
                // The buffer is shared with the window thread: held only around the read.
                const bool jest = bufor->ZablokujNaTowarze(towId);
                // The rate is copied out while the lock is held and limited to the range from
                // StawkaZwolniona to StawkaNajwyzsza. A goods item that the buffer does not have
                // leaves the value empty and is passed over below, but it stays in the working
                // set.
                if (jest)
                    stawka = std::clamp(bufor->PodajTowar().Stawka, StawkaZwolniona, StawkaNajwyzsza);
                // Called whether or not the goods item was found, so it must stay outside the
                // condition above.
                bufor->Odblokuj();
            }
            if (!stawka)
                continue;
            // Lets the operator filter by a rate that is still on some goods but no longer on the
            // database's list.
            if (!StawkiPoczatkowe.CzyZawiera(*stawka))
                StawkiPoczatkowe.DodajStawke(*stawka);
            // The rate of the goods item the operator stood on becomes the suggested starting
            // rate. It keeps its former value when that item is not among the selected goods.
            if (towId == BiezacyTowId)
                DomyslnaStawkaPocz = *stawka;
        }
    }

    // Reads ids from a copy, as the rows take them out of the working set.
    const auto usun = [&](const QString& sql, bool zWarunkiem,
                          const std::function<bool(const QVariantList&)>& czy, int& licznik) {
        const TMacSetOfIntegers badane = ZbiorRoboczy;
        CzytajZaznaczone(*Wykazy.Baza, badane, sql, zWarunkiem, [&](int towId, const QVariantList& w) {
            // The Contains test comes first so that an item returned in several rows is removed
            // and counted once. zWarunkiem is true for the queries here, which already have a
            // where clause, and false for the plain read in ZmienStawki.
            if (ZbiorRoboczy.Contains(towId) && czy(w)) {
                ZbiorRoboczy.Remove(towId);
                ++licznik;
            }
        });
    };
    int numerSklepu = 0;
    // This pass is for a shop's database only: it needs a shop number above zero.
    if (ZbiorRoboczy.GetCount() > 0 && Wykazy.PodajNumerSklepu(numerSklepu, false) && numerSklepu > 0) {
        krok(gzv::T(u"AFmProgrUstawTek_00002"_s, u"Analiza blokad z centrali..."_s));
        const int tryb = TrybPolaReplikowanego(Wykazy, gzv::GrupaStawkiVat);
        const auto flaga = [](const QVariant& v) {
            return !TMField::CzyNull(v) && TMField::NaCalkowita(v) != 0;
        };
        usun(
            u"select TowId, BlokCenyZak, BlokCenSp, BlokZmian\r\nfrom Towar where CKU <> ''\r\n"_s, true,
            [&](const QVariantList& w) {
                // Mode 2 blocks every row read here, and mode 1 blocks those with BlokZmian set.
                // In any mode a block on the purchase price (w[1]) or on the sale prices (w[2]) is
                // enough, as a new rate may force those prices to be recalculated. A null flag
                // counts as not set.
                return tryb == 2 || (tryb == 1 && flaga(w[3])) || flaga(w[1]) || flaga(w[2]);
            },
            ZablokowaneZCentrali);
    }
    TQORKontrolaCentralna* kontrola = Wykazy.PodajKontroleCentralna();
    if (ZbiorRoboczy.GetCount() > 0 && kontrola && kontrola->CzyWymianaZCentrala() && kontrola->ZarzTowK()) {
        krok(gzv::T(u"AFmProgrUstawTek_00003"_s, u"Analiza towarów zweryfikowanych w centrali..."_s));
        usun(
            u"select TowId, Tekst from Notatki where Kolejnosc = 10\r\n"_s, true,
            [](const QVariantList& w) {
                int status = 0;
                TDateTime data;
                bool zCentrali = false, zweryfikowany = false, kod = false;
                RozlozKCStatus(TMField::NaTekst(w[1]), status, data, zCentrali, zweryfikowany, kod);
                // The status text is taken apart in full, but only the verified mark decides.
                // These goods add to the same counter as the pass above, so the operator gets one
                // message for both.
                return zweryfikowany;
            },
            ZablokowaneZCentrali);
    }
    if (ZbiorRoboczy.GetCount() > 0 && Wykazy.PodajParametr(38)->GetAsInteger() != 0) {
        krok(gzv::T(u"AFmProgrUstawTek_00004"_s, u"Analiza towarów wysłanych na urządzenia..."_s));
        // The query has already picked the goods, so each row blocks its item. The distinct keeps
        // goods present on several devices from coming back many times.
        usun(
            u"select distinct TowId from KasTow\r\nwhere FlagaExp <> -1\r\n"_s, true,
            [](const QVariantList&) { return true; }, WyslaneNaUrzadzenia);
    }
}

// Runs the analysis behind a progress window and then tells the operator what was taken out. False
// means that the analysis did not finish or that no goods are left; in the second case the
// operator has already seen the reason.
bool TQORGrupowaZmianaStawkiVAT::Analizuj()
{
    if (!WykonajZPostepem(&Wykazy, true, nullptr, [&](TPostep& postep) { AnalizujBlokady(postep); }))
        return false;
    if (ZablokowaneZCentrali > 0)
        TxTools::MsgBox(
            gzv::T(u"str_00001"_s,
                   u"Znaleziono towary, dla których centrala sieci narzuca stawki VAT.\r\n"
                   "Dla takich towarów zmiana stawki w sklepie jest zablokowana.\r\n"
                   "Zmiana powinna zostać przeprowadzona w centrali i przereplikowana na sklepy.\r\n"_s),
            gzv::T(u"str_00002"_s, u"Towary z centralną blokadą stawki VAT"_s), 48);
    if (WyslaneNaUrzadzenia > 0)
        TxTools::MsgBox(gzv::T(u"str_00003"_s,
                               u"Znaleziono towary wysłane na urządzenia i w konfiguracji programu\r\n"
                               "jest włączona blokada stawki dla towarów wysłanych na urządzenia.\r\n"
                               "Dla takich towarów grupowa zmiana stawki jest zablokowana.\r\n"
                               "Aby zmienić stawkę dla takich towarów, należy usunąć towary z urządzeń\r\n"
                               "wykonując odpowiednią transmisję, albo tymczasowo zmienić wartość\r\n"
                               "parametru konfiguracji blokującego zmianę stawki dla takich towarów.\r\n"_s),
                        gzv::T(u"str_00004"_s, u"Towary wysłane na urządzenia ze starą stawką VAT"_s), 48);
    if (ZbiorRoboczy.GetCount() == 0) {
        TxTools::MsgBox(
            gzv::T(u"str_00005"_s, u"Wszystkie wybrane towary mają zablokowaną zmianę stawki VAT."_s),
            gzv::T(u"str_00006"_s, u"Grupowa zmiana stawki VAT"_s), 48);
        return false;
    }
    return true;
}

// Clears what the previous run left, so that one object can run again. Dokumenty must be emptied
// too, as PodsumujDokumenty goes through every id in it and would otherwise sum the documents of
// the earlier run again.
void TQORGrupowaZmianaStawkiVAT::Zeruj()
{
    PominietoTaSama = PominietoInna = Zmieniono = NaprawionoHZC = 0;
    Dokumenty.clear();
    ZmienionePoStawkach.clear();
    PominietePoStawkach.clear();
}

// The whole run in its fixed order: documents first, then goods batch by batch, then sums, then
// HZC entries. The lines need the ids of saved documents, and the sums need lines already written
// with their quantities. With an empty working set it returns at once and creates no documents.
void TQORGrupowaZmianaStawkiVAT::ZmienStawki(TPostep& postep)
{
    Zeruj();
    postep.UstawTekst1(gzv::T(u"AFmProgrUstawTek_00005"_s, u"Zmiana stawki VAT"_s));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (ZbiorRoboczy.GetCount() == 0)
        return;
    TQORBazaDanych& baza = *Wykazy.Baza;
    TDane d;
    const bool centrala = Wykazy.CzyCentrala(false);
    const bool zdalne = Wykazy.CzyZdalneZarzadzanieCenami();
    // Purchase prices imposed on shops are recalculated only at head office; sale prices also
    // where prices are managed remotely. Both still depend on the matching option to keep the
    // gross price.
    d.ZakBruttoSklepy = centrala && ZachowajZakBrutto;
    d.SpBruttoSklepy = (centrala || zdalne) && ZachowajSpBrutto;
    d.OznaczSklepy = centrala;
    // With this set, the document lines of a shop's warehouse carry that shop's imposed retail
    // prices in place of the common ones.
    d.RozneCenyNaSklepy = zdalne && Wykazy.PodajParametr(242)->GetAsInteger() == 1;
    d.Partie = Wykazy.CzyPracaZPartiami();
    if (WykonywanyPlan) {
        // The first line of a goods item in the plan gives its rate.
        d.ZDocelowymi = true;
        TDmQORPozycjeDok& plan = *WykonywanyPlan->PodajPozycje();
        for (int i = 0; i < plan.PodajLiczbePozycji(); ++i) {
            plan.UstawPozycje(i);
            if (!d.Docelowe.Contains(plan.PodajTowId()))
                d.Docelowe.Set(plan.PodajTowId(), plan.PodajStawke());
        }
    } else if (StawkiDostawy) {
        d.ZDocelowymi = true;
        d.Docelowe = *StawkiDostawy;
    }

    postep.UstawTekst2(u"Przygotowanie wpisów HZC do ewentualnej naprawy..."_s);
    // Must come before the first goods item changes; the search for entries to repair is made only
    // after all batches are committed.
    TDmQORHarmWpis::UzupelnijStawkiVat(&Wykazy, &ZbiorRoboczy);

    postep.UstawTekst2(
        gzv::T(u"AFmProgrUstawTek_00006"_s, u"Przygotowanie dokumentów zmiany stawki VAT..."_s));
    UtworzDokumenty(d);

    // A stop or an error from here on leaves the documents saved, unsummed, with Opcja2 = 1; when goods
    // changed, the report warns that the stock repair must sum them.
    postep.UstawTekst2(gzv::T(u"AFmProgrUstawTek_00007"_s, u"Odczyt aktualnych stawek i cen..."_s));
    // All rows are read into memory before the first transaction, so no cursor on Towar is open
    // while ZmienTowar updates the same table.
    std::vector<TTowar> towary;
    CzytajZaznaczone(
        baza, ZbiorRoboczy,
        u"select TowId, Nazwa, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc,\r\n"
        " (select Tekst from Notatki where TowId = Towar.TowId and Kolejnosc = 2) as StareCeny,\r\n"
        " (select Tekst from Notatki where TowId = Towar.TowId and Kolejnosc = 4) as StaraCenaZak,\r\n"
        " ObslugaPartii\r\n"
        "from Towar\r\n"_s,
        false, [&](int towId, const QVariantList& w) {
            // Prices are rounded to four places, and a negative one is read as zero, so -1.50
            // becomes 0 and stays 0 after the recalculation.
            const auto cena = [&](int i) {
                const Currency c = TMField::NaKwote(w[i]).Round(4);
                return c < Currency() ? Currency() : c;
            };
            towary.push_back({towId, TMField::NaTekst(w[1]), TMField::NaInt(w[2]),
                              TMField::CzyNull(w[3]) ? 0 : TMField::NaInt(w[3]), cena(4),
                              cena(5), cena(6), cena(7), cena(8), w[9], w[10],
                              std::clamp(TMField::NaInt(w[11]), 0, 99)});
        });
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    postep.UstawTekst2(
        gzv::T(u"AFmProgrUstawTek_00008"_s, u"Aktualizacja stawek i ewentualnie cen..."_s));
    postep.UstawProcent(0);

    baza.StartTransakcji();
    try {
        const int ile = int(towary.size());
        // The loop makes one turn more than there are goods, and that turn writes the last, partly
        // filled batch. With 250 goods that all change, batches are written at i = 100, 200 and
        // 250, and the progress shows 40, 80 and 100 percent.
        for (int i = 0; i <= ile; ++i) {
            if ((i < ile && d.Partia.GetCount() >= gzv::WielkoscPartii) ||
                (i == ile && d.Partia.GetCount() > 0)) {
                ZapiszPartie(d);
                postep.UstawProcent(i * 100 / std::max(1, ile));
                baza.KoniecTransakcji();
                // Added only after the commit, so the number covers goods whose change is really
                // in the database. It must also come before Partia is cleared.
                Zmieniono += d.Partia.GetCount();
                d.Partia.Clear();
                baza.StartTransakcji();
                // The stop is checked between batches, just after a commit. The rollback below
                // then meets a transaction that has done nothing yet, and no finished batch is
                // lost.
                if (postep.CzyPrzerwac())
                    throw EQORPrzerwanie();
            }
            if (i < ile)
                ZmienTowar(d, towary[size_t(i)]);
        }
        // Closes the transaction opened after the last batch, or the first one when no goods
        // changed.
        baza.KoniecTransakcji();
    } catch (...) {
        // Takes back the current batch only. Earlier batches stay committed, which is why Wykonaj
        // looks at Zmieniono after a broken run.
        baza.WycofTransakcji();
        throw;
    }
    d.Profile.reset();
    // Reached only when every batch has been committed, so a run stopped earlier leaves no entry
    // of the plan being carried out.
    if (WykonywanyPlan)
        RejestrujWykonaniePlanu(Wykazy, WykonywanyPlan->PodajId(), baza.NumerProgramu() == 14,
                                WykonywanyPlan->PodajPozycje()->PodajLiczbePozycji(), Zmieniono);

    postep.UstawProcent(100);
    PodsumujDokumenty(d);
    d.Lista.reset();

    postep.UstawTekst2(u"Naprawa wpisów HZC po zmianie stawek VAT"_s);
    postep.UstawTekst3(u"Wyszukiwanie wpisów HZC do naprawy..."_s);
    postep.UstawProcent(-1);
    TMacSetOfIntegers wpisy;
    if (TDmQORHarmWpis::ZnajdzWpisyDoNaprawy(&Wykazy, wpisy, -1) > 0) {
        auto wpis = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, &Wykazy);
        const int n = wpisy.GetCount();
        for (int i = 0; i < n; ++i) {
            const int id = wpisy.GetValues(i);
            postep.UstawTekst3(u"Naprawa wpisu id = %1 (%2/%3)"_s.arg(id).arg(i + 1).arg(n));
            if (postep.CzyPrzerwac())
                throw EQORPrzerwanie();
            // One object is loaded again for each entry. The entries are repaired one by one, and
            // a stop here leaves those already done, as well as the new rates, in place.
            wpis->Wczytaj(id);
            if (wpis->NaprawStawkiVat(-1))
                ++NaprawionoHZC;
        }
    }
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
}

// Creates and saves one document of type 100 for each warehouse. At head office with parameter 432
// switched on, warehouses that belong to shops are left out. Saving at this point gives the ids
// that the line inserts need; the objects stay in d.Lista and collect lines during the run.
void TQORGrupowaZmianaStawkiVAT::UtworzDokumenty(TDane& d)
{
    TQORBazaDanych& baza = *Wykazy.Baza;
    TMacSetOfIntegers sklepowe;
    if (Wykazy.CzyCentrala(false) && Wykazy.PodajParametr(432)->GetAsInteger() != 0) {
        const auto kursor = baza.GetPolaczenie().Otworz(u"select MagId from Sklep where MagId is not null"_s);
        QVariantList w;
        while (kursor->Nastepny(w))
            sklepowe.Add(TMField::NaInt(w[0]));
    }
    std::vector<int> magazyny;
    {
        const auto kursor = baza.GetPolaczenie().Otworz(u"select MagId from Magazyn order by MagId"_s);
        QVariantList w;
        while (kursor->Nastepny(w))
            if (const int magId = TMField::NaInt(w[0]); !sklepowe.Contains(magId))
                magazyny.push_back(magId);
    }
    d.Lista = TDmQORWDBase::Utworz<TDmQORListaNowychDok>(nullptr, &Wykazy);
    const bool odWartosci = Wykazy.PodajParametr(127)->GetAsInteger() != 0;
    for (int magId : magazyny) {
        d.Lista->UstawPozycje(d.Lista->DodajPustyWiersz());
        auto* dok = dynamic_cast<TDmQORDokument*>(d.Lista->PodajElement());
        // The list hands out its element as a more general type, so the cast is checked; an
        // element of another kind ends the run before any goods change.
        if (!dok)
            throw EQORWDError(2004);
        dok->UstawTypDok(100);
        dok->UstawOpcja7Flaga(ZachowajZakBrutto);
        dok->UstawOpcja8Flaga(ZachowajSpBrutto);
        if (!ZachowajSpBrutto)
            dok->UstawCenySpBrutto(false);
        // The text shows the source of the rates: the number of the plan, the delivery, or the
        // group operation on goods.
        dok->UstawTekst(28, WykonywanyPlan  ? WykonywanyPlan->PodajNrDok()
                            : StawkiDostawy ? u"Zmiana Stawek Vat wg nowej dostawy"_s
                                            : u"Zmiana Stawek Vat z grupowej operacji na towarach"_s);
        dok->UstawDate(DataDok);
        dok->UstawMagId(magId);
        dok->UstawPoziomCen(5);
        dok->UstawOpcja4Flaga(odWartosci);
        // The document has no lines yet; the sums are worked out so that it is saved with
        // consistent totals, and PodsumujDokumenty counts them again at the end.
        dok->PodajPozycje()->PrzeliczSumy();
        dok->UstawRazem(dok->PodajNetto() + dok->PodajPodatek());
        // Marks the document as not summed yet. PodsumujDokumenty sets it back to 0.
        dok->UstawOpcja2(1);
        Dokumenty.push_back(dok->Zapisz());
        d.Dokumenty.push_back(dok);
    }
}

// Decides whether the goods item gets a new rate and, if so, queues the updates of its row, its
// saved prices and its shop prices, and adds two lines to each document in memory. The lines reach
// the database later, in ZapiszPartie, within the same transaction as the updates. The skipping
// rules come first, so a skipped item leaves nothing behind but a counter.
void TQORGrupowaZmianaStawkiVAT::ZmienTowar(TDane& d, const TTowar& t)
{
    if (!ZbiorRoboczy.Contains(t.TowId))
        return;
    int nowa = NowaStawka;
    if (d.ZDocelowymi) {
        // Goods without a target rate are left out silently: they are in none of the counters, so
        // the report does not mention them.
        if (!d.Docelowe.Contains(t.TowId))
            return;
        nowa = d.Docelowe.Get(t.TowId);
    } else if (FiltrStawkiPocz && t.Stawka != StawkaPocz) {
        // The filter on the starting rate works only with a single chosen rate; Wykonaj switches
        // it off for a plan or a delivery.
        ++PominietoInna;
        return;
    }
    const int stara = t.Stawka;
    if (stara == nowa) {
        if (d.ZDocelowymi)
            ++PominietePoStawkach[nowa];
        ++PominietoTaSama;
        return;
    }
    if (d.ZDocelowymi)
        ++ZmienionePoStawkach[nowa];
    // Added before the work begins, so that the markings in ZapiszPartie cover this item. If the
    // work fails, the whole batch is rolled back.
    d.Partia.Add(t.TowId);
    try {
        TQORBazaDanych& baza = *Wykazy.Baza;
        const auto przelicz = [&](Currency c) { return gzv::ZachowajBrutto(stara, nowa, c); };
        // The tags end up in the change log. /ZN and /SN mean that purchase or sale prices were
        // not touched, /ZBS and /SBS that the saved old prices were recalculated, and /ZBA and
        // /SBA that the prices in Towar were.
        QString zmianaZak = u" /ZN"_s, zmianaSp = u" /SN"_s;
        QString sql = u"update Towar set\r\n Stawka = :Stawka,\r\n"_s;
        QVariantMap p{{u"Stawka"_s, nowa}, {u"TowId"_s, t.TowId}};

        const Currency staraZak = t.CenaEw;
        Currency nowaZak = t.CenaEw;
        if (ZachowajZakBrutto) {
            TQORTowStaraCenaZak zapisana;
            nowaZak = przelicz(t.CenaEw);
            // When the note holds a readable saved price, that price is recalculated and CenaEw in
            // Towar is left alone. Without a note, or with one that cannot be read, CenaEw itself
            // is updated.
            if (!TMField::CzyNull(t.StaraCenaZak) &&
                zapisana.WczytajZTekstu(TMField::NaTekst(t.StaraCenaZak))) {
                zapisana.CenaEw = przelicz(zapisana.CenaEw);
                zapisana.Zapisz(&Wykazy, t.TowId, false);
                zmianaZak = u" /ZBS"_s;
            } else {
                sql += u" CenaEw = :CenaEw,\r\n"_s;
                p.insert(u"CenaEw"_s, FormatujCeneDlaBazy(nowaZak));
                zmianaZak = u" /ZBA"_s;
            }
        }
        const Currency staraDet = t.CenaDet;
        Currency nowaDet = t.CenaDet;
        if (ZachowajSpBrutto) {
            TQORTowStareCeny zapisane;
            nowaDet = przelicz(t.CenaDet);
            if (!TMField::CzyNull(t.StareCeny) && zapisane.WczytajZTekstu(TMField::NaTekst(t.StareCeny))) {
                // The four sale prices move together, each from its own gross, so the differences
                // between price levels hold in gross terms.
                for (Currency* c :
                     {&zapisane.CenaDet, &zapisane.CenaHurt, &zapisane.CenaDod, &zapisane.CenaNoc})
                    *c = przelicz(*c);
                zapisane.Zapisz(&Wykazy, t.TowId, false);
                zmianaSp = u" /SBS"_s;
            } else {
                sql += u" CenaDet = :CenaDet,\r\n CenaHurt = :CenaHurt,\r\n CenaDod = :CenaDod,\r\n"
                       " CenaNoc = :CenaNoc,\r\n"_s;
                p.insert(u"CenaDet"_s, FormatujCeneDlaBazy(nowaDet));
                p.insert(u"CenaHurt"_s, FormatujCeneDlaBazy(przelicz(t.CenaHurt)));
                p.insert(u"CenaDod"_s, FormatujCeneDlaBazy(przelicz(t.CenaDod)));
                p.insert(u"CenaNoc"_s, FormatujCeneDlaBazy(przelicz(t.CenaNoc)));
                zmianaSp = u" /SBA"_s;
            }
        }
        // Closes the list of assignments. Each optional part above ends with a comma, so this last
        // one must always follow and must have none.
        sql += u" Zmiana = getdate()\r\nwhere TowId = :TowId\r\n"_s;
        baza.ExecSQLWKolejce(sql, p);
        const QString tekst = gzv::T(u"str_00007"_s, u"z "_s) + FormatujStawkeVat(stara, false) +
                              gzv::T(u"str_00008"_s, u" na "_s) + FormatujStawkeVat(nowa, false) + zmianaZak +
                              zmianaSp;
        baza.RejestrujZmiane(102, tekst, 9, t.TowId, -1, QString());

        // The prices head office imposes on its shops keep their gross too.
        std::map<int, gzv::TNarzCenyDet> narzucone;
        // The rows are also read when only RozneCenyNaSklepy is set, since the document lines need
        // to know which shops have no imposed price.
        if (d.ZakBruttoSklepy || d.SpBruttoSklepy || d.RozneCenyNaSklepy) {
            struct TSklep {
                QVariant MagId;
                int SklepId;
                QVariant Ceny[5];
            };
            // The rows are collected before any update is queued, so the cursor is closed by the
            // time SklepFlagi is written.
            std::vector<TSklep> sklepy;
            {
                const auto kursor = baza.GetPolaczenie().Otworz(
                    u"select (select MagId from Sklep where SklepId = SF.SklepId) as MagId,"
                    "SF.SklepId, SF.NarzCenaZak, SF.NarzCenaDet, SF.NarzCenaHurt, SF.NarzCenaDod, "
                    "SF.NarzCenaNoc\r\n"
                    "from SklepFlagi SF where SF.TowId = :TowId\r\n"_s,
                    {{u"TowId"_s, t.TowId}});
                QVariantList w;
                while (kursor->Nastepny(w))
                    sklepy.push_back({w[0], TMField::NaInt(w[1]), {w[2], w[3], w[4], w[5], w[6]}});
            }
            static const QString kolumny[5] = {u"NarzCenaZak"_s, u"NarzCenaDet"_s, u"NarzCenaHurt"_s,
                                               u"NarzCenaDod"_s, u"NarzCenaNoc"_s};
            for (const TSklep& s : sklepy) {
                QString zmiany;
                QVariantMap ps{{u"SklepId"_s, s.SklepId}, {u"TowId"_s, t.TowId}};
                // Adds one column to the update under construction and returns the new price. The
                // parameter bears the name of its column, so the text and the values cannot drift
                // apart.
                const auto ustaw = [&](int i) {
                    const Currency nowaCena = przelicz(TMField::NaKwote(s.Ceny[i]));
                    zmiany += u" %1 = :%1,\r\n"_s.arg(kolumny[i]);
                    ps.insert(kolumny[i], FormatujCeneDlaBazy(nowaCena));
                    return nowaCena;
                };
                const bool jestMag = !TMField::CzyNull(s.MagId);
                const int magId = jestMag ? TMField::NaInt(s.MagId) : -1;
                if (d.ZakBruttoSklepy && !TMField::CzyNull(s.Ceny[0]))
                    ustaw(0);
                if (d.SpBruttoSklepy && !TMField::CzyNull(s.Ceny[1])) {
                    const Currency nowaCena = ustaw(1);
                    // Keyed by warehouse, as the documents below are. A shop without a warehouse
                    // has no document to look its price up for, but its row is still updated.
                    if (jestMag)
                        narzucone[magId] = {TMField::NaKwote(s.Ceny[1]), nowaCena};
                } else if (TMField::CzyNull(s.Ceny[1]) && jestMag) {
                    // Zeros are stored on purpose for a shop with no imposed retail price: under
                    // RozneCenyNaSklepy its lines then carry zero, while a warehouse absent from
                    // the map gets the common price.
                    narzucone[magId] = {};
                }
                if (d.SpBruttoSklepy)
                    for (int i = 2; i < 5; ++i)
                        if (!TMField::CzyNull(s.Ceny[i]))
                            ustaw(i);
                // A shop in which no imposed price was recalculated gets no update here; at head
                // office OznaczZmianySklepow still marks its row for the whole batch.
                if (!zmiany.isEmpty())
                    baza.ExecSQLWKolejce(u"update SklepFlagi set\r\n"_s + zmiany +
                                             u" Zmiana = getdate(), ZmianaIstotna = getdate(), "
                                             "ZmianaTylkoCen = getdate()\r\n"
                                             "where SklepId = :SklepId\r\nand   TowId = :TowId\r\n"_s,
                                         ps);
            }
        }

        bool zPartiami = false;
        if (d.Partie) {
            if (!d.Profile)
                d.Profile = WczytajProfilePrtMag(Wykazy);
            zPartiami =
                d.Profile && PodajProfilPrtMagWgIndeksu(*d.Profile, t.ProfilPartii).PartieWOkresieOtwartym;
        }
        for (TDmQORDokument* dok : d.Dokumenty) {
            const int magId = dok->PodajMagId();
            Currency detStara = staraDet, detNowa = nowaDet;
            if (d.RozneCenyNaSklepy)
                if (const auto it = narzucone.find(magId); it != narzucone.end()) {
                    detStara = it->second.Stara;
                    detNowa = it->second.Nowa;
                }
            // Stays zero unless the item's profile keeps goods batches in the open period. Zero
            // tells DopiszPozycjeDokumentow to take the quantity from the stock row.
            Currency ilosc;
            if (zPartiami) {
                TQORListaPrtMag partie(&Wykazy, t.TowId);
                partie.FiltrStatusu = 1;
                partie.FiltrMagazynu = magId;
                partie.Wczytaj(5, true);
                for (int i = 0; i < partie.PodajLiczbe(); ++i)
                    ilosc += partie.PodajPozostalo(i);
            }
            TDmQORPozycjeDok& pozycje = *dok->PodajPozycje();
            const auto linia = [&](int typPoz, int stawka, Currency det, Currency zak) {
                pozycje.DodajPozycje(t.TowId);
                pozycje.UstawTypTowaru(t.TypTowaru);
                pozycje.UstawStawke(stawka);
                pozycje.UstawCeneMag(Currency());
                pozycje.UstawCeneDet(det);
                pozycje.UstawTypPoz(typPoz);
                pozycje.UstawPoziomCenICeneDomyslna(5, zak);
                pozycje.UstawIlosciICeny(zak, ilosc, Currency(), Currency());
            };
            // The pair describes the change: type 4 carries the old rate and old prices, type 1
            // the new ones, both with the same quantity. Every document gets both lines for each
            // changed item, which the shared index Licznik relies on.
            linia(4, stara, detStara, staraZak);
            linia(1, nowa, detNowa, nowaZak);
        }
    } catch (const EQORPrzerwanie&) {
        // A stop by the operator must pass through as it is; wrapped in error 2046 below, it would
        // look like a failure of this goods item.
        throw;
    } catch (const std::exception& blad) {
        throw EQORWDError(2046, &blad, u"[Id = %1] %2"_s.arg(t.TowId).arg(t.Nazwa));
    } catch (...) {
        throw EQORWDError(2046, nullptr, u"[Id = %1] %2"_s.arg(t.TowId).arg(t.Nazwa));
    }
}

// Writes what the batch still has in memory. It runs inside the transaction opened by ZmienStawki,
// so the lines, the markings and the new rates are committed or rolled back together.
void TQORGrupowaZmianaStawkiVAT::ZapiszPartie(TDane& d)
{
    if (d.OznaczSklepy)
        OznaczZmianySklepow(d.Partia);
    DopiszPozycjeDokumentow(d);
    OznaczZmianyKas(d.Partia);
}

void TQORGrupowaZmianaStawkiVAT::OznaczZmianySklepow(const TMacSetOfIntegers& partia)
{
    // The list of ids is never empty here, because ZmienStawki calls ZapiszPartie only when the
    // batch holds goods.
    Wykazy.Baza->ExecSQLWKolejce(u"update SklepFlagi set Zmiana = getdate(), ZmianaIstotna = getdate() "
                                 "where TowId in (\r\n"_s +
                                 FormatujListeLiczb(partia, 1, 16, true) + u")\r\n"_s);
}

void TQORGrupowaZmianaStawkiVAT::OznaczZmianyKas(const TMacSetOfIntegers& partia)
{
    // The condition on ZmianyInne passes over rows that already carry a mark, so they are not
    // written again.
    Wykazy.Baza->ExecSQLWKolejce(
        u"update KasTow set ZmianyInne = 1 where ZmianyInne = 0 and TowId in (\r\n"_s +
        FormatujListeLiczb(partia, 1, 16, true) + u")\r\n"_s);
}

// Writes the lines added since the previous batch, for every document, and then moves Licznik past
// them. A full batch of 100 goods gives 200 lines per document, so the first call writes indexes 0
// to 199 and the next starts at 200.
void TQORGrupowaZmianaStawkiVAT::DopiszPozycjeDokumentow(TDane& d)
{
    TQORBazaDanych& baza = *Wykazy.Baza;
    // The stock is read by the insert itself, so a line has the quantity of the moment it is written; a
    // goods item without a stock row in the warehouse gets no line there.
    static const QString sqlStan =
        u"insert into PozDok (DokId, Kolejnosc, NrPozycji,\r\n TowId, TypPoz, IloscPlus,\r\n"
        " IloscMinus, PoziomCen, Metoda,\r\n CenaDomyslna, CenaPrzedRab, RabatProc,\r\n"
        " CenaPoRab, Wartosc, CenaDet,\r\n CenaMag, Stawka, TypTowaru, IleWZgrzewce)\r\n"
        "select :DokId, :Kolejnosc, :Kolejnosc,\r\n :TowId, :TypPoz, %1,\r\n 0.0, 5, 1,\r\n"
        " :Cena, :Cena, 0.0,\r\n :Cena, 0.0, :CenaDet,\r\n %2, :Stawka, :TypTowaru, 0.0\r\n"
        "from Istw\r\nwhere TowId = :TowId and MagId = :MagId\r\n"_s;
    // The new position is kept aside until the loop ends. Moving d.Licznik inside the loop would
    // make the second document start where the first one finished and lose its lines.
    int licznik = d.Licznik;
    for (TDmQORDokument* dok : d.Dokumenty) {
        TDmQORPozycjeDok& pozycje = *dok->PodajPozycje();
        const int ile = pozycje.PodajLiczbePozycji();
        for (int i = d.Licznik; i < ile; ++i) {
            pozycje.UstawPozycje(i);
            const int typTowaru = pozycje.PodajTypTowaru();
            // Only these types take a quantity from stock; lines of other types are written with
            // zero.
            const bool magazynowy = typTowaru == 0 || typTowaru == 1 || typTowaru == 3;
            const bool iloscPartii = d.Partie && !pozycje.PodajIloscPlus().IsZero();
            QVariantMap p{{u"DokId"_s, dok->PodajId()},
                          {u"Kolejnosc"_s, i},
                          {u"TowId"_s, pozycje.PodajTowId()},
                          {u"TypPoz"_s, pozycje.PodajTypPozSurowy()},
                          {u"Cena"_s, FormatujCeneDlaBazy(pozycje.PodajCenePoRab())},
                          {u"CenaDet"_s, FormatujCeneDlaBazy(pozycje.PodajCeneDet())},
                          {u"Stawka"_s, pozycje.PodajStawke()},
                          {u"TypTowaru"_s, typTowaru},
                          {u"MagId"_s, dok->PodajMagId()}};
            // The quantity is either the StanMag column of the stock row or, when goods batches
            // gave a non-zero sum, that sum as a parameter. The choice goes into the SQL text
            // because a column name cannot be passed as a parameter.
            QString ilosc = u"StanMag"_s;
            if (!magazynowy) {
                ilosc = u"0.0"_s;
            } else if (iloscPartii) {
                ilosc = u":Ilosc"_s;
                p.insert(u"Ilosc"_s, FormatujIloscDlaBazy(pozycje.PodajIloscPlus()));
            }
            QString cenaMag = u"CenaMag"_s;
            if (d.Partie) {
                cenaMag = u":CenaMag"_s;
                const Currency c = pozycje.PodajCeneMag();
                // When working with goods batches, the line's own warehouse price is written, and
                // a zero one is replaced by the price after discount. Otherwise the CenaMag column
                // of the stock row is taken.
                p.insert(u"CenaMag"_s, FormatujCeneDlaBazy(c.IsZero() ? pozycje.PodajCenePoRab() : c));
            }
            baza.ExecSQLWKolejce(sqlStan.arg(ilosc, cenaMag), p);
        }
        licznik = ile;
    }
    d.Licznik = licznik;
}

// Loads each document again from the database, because the quantities were filled in by the
// inserts and the objects in memory do not have them. The sums are then counted from the stored
// lines and the mark in Opcja2 is cleared. With goods batches in use, the document is settled as
// well, unless its settlement is already correct.
void TQORGrupowaZmianaStawkiVAT::PodsumujDokumenty(TDane& d)
{
    (void)d;
    for (int dokId : Dokumenty) {
        auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &Wykazy);
        dok->Wczytaj(dokId);
        dok->PodajPozycje()->PrzeliczSumy();
        dok->UstawRazem(dok->PodajNetto() + dok->PodajPodatek());
        dok->Tryb = 9;
        dok->UstawOpcja2(0);
        dok->Zapisz();
        if (!Wykazy.CzyPracaZPartiami())
            continue;
        auto rozliczenie = TDmQORWDBase::Utworz<TDmQORRozliczanieDokumentu>(nullptr, 3, &Wykazy);
        const int magId = dok->PodajMagId();
        if (rozliczenie->CzyRozliczeniePoprawne(dokId, magId, true, dok->PodajOpcja4(), dok->PodajOpcja1(),
                                                dok->PodajTypDok()))
            continue;
        // The order matters: the changed lines are set, the document is settled from them, and
        // only then are prices corrected by FIFO and the affected documents marked.
        rozliczenie->UstawZmienionePozycje(dokId, nullptr);
        rozliczenie->RozliczDokument(dokId, magId, nullptr, dok->PodajKolejnyWDniu(), dok->PodajDate(), true,
                                     dok->PodajKontrId(), dok->PodajOpcja4(), dok->PodajOpcja1(),
                                     dok->PodajTypDok());
        rozliczenie->KorygujCenyWgFIFO(true, nullptr, dokId, TDateTime::Now());
        rozliczenie->OznaczZmienioneDokumenty();
    }
}

// For a plan or a delivery the goods are reported rate by rate, since there is no single new rate;
// otherwise by the chosen rate and, if the filter was on, by the starting one. It reads
// WykonywanyPlan and StawkiDostawy, so it must be called before Wykonaj drops them.
QString TQORGrupowaZmianaStawkiVAT::PodajRaport(bool zakonczona) const
{
    QString tekst = zakonczona ? gzv::T(u"str_00009"_s, u"Operacja zakończona.\r\n"_s)
                               : gzv::T(u"str_00010"_s, u"Operacja została przerwana!\r\n"_s);
    if (WykonywanyPlan || StawkiDostawy) {
        tekst += u"\r\n"_s;
        for (const auto& [stawka, ile] : ZmienionePoStawkach)
            tekst += u"Zmieniono stawkę na "_s + FormatujStawkeVat(stawka, true) + u" dla tylu towarów: "_s +
                     QString::number(ile) + u".\r\n"_s;
        tekst += u"\r\n"_s;
        for (const auto& [stawka, ile] : PominietePoStawkach)
            tekst += u"Tyle towarów pominięto: "_s + QString::number(ile) + u" bo już miały stawkę "_s +
                     FormatujStawkeVat(stawka, true) + u".\r\n"_s;
        return tekst + u"Naprawiono wpisów HZC: "_s + QString::number(NaprawionoHZC) + u".\r\n"_s;
    }
    tekst += gzv::T(u"str_00011"_s, u"Zmieniono stawkę na "_s) + FormatujStawkeVat(NowaStawka, true) +
             gzv::T(u"str_00012"_s, u" dla tylu towarów: "_s) + QString::number(Zmieniono) + u".\r\n"_s;
    if (FiltrStawkiPocz)
        tekst += gzv::T(u"str_00013"_s, u"Tyle towarów pominięto: "_s) + QString::number(PominietoInna) +
                 gzv::T(u"str_00014"_s, u" bo nie miały stawki "_s) + FormatujStawkeVat(StawkaPocz, true) +
                 u".\r\n"_s;
    tekst += gzv::T(u"str_00013"_s, u"Tyle towarów pominięto: "_s) + QString::number(PominietoTaSama) +
             gzv::T(u"str_00015"_s, u" bo już miały stawkę "_s) + FormatujStawkeVat(NowaStawka, true) +
             u".\r\n"_s;
    tekst += u"Naprawiono wpisów HZC: "_s + QString::number(NaprawionoHZC) + u".\r\n"_s;
    return tekst;
}

// Settles the source of the rates and runs the change. A plan id of zero or more takes precedence
// over delivery rates; with neither, the rate, date and options already set in the object apply.
// The working set has to be ready beforehand, as Analizuj prepares it.
void TQORGrupowaZmianaStawkiVAT::Wykonaj(int planDokId, const TMacIntegerIndex* stawkiDostawy,
                                         TDateTime dataDostawy)
{
    // Zeroed here as well as in Zeruj, so the test of Zmieniono at the end does not see an earlier
    // run's number if ZmienStawki never gets to start.
    PominietoTaSama = PominietoInna = Zmieniono = NaprawionoHZC = 0;
    if (Wykazy.CzySerwisCennikow())
        throw EQORPrzerwanie();
    // The plan and the delivery rates serve this run only, whatever ends it.
    struct TPoWykonaniu {
        TQORGrupowaZmianaStawkiVAT& Z;
        ~TPoWykonaniu()
        {
            Z.StawkiDostawy = nullptr;
            Z.WykonywanyPlan.reset();
        }
    } poWykonaniu{*this};
    // A plan or a delivery of another day changes the rates only when the operator says so.
    const auto potwierdzDate = [&](const QString& naCzym, const QString& wCzym) {
        if (DataDok.Date() == TDateTime::Today())
            return;
        const QString pytanie = u"Uwaga: data na "_s + naCzym + u" nie jest dzisiejsza!\r\n"_s +
                                u"Czy na pewno zmienić teraz stawki na takie jak w "_s + wCzym + u"\r\n"_s +
                                u"i zapisać dokumenty Zmiany stawek VAT z datą "_s +
                                TdtTools::ToString(DataDok, TdtTools::dtfDate) + u"?"_s;
        // Yes and No, the warning icon, No as the default.
        if (TxTools::MsgBox(pytanie, u"Grupowa zmiana stawek VAT"_s, 4 + 48 + 256) != 6)
            throw EQORPrzerwanie();
    };
    if (planDokId >= 0) {
        FiltrStawkiPocz = false;
        WykonywanyPlan = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &Wykazy);
        WykonywanyPlan->Wczytaj(planDokId);
        // Only an active document of type 126 may serve as a plan. The check comes before any of
        // its settings are taken over.
        if (WykonywanyPlan->PodajTypDok() != 126 || !WykonywanyPlan->CzyAktywny())
            throw EQORWDError(2071);
        // A plan brings its own options for keeping gross prices and its own date. A delivery
        // brings just the rates and the date, and the options stay as set in the object.
        ZachowajZakBrutto = WykonywanyPlan->CzyCenyZakBrutto();
        ZachowajSpBrutto = WykonywanyPlan->CzyCenySpBrutto();
        DataDok = WykonywanyPlan->PodajDate().Date();
        potwierdzDate(u"dokumencie"_s, u"tym dokumencie"_s);
    } else if (stawkiDostawy) {
        FiltrStawkiPocz = false;
        StawkiDostawy = stawkiDostawy;
        DataDok = dataDostawy.Date();
        potwierdzDate(u"dostawie"_s, u"dostawie"_s);
    }
    TDmQORListaTowarow::WeryfikujHasloSerwisowe(*Wykazy.Baza);
    const QString tytul = gzv::T(u"str_00006"_s, u"Grupowa zmiana stawki VAT"_s);
    const bool zakonczona = WykonajZRaportem(
        &Wykazy, tytul, [&](TPostep& postep) { ZmienStawki(postep); },
        [&](bool koniec) { return PodajRaport(koniec); });
    // Needed only when some batch was committed. If the run broke off before that, no goods have
    // changed and there is nothing to warn about.
    if (!zakonczona && Zmieniono > 0)
        TxTools::MsgBox(
            gzv::T(u"str_00016"_s,
                   u"Ponieważ operacja została przerwana, informacja w bazie może być niespójna.\r\n"
                   "We wszystkich magazynach utworzono dokumenty Zmiany Stawek VAT\r\n"
                   "zawierające w pozycjach te towary, dla których stawka była zmieniona.\r\n"
                   "Jednak dokumenty nie są podsumowane i zawierają nieprawidłowe ilości.\r\n"
                   "Aby to naprawić, należy uruchomić operację Naprawy Stanów Magazynowych\r\n"
                   "z włączoną opcją naprawy dokumentów Zmiany Stawek VAT.\r\n"_s),
            tytul, 48);
}

// Runs the operation for the goods marked by the operator: analysis, then the window, then the
// change if the window returns true. A failed or fully blocked analysis ends with the interruption
// exception, not with false.
bool OtworzGrupowaZmianeStawkiVAT(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone,
                                  int biezacyTowId)
{
    const QString tytul = gzv::T(u"str_00006"_s, u"Grupowa zmiana stawki VAT"_s);
    if (zaznaczone.GetCount() == 0) {
        TxTools::MsgBox(gzv::T(u"str_00017"_s, u"Nie zaznaczono ani jednego towaru."_s), tytul, 48);
        return false;
    }
    TQORGrupowaZmianaStawkiVAT zmiana(*wykazy, &zaznaczone, biezacyTowId);
    if (!zmiana.Analizuj())
        throw EQORPrzerwanie();
    if (gzv::Okno() && gzv::Okno()(zmiana))
        zmiana.Wykonaj();
    // Does not say that rates were changed: the result is also true when the operator gave up in
    // the window or no window was set.
    return true;
}

// Logs this execution as "changed/lines" and then rebuilds the plan's summary text from the whole
// log. With runs logged as 30/50 and 20/50, the summary begins with 50/50: the sum of changed
// goods, then the largest number of lines, followed by the time of the last run.
void RejestrujWykonaniePlanu(TDmQORWDWykazy& wykazy, int dokId, bool wlasnyRodzaj, int liczbaPozycji,
                             int zmienionych)
{
    wykazy.Baza->RejestrujZmiane(wlasnyRodzaj ? 420 : 421,
                                 QString::number(zmienionych) + u"/"_s + QString::number(liczbaPozycji), 3,
                                 dokId, -1, QString());
    TDateTime ostatni;
    int najwiecej = 0, suma = 0;
    // Exactly one of the two action flags is true, so executions logged under 420 and 421 are
    // summed apart and stored under separate text numbers.
    PodsumujWykonaniaPlanu(wykazy, dokId, wlasnyRodzaj, ostatni, najwiecej, suma, !wlasnyRodzaj);
    ZapiszTekstDokumentu(&wykazy, dokId, wlasnyRodzaj ? 240 : 241,
                         QString::number(suma) + u"/"_s + QString::number(najwiecej) + u"/"_s +
                             TdtTools::ToString(ostatni, TdtTools::dtfCompact),
                         true);
}

// Returns the number of log entries found and gives back the totals through its parameters. These
// are reset first, so with no action chosen or no entries the caller gets zeros and an empty date.
int PodsumujWykonaniaPlanu(TDmQORWDWykazy& wykazy, int dokId, bool akcja420, TDateTime& ostatni,
                           int& najwiecejPozycji, int& sumaZmienionych, bool akcja421)
{
    ostatni = TDateTime();
    najwiecejPozycji = sumaZmienionych = 0;
    QStringList akcje;
    if (akcja420)
        akcje << u"420"_s;
    if (akcja421)
        akcje << u"421"_s;
    if (akcje.isEmpty())
        return 0;
    // This system's change log keeps no rows of the shops, so every row found is the database's own.
    const auto kursor = wykazy.Baza->GetPolaczenie().Otworz(u"select Czas, Tekst from Zmiana\r\n"
                                                            "where Akcja in ("_s +
                                                                akcje.join(u", "_s) +
                                                                u")\r\n"
                                                                "and   Tabela = 3\r\n"
                                                                "and   TabId is not null\r\n"
                                                                "and   TabId = :DokId\r\n"
                                                                "order by Czas asc\r\n"_s,
                                                            {{u"DokId"_s, dokId}});
    int wierszy = 0;
    QVariantList w;
    while (kursor->Nastepny(w)) {
        ++wierszy;
        const QStringList pola = TMField::NaTekst(w[1]).split(u'/');
        // A part that is absent or not a number reads as 0: an entry without a slash has no line
        // count, and an unreadable one still counts as an execution but adds nothing. For "12/40"
        // the sum grows by 12 and the maximum is compared with 40.
        const int zmienionych = pola.value(0).trimmed().toInt();
        if (zmienionych > 0)
            sumaZmienionych += zmienionych;
        najwiecejPozycji = std::max(najwiecejPozycji, pola.value(1).trimmed().toInt());
        if (const TDateTime czas = TMField::NaDateTime(w[0]); czas.Value() > ostatni.Value())
            ostatni = czas;
    }
    return wierszy;
}
