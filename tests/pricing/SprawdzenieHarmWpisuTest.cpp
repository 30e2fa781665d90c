// The schedule entry window's check before saving, driven through "OK" offscreen: each step's refusal or
// question in its order, a stop writing nothing and keeping the corrections made before it, the past start
// moved to the next minute, the price lines of each direction completed or dropped, deleted goods and shops.

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/PrzeszlyPoczatekHZC.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "pricing/ui/FmQORPowtorzonePromocje.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SprawdzenieHarmWpisuTest_detail
{

// The function changes the start it is given and returns whether it did. A start before the
// current minute becomes the next full minute, but never passes 23:59 of the current day.
TEST(PrzeszlyPoczatekHZC, PrzesuwaDoNastepnejMinuty)
{
    const TDateTime dzis = TDateTime::EncodeDate(2026, 3, 10);
    // Value() gives the time as a fraction of a day, so adding it to a midnight date gives that
    // day at h:m:s.
    auto chwila = [](TDateTime dzien, int h, int m, int s = 0) {
        return dzien + TDateTime::EncodeTime(h, m, s).Value();
    };
    // Each row gives a start, the current time, whether the start moves, and the result. At
    // 15:20:40 a start of 14:59 becomes 15:21, and at 15:59 the hour carries to 16:00. At 23:59:30
    // the next minute would fall on the next day, so the start stops at 23:59, half a minute
    // before now. In the fourth row the old 18:00 is dropped with its date: the result is built
    // from the current time alone.
    struct {
        TDateTime Poczatek, Teraz;
        bool Przesuniety;
        TDateTime Wynik;
    } przypadki[] = {
        {chwila(dzis, 14, 59), chwila(dzis, 15, 20, 40), true, chwila(dzis, 15, 21)},
        {chwila(dzis, 14, 59), chwila(dzis, 15, 59), true, chwila(dzis, 16, 0)},
        {chwila(dzis - 1, 10, 0), chwila(dzis, 23, 59, 30), true, chwila(dzis, 23, 59)},
        {chwila(dzis - 3, 18, 0), chwila(dzis, 8, 5), true, chwila(dzis, 8, 6)},
        // The current minute, a later one or a later day stay.
        {chwila(dzis, 15, 20), chwila(dzis, 15, 20, 50), false, chwila(dzis, 15, 20)},
        {chwila(dzis, 15, 21), chwila(dzis, 15, 20), false, chwila(dzis, 15, 21)},
        {chwila(dzis + 1, 0, 0), chwila(dzis, 23, 59), false, chwila(dzis + 1, 0, 0)},
    };
    for (const auto& p : przypadki) {
        // A copy, because the call overwrites its argument and the row's own start is still needed
        // for the failure text.
        TDateTime poczatek = p.Poczatek;
        EXPECT_EQ(PrzesunPrzeszlyPoczatek(poczatek, p.Teraz), p.Przesuniety)
            << p.Poczatek.ToQDateTime().toString().toStdString();
        // Compared as calendar times: a day plus a time is a sum of fractions, and two ways of
        // reaching 15:21 may differ in their last bits.
        EXPECT_EQ(poczatek.ToQDateTime(), p.Wynik.ToQDateTime());
    }
}

// Message boxes never open here. A handler notes each one and answers from a queue, so a test
// compares the whole series of titles and flags with the one it expects.
class SprawdzenieWpisu : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        // A skip in the base SetUp returns only from that method, so without this check the rest
        // would run on a fixture that was not set up.
        if (IsSkipped())
            return;
        // The handler captures this fixture, so the previous one is kept and put back in TearDown,
        // before the fixture is destroyed.
        Poprzednia =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                // The flags are kept beside the title because one title can serve both a refusal
                // and a question: "Brak nazwy" comes with 48 for a cyclic entry and with 292 for a
                // single one.
                Komunikaty << u"%1 [%2]"_s.arg(tytul).arg(flagi);
                Teksty << tekst;
                // An unexpected question gets No instead of a call to takeFirst on an empty list,
                // and it still shows in Komunikaty.
                return Odpowiedzi.isEmpty() ? int(TxTools::idNo) : Odpowiedzi.takeFirst();
            });
        // Tomorrow at 10:00 lies ahead at whatever hour the tests run, so entries starting then do
        // not meet the past start step.
        Jutro = TDateTime::Today() + 1 + TDateTime::EncodeTime(10, 0, 0).Value();
    }
    void TearDown() override
    {
        TxTools::UstawObslugeMsgBox(Poprzednia);
        HarmWpisTest::TearDown();
    }
    // The window gets a bare pointer to the entry, so the entry must outlive it. The tests declare
    // the entry first, which destroys the window first.
    std::unique_ptr<TFmQORFormularzHarmWpisu> Okno(TDmQORHarmWpis& wpis)
    {
        auto okno = std::make_unique<TFmQORFormularzHarmWpisu>(nullptr, &wpis);
        okno->PytajOZapis = false;
        okno->DostosujWszystkieKontrolki();
        return okno;
    }
    TDmQORWDBase::TModul<TDmQORHarmWpis> Nowy(int typ, const QString& nazwa, TDateTime od, TDateTime do_)
    {
        auto w = Wpis();
        w->UstawTyp(typ);
        w->UstawNazwe(nazwa);
        w->UstawWaznyOd(od);
        w->UstawWaznyDo(do_);
        return w;
    }
    // "OK" as the user presses it, with the answers given in turn (No once they run out); true when saved.
    bool Zapisz(TFmQORFormularzHarmWpisu& okno, QList<int> odpowiedzi = {})
    {
        // Answers left from an earlier press are replaced and both logs emptied, so expectations
        // after a call concern that press alone.
        Odpowiedzi = std::move(odpowiedzi);
        Komunikaty.clear();
        Teksty.clear();
        // A stop that leaves the handler as an exception counts as not saved. Its text is lost, so
        // the tests also compare Komunikaty to tell the expected stop from another failure.
        try {
            okno.ObsluzPrzycisk(&okno.PodajStatBar()->ButtonByName(u"OK"_s), true, true);
        } catch (const std::exception&) {
            return false;
        }
        return okno.Zapisano;
    }
    int Wpisy() { return Liczba(u"select count(*) from HarmWpis"_s); }

    TxTools::TObslugaMsgBox Poprzednia;
    QStringList Komunikaty, Teksty;
    QList<int> Odpowiedzi;
    TDateTime Jutro;
};

