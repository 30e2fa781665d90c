// The price lines and weekly cycles of a schedule entry: lazy loading, order numbers, gross prices under a
// changed VAT rate, regular prices, the VAT repair, and the cycles' arithmetic, order and saving.

#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "goods/QORTowStareCeny.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORHarmCykl.h"
#include "tests/pricing/HarmWpisTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LinieICykleWpisuTest_detail
{
// Adds nothing to the base; a type of its own lets the line tests form a separate suite from the
// cycle tests.
class LinieWpisu : public HarmWpisTest
{
};

class CykleWpisu : public HarmWpisTest
{
};

Currency C(double x)
{
    return Currency::FromDouble(x);
}
} // namespace LinieICykleWpisuTest_detail

using namespace LinieICykleWpisuTest_detail;

TRELVO_NA_OBU_SILNIKACH(LinieWpisu);
TRELVO_NA_OBU_SILNIKACH(CykleWpisu);

// Saves an entry with two lines, reads it into a second object and looks at the statements sent,
// to show that opening leaves lines and cycles unread until something needs them.
TEST_P(LinieWpisu, OtwarcieCzytaTylkoNaglowekISklepy)
{
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    auto w = Wpis();
    w->DodajTowar(a, -1);
    w->DodajTowar(b, -1);
    const int id = w->Zapisz();
    auto odczyt = Wpis();
    odczyt->Wczytaj(id);
    // Only the tail of the recorded statements is examined, so that it covers the opening and not
    // all of the preparation.
    for (const QString& p : Baza().GetPolaczenie().GetOstatniePolecenia().mid(12))
        EXPECT_FALSE(p.contains(u"HarmCeny where"_s) || p.contains(u"HarmCykl"_s)) << p.toStdString();
    EXPECT_FALSE(odczyt->CzyCenyWczytane());
    // Lines never loaded are not rewritten by a save.
    odczyt->UstawNazwe(u"Inna"_s);
    odczyt->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from HarmCeny where HarmId = :Id"_s, {{u"Id"_s, id}}), 2);
    // The count needs the lines, so asking for it is enough to load them, and the flag turns true.
    EXPECT_EQ(odczyt->PodajIloscTowarow(), 2);
    EXPECT_TRUE(odczyt->CzyCenyWczytane());
}

