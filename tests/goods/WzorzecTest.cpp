/*
 * Checks the goods templates: generated names, paired positions, quantity rules, saving, lookups,
 * shop locks and the search for loops. Tests build a template in memory through Nowy() or put one
 * straight into the tables with Wstaw(), then read back positions, error codes, messages or SQL
 * results. The type number decides which rules apply: 0 is a recipe, 1 a transfer, 2 production
 * and 3 a collective template. Message boxes are caught by a handler that gathers their texts in
 * Komunikaty, so a refusal shown to the user can be compared as data.
 */
#include "framework/QORWDError.h"
#include "goods/DmQORWzorzec.h"
#include "platform/korvel/xTools.h"
#include "tests/goods/TowarTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

class WzorzecTest : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested here
        // before anything more is set up.
        if (IsSkipped())
            return;
        // The handler holds this fixture's pointer and answers each box with 1, so no dialog waits
        // for a user.
        TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString&, int) {
            Komunikaty << tekst;
            return 1;
        });
    }
    void TearDown() override
    {
        // Taken off first, because the handler points into the fixture, which is destroyed soon
        // after.
        TxTools::UstawObslugeMsgBox({});
        TowarTest::TearDown();
    }

    using TModul = TDmQORWDBase::TModul<TDmQORWzorzec>;
    // The type is set before any goods are added, so the positions fall under the right rules from
    // the start. The template has no row in the tables until Zapisz.
    TModul Nowy(int typ)
    {
        auto w = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, &Wykazy());
        w->UstawTypWzorca(typ);
        return w;
    }
    // A stored template straight in the tables: goods with their IloscPlus, the first one produced.
    int Wstaw(int typ, const QString& nazwa, const std::vector<std::pair<int, int>>& pozycje, bool automatyczny)
    {
        // Going past the module skips its checks, which lets a test store what DodajTowar refuses,
        // such as the same goods twice.
        Baza().ExecSQL(u"insert into Wzorzec (TypWzorca, Nazwa, Automatyczny) values (:T, :N, :A)"_s,
                       {{u"T"_s, typ}, {u"N"_s, nazwa}, {u"A"_s, automatyczny ? 1 : 0}});
        const int id = Baza().PobierzAutoId();
        // Positions are numbered from 1 in the order given. IloscMinus stays 0, so goods used up
        // are written as a negative IloscPlus: {y, -1} takes one y.
        int k = 1;
        for (auto [towId, plus] : pozycje)
            Baza().ExecSQL(u"insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (:W, :K, :T, :P, 0)"_s,
                           {{u"W"_s, id}, {u"K"_s, k++}, {u"T"_s, towId}, {u"P"_s, plus}});
        return id;
    }
    // Goods ids in the order of the positions, so one comparison checks both content and order.
    static std::vector<int> Towary(TDmQORWzorzec& w)
    {
        std::vector<int> t;
        for (int i = 0; i < w.PodajLiczbePozycji(); ++i)
            t.push_back(w.PodajTowar(i));
        return t;
    }

    // Texts pile up over the whole test; clear it before a step whose messages are to be checked
    // alone.
    QStringList Komunikaty;
};

TRELVO_NA_OBU_SILNIKACH(WzorzecTest);

const Currency Jeden = Currency::FromInt(1);

TEST_P(WzorzecTest, GeneratedNameFollowsTheFirstGoodsUntilTheUserRenamesIt)
{
    const int maka = Zapisany(u"901"_s, [](TDmQORTowar& t) { t.UstawNazwe(u"Mąka"_s); });
    const int drozdze = Zapisany(u"902"_s);
    auto w = Nowy(0);
    EXPECT_EQ(w->PodajNazwa(), QString());
    // The first goods give the name; adding the second leaves it alone.
    w->DodajTowar(maka);
    w->DodajTowar(drozdze);
    // The unit of the fixture's goods shows no decimals.
    EXPECT_EQ(w->PodajNazwa(), u"Mąka x 0"_s);
    w->UstawIlosc(0, Jeden);
    EXPECT_EQ(w->PodajNazwa(), u"Mąka x 1"_s);
    w->UstawNazwa(u"  mąka X 1 "_s);
    w->UstawIlosc(0, Currency::FromInt(2));
    EXPECT_EQ(w->PodajNazwa(), u"Mąka x 2"_s) << "a name equal to the generated one but for case and blanks";
    // This differs from the generated "Mąka x 2", so it counts as the user's own and the next
    // change of quantity no longer touches it.
    w->UstawNazwa(u"Chleb"_s);
    w->UstawIlosc(0, Currency::FromInt(3));
    EXPECT_EQ(w->PodajNazwa(), u"Chleb"_s);
    // Goods already on the template are refused with 2885. Positions are 0 and 1, so index 2 is
    // out of range and gives 2026.
    EXPECT_EQ(KodBledu([&] { w->DodajTowar(maka); }), 2885);
    EXPECT_EQ(KodBledu([&] { w->PodajTowar(2); }, nullptr), 2026);
    EXPECT_EQ(w->PodajNazwa().size(), 5);
    // Names are cut to 120 characters, not refused.
    w->UstawNazwa(QString(130, u'x'));
    EXPECT_EQ(w->PodajNazwa().size(), 120);
}