TEST_P(SprawdzenieWpisu, KrokiWKolejnosciIZatrzymanieBezZapisu)
{
    const int towar = Towar(u"Kawa"_s);
    const int tak = TxTools::idYes, nie = TxTools::idNo;
    // Each case changes one sound entry and lists the answers given, the exact messages and
    // whether anything is written. An empty message list means that the check must pass without a
    // word.
    struct {
        const char* Opis;
        std::function<void(TDmQORHarmWpis&)> Przygotuj;
        QList<int> Odpowiedzi;
        QStringList Komunikaty;
        bool Zapisany;
    } przypadki[] = {
        {"cykliczny bez nazwy",
         [](TDmQORHarmWpis& w) { w.UstawTyp(4), w.UstawNazwe(QString()); },
         {},
         {u"Brak nazwy [48]"_s},
         false},
        {"bez nazwy, nie",
         [](TDmQORHarmWpis& w) { w.UstawNazwe(u"  "_s); },
         {nie},
         {u"Brak nazwy [292]"_s},
         false},
        {"bez nazwy, tak",
         [](TDmQORHarmWpis& w) { w.UstawNazwe(QString()); },
         {tak},
         {u"Brak nazwy [292]"_s},
         true},
        {"koniec promocji przed poczatkiem",
         [this](TDmQORHarmWpis& w) {
             // Half a day before the start is 22:00 today. Type 1 is refused for this, while the
             // type 0 case below, with its end a full day before the start, is saved.
             w.UstawTyp(1);
             w.UstawWaznyDo(Jutro - 0.5);
         },
         {},
         {u"Nieprawidłowa data / czas [48]"_s},
         false},
        {"koniec rowny poczatkowi",
         [this](TDmQORHarmWpis& w) { w.UstawTyp(1), w.UstawWaznyDo(Jutro); },
         {},
         {},
         true},
        {"jednorazowa zmiana z koncem przed poczatkiem",
         [this](TDmQORHarmWpis& w) { w.UstawWaznyDo(Jutro - 1); },
         {},
         {},
         true},
        {"brak cykli, tak", [](TDmQORHarmWpis& w) { w.UstawTyp(4); }, {tak}, {u"Brak cykli [308]"_s}, true},
        {"brak cykli, nie", [](TDmQORHarmWpis& w) { w.UstawTyp(5); }, {nie}, {u"Brak cykli [308]"_s}, false},
        {"pusty cykl promocji",
         [](TDmQORHarmWpis& w) {
             // A cycle starting and ending at 600 has no length. It stops type 5 but not type 4,
             // and because a cycle exists, the question about missing cycles is not asked either.
             w.UstawTyp(5);
             w.DodajCykl(600, 600);
         },
         {},
         {u"Cykle o zerowym czasie trwania [48]"_s},
         false},
        {"pusty cykl zmiany",
         [](TDmQORHarmWpis& w) {
             w.UstawTyp(4);
             w.DodajCykl(600, 600);
         },
         {},
         {},
         true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The price lines go before the entries they point to. Both tables must be empty, or the
        // count below would include what an earlier case saved.
        Baza().ExecSQL(u"delete from HarmCeny"_s);
        Baza().ExecSQL(u"delete from HarmWpis"_s);
        // The starting entry has a name, a future start, a later end and, from the next line, one
        // goods item, so a message can come only from what the case changes.
        auto wpis = Nowy(0, u"Wpis"_s, Jutro, Jutro + 2);
        wpis->DodajTowar(towar, -1);
        p.Przygotuj(*wpis);
        auto okno = Okno(*wpis);
        EXPECT_EQ(Zapisz(*okno, p.Odpowiedzi), p.Zapisany);
        EXPECT_EQ(Komunikaty, p.Komunikaty);
        EXPECT_EQ(Wpisy() > 0, p.Zapisany);
    }
}

TEST_P(SprawdzenieWpisu, PrzeszlyPoczatekIBrakZmianCen)
{
    const int towar = Towar(u"Kawa"_s);
    const TDateTime wczoraj = TDateTime::Now() - 1;
    auto wpis = Nowy(1, u"Promocja"_s, wczoraj, TDateTime::Now() + 3);
    wpis->DodajTowar(towar, -1);
    auto okno = Okno(*wpis);
    EXPECT_FALSE(Zapisz(*okno, {TxTools::idNo}));
    EXPECT_EQ(Komunikaty, QStringList{u"Uwaga na czas zmiany [292]"_s});
    EXPECT_TRUE(Teksty[0].startsWith(u"Ustawiono taki termin zmian cen"_s));
    // Declined, the moved start stays in the window; nothing is written.
    const TDateTime przesuniety = wpis->PodajWaznyOd();
    // The difference is in days, so 1.0 / 1440 is one minute. The margin is needed late in the
    // evening: at 23:59:30 the start moves to 23:59:00, which is already behind the clock.
    EXPECT_GT(przesuniety.Value(), TDateTime::Now().Value() - 1.0 / 1440);
    EXPECT_EQ(przesuniety.ToQDateTime().time().second(), 0);
    EXPECT_EQ(Wpisy(), 0);
    // The same window is used again with its corrected start. The messages are not compared here,
    // only that the entry is saved when a question, if one comes, is answered Yes.
    EXPECT_TRUE(Zapisz(*okno, {TxTools::idYes}));

    // A new pair left without any line.
    auto pusty = Nowy(0, u"Pusty"_s, Jutro, Jutro);
    // The end equal to the start raises no objection, so the missing lines are the only thing left
    // to stop this entry.
    auto oknoPustego = Okno(*pusty);
    EXPECT_FALSE(Zapisz(*oknoPustego));
    EXPECT_EQ(Komunikaty, QStringList{u"Brak zmian cen [48]"_s});
}

// A translation gives each piece of a message apart; the pieces are joined in their order.
TEST_P(SprawdzenieWpisu, KomunikatyTlumaczoneKawalkami)
{
    QTemporaryDir katalog;
    QFile plik(katalog.filePath(u"jezyk.txt"_s));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // Each identifier is translated as itself in angle brackets, so the joined text shows which
    // pieces were used and in what order.
    for (const char* id : {"SprPoprPrzeszly", "SprPoprPrzeszly_00001", "SprPoprPrzeszly_00002",
                           "SprPoprBrakCenSp", "SprPoprBrakCenSp_00001", "SprPoprBrakCenSp_00002"})
        plik.write("QorWyDok_FQorFmHW\t" + QByteArray(id) + "\t<" + QByteArray(id) + ">\n");
    // Closing writes out the buffered lines, which the loader needs when it opens the file by
    // name.
    plik.close();
    ASSERT_TRUE(TMLgTools::LoadLanguage(plik.fileName()));
    // The translation is shared by the whole process, so it is unloaded even when an ASSERT below
    // leaves the test early. Being declared before the entry and the window, the guard is
    // destroyed after them.
    struct TJezyk {
        ~TJezyk() { TMLgTools::UnloadLanguage(); }
    } jezyk;

    auto wpis = Nowy(1, u"Promocja"_s, TDateTime::Now() - 1, TDateTime::Now() + 3);
    wpis->DodajTowar(Towar(u"Kawa"_s), -1);
    auto okno = Okno(*wpis);
    EXPECT_FALSE(Zapisz(*okno, {TxTools::idNo}));
    ASSERT_EQ(Teksty.size(), 1);
    EXPECT_EQ(Teksty[0], u"<SprPoprPrzeszly><SprPoprPrzeszly_00001><SprPoprPrzeszly_00002>"_s);
}

TEST_P(SprawdzenieWpisu, LinieCenWgZakresuCen)
{
    // A sale-only save of a pair with purchase lines asks once and drops them all; the goods stay in the
    // grid.
    const int a = Towar(u"A"_s), b = Towar(u"B"_s);
    auto wpis = Nowy(0, u"Para"_s, Jutro, Jutro);
    wpis->DodajTowar(a, -1);
    wpis->DodajTowar(b, -1);
    auto okno = Okno(*wpis);
    // The import flags are raised while both entries of the pair are given the same two goods and
    // the window is prepared, which leaves it with price range 2. TrwaImport is lowered again
    // before anything is saved.
    okno->TrwaImport = okno->ImportCenZakupu = okno->ImportCenSprzedazy = true;
    okno->DrugiWpis->DodajTowar(a, -1);
    okno->DrugiWpis->DodajTowar(b, -1);
    okno->PrzygotujWpisy(false, true);
    okno->TrwaImport = false;
    ASSERT_EQ(okno->PodajZakresCen(), 2);
    // The box is changed from code, so the window's reaction is called by hand. The range falls to
    // 1, but the purchase lines are still there until the save asks about them.
    okno->CbZakupu->setChecked(false);
    okno->ZmianaKontrolki(okno->CbZakupu);
    ASSERT_EQ(okno->PodajZakresCen(), 1);
    EXPECT_FALSE(Zapisz(*okno, {TxTools::idNo}));
    EXPECT_EQ(Komunikaty, QStringList{u"Zapis HZC [292]"_s});
    EXPECT_EQ(okno->PodajWpisZakupu().PodajIloscTowarow(), 2);
    EXPECT_TRUE(Zapisz(*okno, {TxTools::idYes}));
    EXPECT_EQ(Komunikaty, QStringList{u"Zapis HZC [292]"_s});
    // Only the purchase lines are gone. The grid keeps its goods in KolejnoscTowarow, apart from
    // the lines of either entry, so it still counts two.
    EXPECT_EQ(okno->PodajWpisZakupu().PodajIloscTowarow(), 0);
    EXPECT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 2);
    EXPECT_EQ(Liczba(u"select count(*) from HarmCeny C join HarmWpis W on W.HarmId = C.HarmId "
                     "where W.HarmTyp = 0 and C.TowId > 0"_s),
              2);

    // Twenty goods in the grid without sale lines: one question, twenty lines with the card's prices.
    auto nowy = Nowy(0, u"Dwadziescia"_s, Jutro, Jutro);
    auto dwadziescia = Okno(*nowy);
    // The goods go only into the grid's order and not into the entry, which makes the save create
    // the lines itself. Prices run from 10 to 29, so the item at index 19 must end with 29.
    for (int i = 0; i < 20; ++i)
        dwadziescia->KolejnoscTowarow->DodajTowar(Towar(u"T%1"_s.arg(i), 2300, 10 + i), -1);
    EXPECT_TRUE(Zapisz(*dwadziescia, {TxTools::idYes}));
    EXPECT_EQ(Komunikaty, QStringList{u"Zapis HZC [36]"_s});
    EXPECT_EQ(nowy->PodajIloscTowarow(), 20);
    Currency cena;
    ASSERT_TRUE(nowy->PodajCene(dwadziescia->KolejnoscTowarow->PodajTowId(19), 1, cena));
    EXPECT_EQ(cena, Currency::FromDouble(29));
}