// Follows the lines of one entry from adding through saving, reloading and price changes to a
// second save, then copies another entry that was never saved.
TEST_P(LinieWpisu, KolejnoscIZmianyCen)
{
    const int a = Towar(u"A"_s, 2300, 10), b = Towar(u"B"_s), c = Towar(u"C"_s);
    // The text is split at semicolons. A K without a number is passed over, letter case does not
    // matter and the first usable number wins, hence 4 and not 9.
    EXPECT_EQ(TDmQORHarmWpis::OdczytajKolejnosc(u"x;K;k4;K9"_s), 4);
    // A negative number does not count as an order, and -1 stands for none found.
    EXPECT_EQ(TDmQORHarmWpis::OdczytajKolejnosc(u"K-2"_s), -1);
    auto w = Wpis();
    ASSERT_TRUE(w->DodajTowar(a, 7));
    EXPECT_FALSE(w->DodajTowar(a, 1));
    EXPECT_TRUE(w->DodajTowar(b, -1));
    // An order of -1 asks for the next free one, here 7 + 1 = 8.
    EXPECT_EQ(w->PodajKolejnosc(1), 8);
    w->DodajTowar(c, 3);
    // Adding a line at 3 does not lower the highest order, so the next appended line would still
    // follow 8.
    EXPECT_EQ(w->MaxKolejnosc, 8);
    Currency cena;
    ASSERT_TRUE(w->PodajCene(a, 1, cena));
    EXPECT_EQ(cena, C(10));
    EXPECT_TRUE(w->PodajCene(a, 2, cena));
    EXPECT_EQ(cena, C(9));
    // A line holds no price at level 5, though PodajCenePierwotna does answer for that level.
    EXPECT_FALSE(w->PodajCene(a, 5, cena));
    const int id = w->Zapisz();

    // Reading into the same object replaces its state and clears the change flags, which the
    // checks below rely on.
    w->Wczytaj(id);
    ASSERT_EQ(w->PodajIloscTowarow(), 3);
    EXPECT_FALSE(w->CenyZmienione);
    // A change in the fifth decimal is no change.
    EXPECT_TRUE(w->UstawCene(a, 1, Currency::FromRaw(C(10).Raw()) + Currency::FromDouble(0.00004)));
    // UstawCene returned true because the line exists, not because the price moved: 10.00004
    // equals 10 to four decimals, so nothing is marked as changed.
    EXPECT_FALSE(w->CenyZmienione);
    EXPECT_FALSE(w->CzySaZmiany());
    // No line has this goods id, so the call returns false.
    EXPECT_FALSE(w->UstawCene(999, 1, C(1)));
    EXPECT_TRUE(w->UstawCene(a, 1, C(12.5)));
    EXPECT_TRUE(w->CzySaZmiany());
    // A price beyond what can be stored is refused and the line keeps its price.
    try {
        w->UstawCene(a, 2, LimitZapisu + C(1));
        // Reached only if the call did not throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2006);
    }
    ASSERT_TRUE(w->PodajCene(a, 2, cena));
    EXPECT_EQ(cena, C(9));
    // A goods item removed from Towar drops from the saved lines; a removed line is not written.
    Baza().ExecSQL(u"delete from Towar where TowId = :T"_s, {{u"T"_s, b}});
    EXPECT_TRUE(w->UsunTowar(c));
    EXPECT_FALSE(w->CzyJestTowar(c));
    w->Zapisz();
    auto q =
        Otworz(u"select TowId, CenaDet, Inne, Stawka from HarmCeny where HarmId = :Id"_s, {{u"Id"_s, id}});
    // Of three lines one is left: b lost its row in Towar and c was removed from the entry.
    ASSERT_EQ(q->GetCount(), 1);
    EXPECT_EQ(q->FieldByName(u"TowId"_s).GetAsInteger(), a);
    EXPECT_EQ(q->FieldByName(u"CenaDet"_s).GetAsCurrency(), C(12.5));
    // The order is stored as text in Inne, in the form that OdczytajKolejnosc reads back.
    EXPECT_EQ(q->FieldByName(u"Inne"_s).GetAsString(), u"K7"_s);
    EXPECT_EQ(q->FieldByName(u"Stawka"_s).GetAsInteger(), 2300);

    // A copy numbers its lines anew in goods id order and takes no name.
    Baza().ExecSQL(u"update HarmCeny set Inne = 'K5' where HarmId = :Id"_s, {{u"Id"_s, id}});
    auto zrodlo = Wpis();
    zrodlo->UstawNazwe(u"Źródło"_s);
    for (const auto& [tow, k] : {std::pair{c, 5}, {a, 1}, {Towar(u"D"_s), 3}})
        zrodlo->DodajTowar(tow, k);
    auto kopia = Wpis();
    kopia->KopiujZ(zrodlo.get());
    ASSERT_EQ(kopia->PodajIloscTowarow(), 3);
    // The orders 5, 1 and 3 of the source become 0, 1 and 2, each equal to the line's index.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kopia->PodajTowId(i), zrodlo->PodajTowId(i));
        EXPECT_EQ(kopia->PodajKolejnosc(i), i);
    }
    EXPECT_EQ(kopia->PodajNazwe(), QString());
}

// An entry kept in gross prices holds the gross amount when the goods' rate has changed since the
// save, while one kept in net prices holds the net amount.
TEST_P(LinieWpisu, CenyBruttoPoZmianieStawki)
{
    const int a = Towar(u"A"_s, 800);
    for (const bool brutto : {true, false}) {
        auto w = Wpis();
        w->UstawCenyBrutto(brutto);
        w->DodajTowar(a, -1);
        const int id = w->Zapisz();
        // Writes the old rate straight into the table, as if the line had been saved at 23 %
        // before the goods went to 8 %.
        Baza().ExecSQL(u"update HarmCeny set CenaDet = 10, CenaHurt = 0, Stawka = 2300 where HarmId = :Id"_s,
                       {{u"Id"_s, id}});
        w->Wczytaj(id);
        Currency cena;
        w->PodajCene(a, 1, cena);
        // The stored 10 net at 23 % is 12.30 gross, and 12.30 / 1.08 = 11.3889 net at the new
        // rate.
        EXPECT_EQ(cena, brutto ? C(11.3889) : C(10));
        w->PodajCene(a, 2, cena);
        EXPECT_EQ(cena, C(0));
        // The conversion on loading is not an edit, so the entry does not count as changed.
        EXPECT_FALSE(w->CenyZmienione);
    }
}