TEST_P(WzorzecTest, TransferPairsSetEachOtherMoveAndGoTogether)
{
    std::vector<int> t;
    for (const QString& kod : {u"911"_s, u"912"_s, u"913"_s, u"914"_s})
        t.push_back(Zapisany(kod));
    // Positions form pairs, 0 with 1 and 2 with 3: the first is issued and the second received.
    auto w = Nowy(1);
    for (int id : t)
        w->DodajTowar(id);
    // Setting one side of a pair writes the other, in both directions: 2 received at position 1
    // makes 2 issued at 0, then 3 issued at 0 makes 3 received at 1.
    w->UstawIloscPlus(1, Currency::FromInt(2));
    EXPECT_EQ(w->PodajIloscMinus(0), Currency::FromInt(2));
    w->UstawIloscMinus(0, Currency::FromInt(3));
    EXPECT_EQ(w->PodajIloscPlus(1), Currency::FromInt(3));
    EXPECT_EQ(w->PodajNazweDomyslna(), u"Towar 912"_s);

    EXPECT_TRUE(w->PrzesunPozycje(1, true, true));
    EXPECT_EQ(Towary(*w), t) << "a check changes nothing";
    // The second argument true means down. Position 1 belongs to the first pair, so the whole pair
    // trades places with the second one; asked again from position 2, it is already last and
    // cannot move.
    EXPECT_TRUE(w->PrzesunPozycje(1, true, false));
    EXPECT_EQ(Towary(*w), (std::vector<int>{t[2], t[3], t[0], t[1]}));
    EXPECT_FALSE(w->PrzesunPozycje(2, true, false));
    // Position 3 takes its partner at 2 along, leaving one whole pair.
    w->UsunPozycje(3);
    EXPECT_EQ(Towary(*w), (std::vector<int>{t[2], t[3]}));

    // In type 2 positions move singly, but the first is fixed: it cannot go down, and position 1
    // cannot go up into its place. Position 2 may go up, giving 0, 2, 1, 3.
    auto p = Nowy(2);
    for (int id : t)
        p->DodajTowar(id);
    EXPECT_FALSE(p->PrzesunPozycje(0, true, false));
    EXPECT_FALSE(p->PrzesunPozycje(1, false, false));
    EXPECT_TRUE(p->PrzesunPozycje(2, false, false));
    EXPECT_EQ(Towary(*p), (std::vector<int>{t[0], t[2], t[1], t[3]}));
}

TEST_P(WzorzecTest, RecipesRefuseManyToManyUnderAWarehousePriceMethodAndCollectiveOneIncoming)
{
    std::vector<int> t;
    for (const QString& kod : {u"911"_s, u"912"_s, u"913"_s, u"914"_s})
        t.push_back(Zapisany(kod));
    // Two goods out and one in, which is allowed either way. A quantity received at position 3
    // would make it many to many.
    auto przepis = [&] {
        auto w = Nowy(0);
        for (int id : t)
            w->DodajTowar(id);
        w->UstawIloscMinus(0, Jeden);
        w->UstawIloscMinus(1, Jeden);
        w->UstawIloscPlus(2, Jeden);
        return w;
    };
    {
        auto w = przepis();
        w->UstawIloscPlus(3, Jeden);
        EXPECT_EQ(w->PodajIloscPlus(3), Jeden) << "warehouse prices take it";
    }
    // Set before the second recipe is built, so that recipe is filled under the new price method.
    Parametr(u"CenaFifoWCenieMag"_s, u"1"_s, u"Inne"_s);
    auto w = przepis();
    w->UstawIloscPlus(3, Currency());
    EXPECT_EQ(Komunikaty, QStringList{
        u"Nie można wprowadzić jednocześnie wiele pozycji rozchodowych i wiele pozycji przychodowych"_s});
    EXPECT_EQ(w->PodajIloscPlus(3), Currency());

    auto z = Nowy(3);
    z->DodajTowar(t[0]);
    z->DodajTowar(t[1]);
    z->UstawIlosc(0, Jeden);
    // Drops the earlier message so that the next comparison sees only this one.
    Komunikaty.clear();
    z->UstawIlosc(1, Jeden);
    EXPECT_EQ(Komunikaty, QStringList{u"Na wzorcu może być maksymalnie jedna pozycja przychodowa"_s});
    // In a collective template the sign gives the direction. Position 0 already receives, so a
    // second +1 is refused, while -1 is an issue and passes.
    z->UstawIlosc(1, Currency::FromInt(-1));
    EXPECT_EQ(z->PodajIlosc(1), Currency::FromInt(-1));
    // The same quantity at three decimals is no change, so not even the rule speaks.
    Komunikaty.clear();
    // Raw values are ten-thousandths: 10004 is 1.0004, which at three decimals is the 1 already
    // there.
    z->UstawIlosc(0, Currency::FromRaw(10004));
    EXPECT_TRUE(Komunikaty.isEmpty());
}

