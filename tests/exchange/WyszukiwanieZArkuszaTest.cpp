/*
 * Runs the counterparty and article searches against a database and workbooks filled by the tests,
 * and compares the ids found. A case inserts rows through a helper that hands back their ids,
 * loads a sheet into the fixture's workbook, fills an options struct and checks the resulting set
 * against those ids. The database module and the workbook live in the fixture, while the progress
 * double records what the search reports and can ask it to stop. PodzielListeNIP is tested alone,
 * without a database.
 */
#include "config/DmQORWDWykazy.h"
#include "exchange/Skoroszyt.h"
#include "exchange/WyszukiwanieZArkusza.h"
#include "framework/Postep.h"
#include "goods/ZnajdzTowaryWgKodu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/exchange/ArkuszTestowy.h"
#include "tests/exchange/Wydruk.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace
{

// What the search shows and when it is asked to stop.
class PostepTestowy : public TPostep
{
public:
    void UstawTekst1(const QString& t) override { Tekst1 = t; }
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int p) override { Procenty << p; }
    // Counts from 1, so PrzerwijPrzy = 1 stops at the first question and the default -1 is never
    // reached.
    bool CzyPrzerwac() override
    {
        ++Pytania;
        return Pytania == PrzerwijPrzy;
    }
    // Runs the work at once on the calling thread, so its effects are in place when the call
    // returns.
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }

    QString Tekst1;
    QList<int> Procenty;
    int Pytania = 0;
    int PrzerwijPrzy = -1;
};

class WyszukiwanieZArkusza : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone; without this check the
        // module would still be created for a skipped test.
        if (IsSkipped())
            return;
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    }
    void TearDown() override
    {
        // The module was given a pointer to the database, so it goes before the base class cleans
        // up.
        Wykazy.reset();
        BazaTest::TearDown();
    }
    int Id(const QString& tabela, const QString& kolumna)
    {
        // The highest id is taken for the row just inserted, which holds while ids grow and
        // nothing else inserts in between.
        return Otworz(u"select max("_s + kolumna + u") as Id from "_s + tabela)->FieldByName(u"Id"_s).GetAsInteger();
    }
    int Kontrahent(const QString& nip, bool aktywny = true)
    {
        // The NIP is stored as spelled, hyphens and prefix included, so the search has to cope
        // with the spelling.
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, NIP, Aktywny) values (:Nip, :Nip, :Aktywny)"_s,
                       {{u"Nip"_s, nip}, {u"Aktywny"_s, aktywny ? 1 : 0}});
        return Id(u"Kontrahent"_s, u"KontrId"_s);
    }
    int Towar(const QString& kod, const QString& sww = {}, const QString& pkwiu = {}, const QString& cn = {})
    {
        // SWW goes into Indeks1 and PKWiU into Indeks2. Arguments left out are passed as null
        // strings.
        Baza().ExecSQL(u"insert into Towar (Nazwa, Kod, Indeks1, Indeks2, KodCN) values (:Kod, :Kod, :Sww, :Pkwiu, :Cn)"_s,
                       {{u"Kod"_s, kod}, {u"Sww"_s, sww}, {u"Pkwiu"_s, pkwiu}, {u"Cn"_s, cn}});
        return Id(u"Towar"_s, u"TowId"_s);
    }
    static std::set<int> Zbior(const TMacSetOfIntegers& s) { return {s.Values().begin(), s.Values().end()}; }

    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TSkoroszyt Skoroszyt;
};

TRELVO_NA_OBU_SILNIKACH(WyszukiwanieZArkusza);