// The regular price is looked up in several places. Each step below adds a source that takes
// precedence over the earlier ones: the goods' own price, the price from before a promotion, the
// price of the single shop.
TEST_P(LinieWpisu, CenyPierwotne)
{
    Wykazy(true);
    Sklep(5);
    const int a = Towar(u"A"_s, 2300, 10, 6);
    auto w = Wpis();
    w->DodajTowar(a, -1);
    TMacSetOfIntegers jeden;
    jeden.Add(5);
    w->UstawSklepy(jeden);
    const int id = w->Zapisz();
    Currency cena;
    int stawka = 0;
    // Levels outside the valid range give a zero price and the rate -1 instead of an error.
    for (const int poziom : {0, 6}) {
        w->PodajCenePierwotna(a, poziom, cena, stawka);
        EXPECT_EQ(cena, C(0));
        EXPECT_EQ(stawka, -1);
    }
    w->PodajCenePierwotna(a, 1, cena, stawka);
    EXPECT_EQ(cena, C(10));
    EXPECT_EQ(stawka, 2300);
    // Level 5 is the purchase price, set to 6 when the goods item was created.
    w->PodajCenePierwotna(a, 5, cena, stawka);
    EXPECT_EQ(cena, C(6));
    // A promotion in force keeps the prices from before it in the goods' notes.
    TQORTowStareCeny stare;
    stare.HarmId = 3;
    stare.CenaDet = C(14);
    stare.CenaHurt = C(13);
    stare.Zapisz(FWykazy.get(), a, false);
    w->PodajCenePierwotna(a, 1, cena, stawka);
    EXPECT_EQ(cena, C(14));
    w->PodajCenePierwotna(a, 2, cena, stawka);
    EXPECT_EQ(cena, C(13));
    // The single shop's prices of a head office's entry come first, where the text holds them.
    Baza().ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1023, :T, '5', '1;9.5;;8')"_s,
                   {{u"T"_s, a}});
    w->Wczytaj(id);
    w->PodajCenePierwotna(a, 1, cena, stawka);
    EXPECT_EQ(cena, C(9.5));
    // The shop's text has an empty field for this level, so the lookup falls back to 13 from the
    // goods' notes.
    w->PodajCenePierwotna(a, 2, cena, stawka);
    EXPECT_EQ(cena, C(13));
    EXPECT_TRUE(w->PodajCeneSklepu(a, 4, cena));
    EXPECT_EQ(cena, C(8));
}