TEST_P(WzorzecTest, SavingChecksInOrderStoresPositionsOneToCountAndLogsTheChange)
{
    const int a = Zapisany(u"911"_s);
    const int b = Zapisany(u"912"_s);
    auto w = Nowy(0);
    w->UstawNazwa(u"Wzór"_s);
    // Without positions saving stops at 2883; with positions but a missing quantity it stops at
    // 2884.
    EXPECT_EQ(KodBledu([&] { w->Zapisz(); }), 2883);
    // Despite the 7 and 3 passed here, the stored order is expected to run from 1.
    w->DodajTowar(a, 7);
    w->DodajTowar(b, 3);
    w->UstawIlosc(0, Jeden);
    EXPECT_EQ(KodBledu([&] { w->Zapisz(); }), 2884);
    w->UstawIlosc(1, Currency::FromRaw(-25000));
    w->UstawStrate(10);
    w->UstawOpis(u"  "_s);
    const int id = w->Zapisz();
    // Count, lowest and highest in one string: two rows between 1 and 2 leave no room for gaps.
    EXPECT_EQ(Tekst(u"select count(*) || ':' || min(Kolejnosc) || ':' || max(Kolejnosc) from PozWz where WzId = :W"_s,
                    {{u"W"_s, id}}),
              u"2:1:2"_s);
    // A description of blanks is stored as null, and the loss of 10 lands in Param1.
    EXPECT_EQ(Liczba(u"select count(*) from Wzorzec where WzId = :W and Opis is null and Param1 = 10"_s,
                     {{u"W"_s, id}}),
              1);
    // A first save is logged as action 161; saving a loaded template again, further down, as 163.
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 161 and Tabela = 11 and TabId = :W"_s,
                     {{u"W"_s, id}}),
              1);

    auto drugi = Nowy(0);
    drugi->DodajTowar(a);
    drugi->UstawIlosc(0, Jeden);
    drugi->UstawNazwa(u" Wzór "_s);
    QString inny;
    // The name is compared without its outer blanks, and the error carries the id of the template
    // that already has it.
    EXPECT_EQ(KodBledu([&] { drugi->Zapisz(); }, &inny), 2887);
    EXPECT_EQ(inny, QString::number(id));
    drugi->UstawTypWzorca(1);
    EXPECT_GT(drugi->Zapisz(), id) << "another kind may share the name";

    auto wczytany = Nowy(0);
    wczytany->Wczytaj(id);
    EXPECT_EQ(Towary(*wczytany), (std::vector<int>{a, b}));
    EXPECT_EQ(wczytany->PodajIlosc(1), Currency::FromRaw(-25000));
    // Removing the first position moves the other up, so b is stored with order 1.
    wczytany->UsunPozycje(0);
    wczytany->Zapisz();
    EXPECT_EQ(Tekst(u"select TowId || ':' || Kolejnosc from PozWz where WzId = :W"_s, {{u"W"_s, id}}),
              u"%1:1"_s.arg(b));
    EXPECT_EQ(Liczba(u"select count(*) from Zmiana where Akcja = 163 and TabId = :W"_s, {{u"W"_s, id}}), 1);
}