TEST_P(WyszukiwanieZArkusza, KontrahenciWedlugNIP)
{
    const int a = Kontrahent(u"PL 526-000-12-46"_s);
    // Both spellings reduce to the digits 7770001111, so one number must find two ids.
    const int b1 = Kontrahent(u"7770001111"_s);
    const int b2 = Kontrahent(u"777-000-11-11"_s);
    Kontrahent(u"1112223344"_s, false);
    // Has no digits, like the cell "brak" in the first case, which must not find it.
    const int bezCyfr = Kontrahent(u"brak"_s);
    const struct {
        const char* Opis;
        QString Kolumna, Komorka;
        QVariantList Wiersze;
        std::set<int> Oczekiwane;
        QString Od = {}, Do = {};
    } przypadki[] = {
        {"myślniki i przedrostek, powtórzony NIP raz, nieaktywny nigdy", u"A"_s, {},
         {u"5260001246"_s, u"526 000 12 46"_s, u"1112223344"_s, QVariant(), u"brak"_s}, {a}},
        {"dwóch z jednym NIP-em", u"A"_s, {}, {u"777-000-11-11"_s}, {b1, b2}},
        {"pierwszy wiersz za ostatnim", u"A"_s, {}, {u"5260001246"_s}, {}, u"2"_s, u"1"_s},
        {"przecinek jako separator", {}, u"B1"_s, {u"5260001246, 7770001111"_s}, {a, b1, b2}},
        {"odstęp jako separator, przedrostek osobno", {}, u"A1"_s, {u"PL 5260001246   x"_s}, {a}},
        {"dwa przecinki z pustą pozycją", {}, u"A1"_s, {u"5260001246,,7770001111,"_s}, {a, b1, b2}},
        {"kolumna wygrywa z komórką", u"B"_s, u"A1"_s, {u"5260001246"_s, u"7770001111"_s}, {b1, b2}},
    };
    for (const auto& p : przypadki) {
        ArkuszTestowy arkusz;
        // The null QVariant in the first case leaves A4 empty, a gap before A5.
        for (int i = 0; i < p.Wiersze.size(); ++i)
            if (p.Wiersze[i].isValid())
                arkusz.Komorka(p.Komorka == u"B1"_s ? u"B1"_s : (p.Kolumna == u"B"_s ? u"B1"_s : u"A%1"_s.arg(i + 1)),
                               p.Wiersze[i]);
        // A1 holds the number of a: were the cell preferred to the column, a would be found.
        if (p.Kolumna == u"B"_s)
            arkusz.Komorka(u"A1"_s, u"5260001246"_s).Komorka(u"B2"_s, u"7770001111"_s);
        arkusz.Wczytaj(Skoroszyt);
        TOpcjeKontrahentowZXls o;
        // The row count is read after loading, because one workbook object serves all the cases.
        o.Arkusz = {&Skoroszyt, 1, Skoroszyt.IleWierszy(1), 0};
        o.ENIPKontr = p.Kolumna;
        o.ECellKontr = p.Komorka;
        o.ERowKontr = p.Od;
        o.ERowStopKontr = p.Do;
        TMacSetOfIntegers znalezione;
        // Finding nothing is still success: first row 2 with last row 1 gives true and an empty
        // set.
        EXPECT_TRUE(ImportujKontrahentowZXls(Wykazy.get(), o, znalezione)) << p.Opis;
        EXPECT_EQ(Zbior(znalezione), p.Oczekiwane) << p.Opis;
    }
    // Shows that the row without digits was inserted, so its absence from the results means
    // something.
    EXPECT_GT(bezCyfr, 0);
}

TEST(PodzielListeNIP, Separatory)
{
    EXPECT_EQ(PodzielListeNIP(u"1, 2"_s), (QStringList{u"1"_s, u"2"_s}));
    // With a comma present, empty places are kept, also the one after the last comma: four pieces
    // here.
    EXPECT_EQ(PodzielListeNIP(u"1,,2,"_s), (QStringList{u"1"_s, QString(), u"2"_s, QString()}));
    EXPECT_EQ(PodzielListeNIP(u"1, ,2"_s), (QStringList{u"1"_s, QString(), u"2"_s}));
    // Without a comma spaces separate, and runs of them give no empty pieces.
    EXPECT_EQ(PodzielListeNIP(u" PL   12 "_s), (QStringList{u"PL"_s, u"12"_s}));
    // Quotes keep the space inside a piece and are dropped themselves.
    EXPECT_EQ(PodzielListeNIP(u"\"1 2\",3"_s), (QStringList{u"1 2"_s, u"3"_s}));
}