TEST_P(SprawdzenieWpisu, TowaryUsunieteISklepy)
{
    const int a = Towar(u"A"_s);
    // The goods' rate is one of the configured rates, so restoring it asks nothing of its own.
    Baza().ExecSQL(u"insert into Vat (Stawka) values (2300)"_s);
    // The table is changed behind the program's back, so the goods buffer has to read the item
    // again to see it as deleted.
    auto usun = [&] {
        Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, a}});
        FWykazy->PodajBuforTowarow()->WczytajTowar(a);
    };
    usun();
    auto wpis = Nowy(0, u"Z usunietym"_s, Jutro, Jutro);
    auto okno = Okno(*wpis);
    okno->KolejnoscTowarow->DodajTowar(a, -1);
    wpis->DodajTowar(a, -1);
    // With right 296: the number of deleted goods and the offer to restore them; No stops.
    EXPECT_FALSE(Zapisz(*okno, {TxTools::idNo}));
    ASSERT_EQ(Komunikaty, QStringList{u"Towary usunięte [308]"_s});
    EXPECT_EQ(Teksty[0],
              u"Na liście są towary usunięte. Liczba usuniętych towarów: 1\nCzy przywrócić usunięte "
              "towary i zapisać wpis HZC?"_s);
    EXPECT_EQ(Wpisy(), 0);
    // Parameter 69 allows saving with them: No leads to a second question.
    FWykazy->PodajParametr(69)->SetValue(u"1"_s);
    EXPECT_TRUE(Zapisz(*okno, {TxTools::idNo, TxTools::idYes}));
    EXPECT_EQ(Komunikaty, (QStringList{u"Towary usunięte [563]"_s, u"Towary usunięte [308]"_s}));
    EXPECT_EQ(Liczba(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, a}}), 0);

    // Yes restores them.
    auto drugi = Nowy(0, u"Przywrocony"_s, Jutro, Jutro);
    drugi->DodajTowar(a, -1);
    auto oknoDrugiego = Okno(*drugi);
    // This Yes also matters for the steps below: the item is active again, so the shop questions
    // there are not preceded by one about deleted goods.
    EXPECT_TRUE(Zapisz(*oknoDrugiego, {TxTools::idYes}));
    EXPECT_EQ(Komunikaty, QStringList{u"Towary usunięte [563]"_s});
    EXPECT_NE(Liczba(u"select Aktywny from Towar where TowId = :T"_s, {{u"T"_s, a}}), 0);

    // At a chain's head office an entry for chosen shops without shops is questioned, then its goods
    // without a CKU code.
    Wykazy(true);
    auto dlaSklepow = Nowy(0, u"Dla sklepow"_s, Jutro, Jutro);
    dlaSklepow->UstawDlaSklepow(true);
    dlaSklepow->DodajTowar(a, -1);
    auto oknoSklepow = Okno(*dlaSklepow);
    EXPECT_FALSE(Zapisz(*oknoSklepow, {TxTools::idNo}));
    EXPECT_EQ(Komunikaty, QStringList{u"Nie wybrano sklepów [292]"_s});
    // Yes to the missing shops leads on to the next step, where No stops the save. The text of
    // that second question is therefore at index 1.
    EXPECT_FALSE(Zapisz(*oknoSklepow, {TxTools::idYes, TxTools::idNo}));
    EXPECT_EQ(Komunikaty, (QStringList{u"Nie wybrano sklepów [292]"_s, u"Towary niecentralne [292]"_s}));
    EXPECT_TRUE(Teksty[1].contains(u"zmiany cen sprzedaży dla towarów niecentralnych"_s));
}