// The repair brings the rates stored in the lines back to the goods' current ones and, for gross
// entries, recalculates the net prices so that the gross ones stay.
TEST_P(LinieWpisu, NaprawaStawekVat)
{
    const int a = Towar(u"A"_s, 0), b = Towar(u"B"_s, 800);
    auto w = Wpis();
    w->UstawCenyBrutto(true);
    w->DodajTowar(a, -1);
    w->DodajTowar(b, -1);
    const int id = w->Zapisz();
    auto netto = Wpis();
    netto->UstawCenyBrutto(false);
    netto->DodajTowar(b, -1);
    const int idNetto = netto->Zapisz();
    TMacSetOfIntegers wpisy;
    EXPECT_EQ(TDmQORHarmWpis::ZnajdzWpisyDoNaprawy(FWykazy.get(), wpisy, -1), 0);
    Baza().ExecSQL(u"update HarmCeny set Stawka = -1, CenaDet = 10 where TowId = :T"_s, {{u"T"_s, a}});
    Baza().ExecSQL(u"update HarmCeny set Stawka = 2300, CenaDet = 10 where TowId = :T"_s, {{u"T"_s, b}});
    // Goods item b now has a wrong rate in both entries, but only the gross one is reported.
    EXPECT_EQ(TDmQORHarmWpis::ZnajdzWpisyDoNaprawy(FWykazy.get(), wpisy, -1), 1);
    EXPECT_EQ(wpisy.GetValues(0), id);

    netto->Wczytaj(idNetto);
    EXPECT_FALSE(netto->NaprawStawkiVat(-1));
    w->Wczytaj(id);
    // A goods id limits the repair to that item's line; -1 takes every line.
    ASSERT_TRUE(w->NaprawStawkiVat(a));
    // Exempt to 0 % rewrites only the rate.
    auto q = Otworz(u"select TowId, CenaDet, Stawka from HarmCeny where HarmId = :Id order by TowId"_s,
                    {{u"Id"_s, id}});
    EXPECT_EQ(q->FieldByName(u"Stawka"_s).GetAsInteger(), 0);
    EXPECT_EQ(q->FieldByName(u"CenaDet"_s).GetAsCurrency(), C(10));
    // The repair also leaves a change record naming the entry and the goods item.
    EXPECT_EQ(ZmianyTabeli(16).last(), u"341:%1:TowId = %2"_s.arg(id).arg(a));
    ASSERT_TRUE(w->NaprawStawkiVat(-1));
    q = Otworz(u"select CenaDet, Stawka from HarmCeny where HarmId = :Id and TowId = :T"_s,
               {{u"Id"_s, id}, {u"T"_s, b}});
    EXPECT_EQ(q->FieldByName(u"Stawka"_s).GetAsInteger(), 800);
    // Again 10 * 1.23 / 1.08, so the gross price of 12.30 is kept.
    EXPECT_EQ(q->FieldByName(u"CenaDet"_s).GetAsCurrency(), C(11.3889));
    // With all rates in agreement there is nothing left to do, and the call returns false.
    EXPECT_FALSE(w->NaprawStawkiVat(-1));

    // A repaired price beyond what can be stored is refused and the whole repair goes back.
    Baza().ExecSQL(u"update HarmCeny set Stawka = 2300, CenaDet = :C, CenaHurt = 10 where TowId = :T"_s,
                   {{u"C"_s, QVariant::fromValue(LimitZapisu)}, {u"T"_s, b}});
    // The table was changed directly, so the entry is read again before the repair.
    w->Wczytaj(id);
    try {
        w->NaprawStawkiVat(-1);
        ADD_FAILURE() << "no error";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2006);
    }
    q = Otworz(u"select CenaDet, CenaHurt, Stawka from HarmCeny where HarmId = :Id and TowId = :T"_s,
               {{u"Id"_s, id}, {u"T"_s, b}});
    EXPECT_EQ(q->FieldByName(u"Stawka"_s).GetAsInteger(), 2300);
    EXPECT_EQ(q->FieldByName(u"CenaDet"_s).GetAsCurrency(), LimitZapisu);
    // The wholesale price alone would have been repairable, to 11.3889. Finding 10 shows that no
    // part of the line was written.
    EXPECT_EQ(q->FieldByName(u"CenaHurt"_s).GetAsCurrency(), C(10));
}