TEST_P(WzorzecTest, LookupsAndTheHeadOfficeLocksOfAShop)
{
    const int x = Zapisany(u"921"_s);
    const int y = Zapisany(u"922"_s);
    const int z = Zapisany(u"923"_s);
    Wstaw(2, u"Produkcja"_s, {{z, 1}, {y, -1}}, false);
    EXPECT_FALSE(CzyTowarWeWzorcach(&Wykazy(), z)) << "production recipes do not count";
    const int prosty = Wstaw(0, u"Zwykły"_s, {{x, 2}, {y, -1}}, true);
    const int dokladny = Wstaw(0, u"Dokładny"_s, {{x, 1}, {y, -1}}, false);
    Wstaw(0, u"Powtarza"_s, {{x, 1}, {x, -1}}, false);
    EXPECT_TRUE(CzyTowarWeWzorcach(&Wykazy(), y));

    int liczba = 0;
    bool wDokladny = false;
    // x stands in four rows but in three templates, as "Powtarza" holds it twice; the count is of
    // templates.
    EXPECT_EQ(PobierzWzorceTowaru(&Wykazy(), x, true, liczba, wDokladny), dokladny);
    EXPECT_EQ(liczba, 3);
    EXPECT_TRUE(wDokladny);

    int id = -1;
    QString nazwa;
    EXPECT_TRUE(ZnajdzWzorzecAutomatyczny(&Wykazy(), id, nazwa, true, -1, 0, x));
    EXPECT_EQ(id, prosty);
    // The id passed here is left out of the search, and prosty is the only automatic template that
    // makes x, so nothing is found. Passing -1 leaves none out.
    EXPECT_FALSE(ZnajdzWzorzecAutomatyczny(&Wykazy(), id, nazwa, true, prosty, 0, x));
    EXPECT_TRUE(ZnajdzWzorzecPoNazwie(&Wykazy(), id, u" Zwykły "_s, -1, 0));
    EXPECT_FALSE(ZnajdzWzorzecPoNazwie(&Wykazy(), id, u"Zwykły"_s, prosty, 0));

    EXPECT_TRUE(CzyMoznaEdytowacWzorce(&Wykazy(), 0));
    UstawNumerSklepu(3);
    // A shop without the head office's commands counts every lock as on.
    EXPECT_FALSE(CzyMoznaEdytowacWzorce(&Wykazy(), 0));
    // Type 2 stays editable in a shop. Setting the transfer lock to 0 frees type 1 alone; type 3
    // remains locked.
    EXPECT_TRUE(CzyMoznaEdytowacWzorce(&Wykazy(), 2));
    Parametr(u"BlokadaWzorcowPrzesuniec"_s, u"0"_s, u"PoleceniaZCentrali"_s);
    EXPECT_TRUE(CzyMoznaEdytowacWzorce(&Wykazy(), 1));
    EXPECT_FALSE(CzyMoznaEdytowacWzorce(&Wykazy(), 3));
    UstawNumerSklepu(0);
}

TEST_P(WzorzecTest, LoopSearchFollowsAutomaticRecipesTenLevelsDeep)
{
    std::vector<int> t;
    for (int i = 0; i < 15; ++i)
        t.push_back(Zapisany(u"95%1"_s.arg(i)));
    // B makes Y (t1) from X (t0); this one makes X from Y.
    const int b = Wstaw(0, u"B"_s, {{t[1], 1}, {t[0], -1}}, true);
    // Not saved yet, so it appears in the search's list of ids as -1.
    auto a = Nowy(0);
    a->UstawAutomatyczny(true);
    a->DodajTowar(t[0]);
    a->DodajTowar(t[1]);
    QString idy;
    EXPECT_TRUE(a->SprawdzZapetlenieWzorcow(idy));
    // An id is written with ", " before it, so the count is the number of templates visited: the
    // two alternate until the depth limit ends the search at 11.
    EXPECT_EQ(idy.count(u", "_s), 11);
    EXPECT_TRUE(idy.startsWith(u", %1, -1, %1"_s.arg(b)) || idy.startsWith(u", -1, %1"_s.arg(b)));
    a->UstawAutomatyczny(false);
    EXPECT_FALSE(a->SprawdzZapetlenieWzorcow(idy)) << "only automatic recipes and collective ones are searched";

    Baza().ExecSQL(u"delete from PozWz"_s);
    Baza().ExecSQL(u"delete from Wzorzec"_s);
    // A straight chain: this template makes t2 from t3, each next one t(k) from t(k+1).
    auto lancuch = [&](int dlugosc, bool dalej) {
        // Positions refer to their template, so they go first. Clearing inside the helper also
        // keeps one chain from mixing with the next.
        Baza().ExecSQL(u"delete from PozWz"_s);
        Baza().ExecSQL(u"delete from Wzorzec"_s);
        // The template in memory counts towards the length, so dlugosc - 1 are stored. For 10, k
        // runs from 3 to 11 and L11 uses nothing up; with dalej the last one still takes the next
        // goods.
        for (int k = 3; k < 2 + dlugosc; ++k) {
            std::vector<std::pair<int, int>> p{{t[size_t(k)], 1}};
            if (k + 1 < 2 + dlugosc || dalej)
                p.push_back({t[size_t(k + 1)], -1});
            Wstaw(0, u"L%1"_s.arg(k), p, true);
        }
        auto w = Nowy(0);
        w->UstawAutomatyczny(true);
        w->DodajTowar(t[2]);
        w->DodajTowar(t[3]);
        QString tekst;
        return w->SprawdzZapetlenieWzorcow(tekst);
    };
    // Ten templates that come to an end within the limit: no loop.
    EXPECT_FALSE(lancuch(10, false));
    // Eleven templates, the last still taking t13. No goods repeat, yet the search reports a loop,
    // because running out of depth counts as one.
    EXPECT_TRUE(lancuch(11, true));
}

} // namespace