// Central is read from the goods table for every goods item of the entry: a deleted item with a CKU code
// is central too, so an entry for chosen shops is saved without the question.
TEST_P(SprawdzenieWpisu, UsunietyTowarZKodemCKUJestCentralny)
{
    const int aktywny = Towar(u"A"_s);
    const int usuniety = Towar(u"B"_s);
    Baza().ExecSQL(u"insert into Vat (Stawka) values (2300)"_s);
    // The code is built from each item's own Kod, so both goods get one and differ only in being
    // active or deleted.
    Baza().ExecSQL(u"update Towar set CKU = 'C' || Kod"_s);
    Baza().ExecSQL(u"update Towar set Aktywny = 0 where TowId = :T"_s, {{u"T"_s, usuniety}});
    SklepKontrahent(7);
    Wykazy(true);
    FWykazy->PodajParametr(69)->SetValue(u"1"_s);
    auto wpis = Nowy(0, u"Dla sklepow"_s, Jutro, Jutro);
    wpis->UstawDlaSklepow(true);
    TMacSetOfIntegers sklepy;
    sklepy.Add(7);
    wpis->UstawSklepy(sklepy);
    auto okno = Okno(*wpis);
    for (int towar : {aktywny, usuniety}) {
        okno->KolejnoscTowarow->DodajTowar(towar, -1);
        wpis->DodajTowar(towar, -1);
    }
    // Not restored, saved with it.
    EXPECT_TRUE(Zapisz(*okno, {TxTools::idNo, TxTools::idYes}));
    // The full list is compared, so a question about missing shops or goods that are not central
    // would fail the test.
    EXPECT_EQ(Komunikaty, (QStringList{u"Towary usunięte [563]"_s, u"Towary usunięte [308]"_s}));
}