TEST_P(LinieWpisu, UzupelnianieStawekPartiami)
{
    const int a = Towar(u"A"_s, 500), b = Towar(u"B"_s, 800);
    auto w = Wpis();
    w->DodajTowar(a, -1);
    w->DodajTowar(b, -1);
    const int id = w->Zapisz();
    // Batches of exactly 255: 510 ids take two statements, 511 and 600 take three.
    for (const auto& [ile, polecen] : {std::pair{510, 2}, {511, 3}, {600, 3}}) {
        // Names the set size in a failure message, since the three passes share the same checks.
        SCOPED_TRACE(ile);
        TMacSetOfIntegers towary;
        // Fills the set with ids counted from 1 but leaves out b, whose rate must then stay empty.
        for (int i = 1; towary.GetCount() < ile; ++i)
            if (i != b)
                towary.Add(i);
        // Empties the rates before each pass, so that a result of the previous one cannot satisfy
        // the checks.
        Baza().ExecSQL(u"update HarmCeny set Stawka = null where HarmId = :Id"_s, {{u"Id"_s, id}});
        const qint64 przed = Polecenia();
        TDmQORHarmWpis::UzupelnijStawkiVat(FWykazy.get(), &towary);
        // Skips the recorded statements older than the call and keeps those it issued. This relies
        // on the list holding 20 and on the call sending no more than that.
        const QStringList ostatnie =
            Baza().GetPolaczenie().GetOstatniePolecenia().mid(20 - int(Polecenia() - przed));
        EXPECT_EQ(std::count_if(
                      ostatnie.begin(), ostatnie.end(),
                      [](const QString& p) { return p.contains(u"update HarmCeny set Stawka = (select"_s); }),
                  polecen);
        EXPECT_EQ(Liczba(u"select Stawka from HarmCeny where TowId = :T"_s, {{u"T"_s, a}}), 500);
        EXPECT_TRUE(Wartosc(u"select Stawka from HarmCeny where TowId = :T"_s, {{u"T"_s, b}}).isNull());
    }
    TMacSetOfIntegers pusty;
    const qint64 poPierwszym = Polecenia();
    TDmQORHarmWpis::UzupelnijStawkiVat(FWykazy.get(), &pusty);
    // An empty set sends no statement at all.
    EXPECT_EQ(Polecenia(), poPierwszym);
}

TEST(CykleTygodnia, RozkladITeksty)
{
    int d, g, m;
    // Minutes count from Monday 00:00 and days from 1: 2000 = 1440 + 560, so day 2 at 9:20.
    TDmQORHarmWpis::RozlozMinuteTygodnia(2000, d, g, m);
    EXPECT_EQ((std::array{d, g, m}), (std::array{2, 9, 20}));
    EXPECT_EQ(TDmQORHarmWpis::PodajTekstMinutyTygodnia(2000, false), u"WT 09:20"_s);
    // The last minute of the week, 7 * 1440 - 1.
    EXPECT_EQ(TDmQORHarmWpis::PodajTekstMinutyTygodnia(10079, true), u"Niedziela 23:59"_s);
    // Each part is brought into its range, giving day 1 at 23:59, which is 23 * 60 + 59 = 1439.
    EXPECT_EQ(TDmQORHarmWpis::ZlozMinuteTygodnia(0, 25, 75), 1439);
    EXPECT_EQ(TDmQORHarmWpis::PodajTekstDnia(8, false), QString());

    using L = TDmQORHarmWpis::TListaCykli;
    auto lista = [](std::initializer_list<std::pair<int, int>> cykle) {
        L l;
        for (auto [od, do_] : cykle)
            l.push_back(std::make_unique<TQORHarmCykl>(od, do_));
        return l;
    };
    auto opis = [](const L& l) {
        QStringList t;
        for (const auto& c : l)
            t << u"%1-%2"_s.arg(c->PodajOd()).arg(c->PodajDo());
        return t.join(u' ');
    };
    const struct {
        std::initializer_list<std::pair<int, int>> Przed;
        const char* Po;
    } porzadki[] = {
        {{{700, 1000}, {600, 900}}, "600-699 700-1000"},
        {{{700, 800}, {700, 900}}, "700-900"},
        {{{300, 400}, {9000, 500}}, "300-400 9000-299"},
        {{{0, 400}, {9000, 500}}, "0-400 9000-10079"},
    };
    // Slots are sorted by start, and one that runs into the next ends a minute before it. Equal
    // starts merge into the longer slot. A slot crossing the week's end is cut by the first slot
    // of the week: 9000-500 ends at 299 before a start at 300, and at 10079 before a start at 0.
    for (const auto& p : porzadki) {
        L l = lista(p.Przed);
        TDmQORHarmWpis::UporzadkujCykle(l, -1);
        EXPECT_EQ(opis(l), QString::fromLatin1(p.Po));
    }
    // Slots that share a minute collide, also over the end of the week.
    L l = lista({{9960, 120}});
    int od = 60, do_ = 180;
    // The slot from 9960 runs past Sunday midnight up to minute 120, so it meets 60-180.
    EXPECT_FALSE(TDmQORHarmWpis::CzyCyklWolny(l, od, do_, -1, true));
    l = lista({{0, 600}});
    od = 600, do_ = 700;
    // Both ends belong to a slot, so 600 is taken and 601 is the first free start.
    EXPECT_FALSE(TDmQORHarmWpis::CzyCyklWolny(l, od, do_, -1, true));
    od = 601;
    EXPECT_TRUE(TDmQORHarmWpis::CzyCyklWolny(l, od, do_, -1, true));
}