TEST_P(WyszukiwanieZArkusza, TowaryWedlugKodow)
{
    const int t1 = Towar(u"5900000000011"_s, u"SWW-1"_s, u"10.11.12"_s, u"0101 21 00"_s);
    const int t2 = Towar(u"5900000000028"_s, u"SWW-2"_s, u"10.11.12"_s, u"brak"_s);
    const int t3 = Towar(u"'59"_s);
    // The main code of t1 is also an additional code of t3, so a search that went on after a main
    // hit would return both.
    Baza().ExecSQL(u"insert into KodDod (TowId, Kod, IleWKodzie) values (:T, :K, 1)"_s,
                   {{u"T"_s, t3}, {u"K"_s, u"5900000000011"_s}});
    Baza().ExecSQL(u"insert into KodDod (TowId, Kod, IleWKodzie) values (:T, :K, 1)"_s,
                   {{u"T"_s, t2}, {u"K"_s, u"2000000000015"_s}});
    const struct {
        const char* Opis;
        QString Kod;
        int Rodzaj;
        bool KodyDod, Pierwszy;
        std::set<int> Oczekiwane;
    } przypadki[] = {
        {"rodzaj 0", u"5900000000011"_s, 0, true, false, {}},
        {"kod główny nie sięga do kodów dodatkowych", u"5900000000011"_s, 1, true, false, {t1}},
        {"kod tylko wśród dodatkowych", u"2000000000015"_s, 1, true, false, {t2}},
        {"kodów dodatkowych nie ma bez przełącznika", u"2000000000015"_s, 1, false, false, {}},
        {"apostrof porównany wprost", u"'59"_s, 1, false, false, {t3}},
        {"SWW", u"SWW-2"_s, 2, true, false, {t2}},
        {"PKWiU po cyfrach, wspólny kod obu", u"10 11 12"_s, 3, false, false, {t1, t2}},
        {"PKWiU z tylko pierwszym", u"101112"_s, 3, false, true, {}},
        {"CN po cyfrach", u"0101.21.00"_s, 4, false, false, {t1}},
        {"CN bez cyfr nie trafia w kody bez cyfr", u"brak"_s, 4, false, false, {}},
    };
    for (const auto& p : przypadki) {
        TMacSetOfIntegers wynik;
        // An id planted beforehand shows that the result is replaced, not added to.
        wynik.Add(999);
        const bool jest = ZnajdzTowaryWgKodu(Wykazy.get(), p.Kod, p.Rodzaj, wynik, p.KodyDod, p.Pierwszy);
        // t1 and t2 share this PKWiU and either may come first, so just the count is checked.
        if (p.Pierwszy) {
            EXPECT_EQ(wynik.GetCount(), 1) << p.Opis;
            continue;
        }
        EXPECT_EQ(jest, !p.Oczekiwane.empty()) << p.Opis;
        EXPECT_EQ(Zbior(wynik), p.Oczekiwane) << p.Opis;
    }
}

TEST_P(WyszukiwanieZArkusza, TowaryZArkuszaProcentyIPrzerwanie)
{
    const int t = Towar(u"5900000000011"_s);
    const int u = Towar(u"5900000000028"_s);
    ArkuszTestowy arkusz;
    // Odd rows hold the code of t and even rows that of u, so the first two rows give both.
    for (int w = 1; w <= 25; ++w)
        arkusz.Komorka(u"A%1"_s.arg(w), w % 2 ? u"5900000000011"_s : u"5900000000028"_s);
    arkusz.Wczytaj(Skoroszyt);
    TOpcjeTowarowZXls o;
    o.Arkusz = {&Skoroszyt, 1, 25, 0};
    o.RodzajWeryfikacji = 1;
    o.Kolumna = u"A"_s;
    o.TezKodyDod = true;
    PostepTestowy postep;
    TMacSetOfIntegers znalezione;
    EXPECT_TRUE(WyszukajTowaryZXls(Wykazy.get(), o, &postep, znalezione));
    EXPECT_EQ(postep.Tekst1, u"Wyszukiwanie towarów"_s);
    // -1 comes before any percentage. Reports then fall at rows 10 and 20 of 25: 10 * 100 / 25 =
    // 40 and 20 * 100 / 25 = 80.
    EXPECT_EQ(postep.Procenty, (QList<int>{-1, 40, 80}));
    EXPECT_EQ(postep.Pytania, 2);
    EXPECT_EQ(Zbior(znalezione), (std::set<int>{t, u}));

    // Stopped at row 10: what was found stays.
    PostepTestowy stop;
    stop.PrzerwijPrzy = 1;
    TMacSetOfIntegers czesc;
    EXPECT_FALSE(WyszukajTowaryZXls(Wykazy.get(), o, &stop, czesc));
    EXPECT_EQ(czesc.GetCount(), 2);

    // A last row of 0 and a first row below it: no division by zero.
    o.ERow = u"-10"_s;
    o.ERowStop = u"0"_s;
    PostepTestowy zero;
    TMacSetOfIntegers nic;
    EXPECT_TRUE(WyszukajTowaryZXls(Wykazy.get(), o, &zero, nic));
    // Neither row -10 nor row 0 brings a percentage, though both are multiples of 10.
    EXPECT_EQ(zero.Procenty, QList<int>{-1});
}

} // namespace