TEST_P(SprawdzenieWpisu, PowtorzonePromocjeUsuwajaceWszystkieLinie)
{
    const int a = Towar(u"Kawa"_s);
    // The other promotion runs from a day before Jutro to a day after it, and the new one from
    // Jutro to two days after. They share one day, and with the same goods item that makes a
    // repeated promotion.
    Baza().ExecSQL(u"insert into HarmWpis (HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo) "
                   "values (1, 'Inna', '', 1, 0, :Od, :Do)"_s,
                   {{u"Od"_s, (Jutro - 1).ToQDateTime()}, {u"Do"_s, (Jutro + 1).ToQDateTime()}});
    // The entry inserted just above is the only one in the table, so max(HarmId) finds it without
    // knowing its number.
    Baza().ExecSQL(u"insert into HarmCeny (HarmId, TowId, CenaDet) select max(HarmId), :T, 5 from HarmWpis"_s,
                   {{u"T"_s, a}});
    auto wpis = Nowy(1, u"Promocja"_s, Jutro, Jutro + 2);
    wpis->DodajTowar(a, -1);
    auto okno = Okno(*wpis);
    // Staying at -1 would show that the window never opened, as opposed to opening with nothing
    // marked.
    int wiersze = -1;
    // The goods marked in the window leave the entry and the save goes on, to find no price change left.
    OknaTestowe::PodczasOkna<TFmQORPowtorzonePromocje>([&](TFmQORPowtorzonePromocje& o) {
        o.UstawZaznaczenie(false, true);
        wiersze = o.PodajLiczbeWybranych();
        o.ObsluzPrzycisk(&o.PodajStatBar()->ButtonByName(u"OK"_s), true, true);
    });
    EXPECT_FALSE(Zapisz(*okno, {TxTools::idYes}));
    EXPECT_EQ(wiersze, 1);
    EXPECT_EQ(Komunikaty, (QStringList{u"Pytanie [36]"_s, u"Brak zmian cen [48]"_s}));
    EXPECT_EQ(wpis->PodajIloscTowarow(), 0);
    EXPECT_EQ(okno->KolejnoscTowarow->PodajLiczbe(), 0);
    // The one entry left is the promotion inserted by hand; the new one was not written.
    EXPECT_EQ(Wpisy(), 1);
}

TRELVO_NA_OBU_SILNIKACH(SprawdzenieWpisu);

} // namespace SprawdzenieHarmWpisuTest_detail