TEST_P(CykleWpisu, ZapisTylkoZmienionychCykli)
{
    auto w = Wpis();
    w->UstawTyp(5);
    EXPECT_TRUE(w->DodajCykl(9960, 120));
    EXPECT_FALSE(w->DodajCykl(60, 180));
    EXPECT_TRUE(w->DodajCykl(600, 900));
    EXPECT_TRUE(w->DodajCykl(2000, 2000));
    const int id = w->Zapisz();
    // The slot 2000-2000 has no length, yet it is accepted and stored as a third row.
    EXPECT_EQ(Liczba(u"select count(*) from HarmCykl where HarmId = :Id"_s, {{u"Id"_s, id}}), 3);

    // An empty stored slot and one without an end are dropped on loading.
    Baza().ExecSQL(u"insert into HarmCykl (HarmId, OdDnia, OdGodz, OdMin) values (:Id, 3, 1, 0)"_s,
                   {{u"Id"_s, id}});
    w->Wczytaj(id);
    // Of four stored rows two remain, now ordered by start: 600-900, then 9960-120.
    ASSERT_EQ(w->PodajIloscCykli(), 2);
    EXPECT_EQ(w->PodajPoczatekCyklu(0), 600);
    EXPECT_EQ(w->PodajKoniecCyklu(1), 120);
    int indeks = 5;
    // No slot has index 5; the call still returns true, and the cycles are not marked as changed.
    EXPECT_TRUE(w->ZmienCykl(indeks, 0, 10));
    EXPECT_FALSE(w->CzyZmienioneCykle());
    // Once the stored rows are what loading keeps, a save leaves them alone.
    Baza().ExecSQL(u"delete from HarmCykl where DoDnia is null or (OdDnia = DoDnia and OdGodz = DoGodz)"_s);
    w->Wczytaj(id);
    // Loads the cycles before the save. Otherwise their absence from memory alone could explain
    // why no row is written.
    w->WczytajCykle();
    const qint64 przed = Polecenia();
    w->Zapisz();
    const QStringList ostatnie =
        Baza().GetPolaczenie().GetOstatniePolecenia().mid(20 - int(Polecenia() - przed));
    // Neither an insert nor a delete may touch the cycle rows when they already match.
    EXPECT_EQ(std::count_if(ostatnie.begin(), ostatnie.end(),
                            [](const QString& p) {
                                return p.contains(u"into HarmCykl"_s) ||
                                       p.contains(u"delete from HarmCykl"_s);
                            }),
              0)
        << ostatnie.join(u'\n').toStdString();

    // Kind 4 keeps moments only; turned into a one-off change it loses its cycles.
    w->UstawTyp(4);
    w->Zapisz();
    auto q = Otworz(u"select count(*) as N from HarmCykl where HarmId = :Id and DoDnia is null"_s,
                    {{u"Id"_s, id}});
    // Both slots stay as rows, but with their starts only.
    EXPECT_EQ(q->FieldByName(u"N"_s).GetAsInteger(), 2);
    w->Wczytaj(id);
    // A moment at 600 exists already, so it is refused; 601 is free, and the end of 0 does not
    // matter for this kind.
    EXPECT_FALSE(w->DodajCykl(600, 600));
    EXPECT_TRUE(w->DodajCykl(601, 0));
    w->UstawTyp(0);
    w->Zapisz();
    EXPECT_EQ(Liczba(u"select count(*) from HarmCykl where HarmId = :Id"_s, {{u"Id"_s, id}}), 0);
    // The save clears the cycles in the object as well as in the table.
    EXPECT_EQ(w->PodajIloscCykli(), 0);
}
