/*
 * Exercises KopiujPolaZTowaru, which carries chosen fields from one goods item to another. Kopiuj
 * hands it the fields, two sets of restricted groups and three flags, and returns the flags as the
 * call left them, so a case can check both the target's values and what was reported as changed.
 * The source is saved and reloaded before copying, and both records live on between the steps of a
 * test.
 */
#include "goods/QORTowStareCeny.h"
#include "tests/goods/TowarTest.h"

#include "contractors/DmQORListaKontrahentow.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Bundles the flags that KopiujPolaZTowaru takes by reference. Starting values matter: a case sets
// them true to see them cleared, or mixed to see them left alone.
struct TFlagi {
    bool Zmieniony = false, StareCeny = false, StaraCenaZak = false;
};

// Goods of one article taking each other's shared fields: `T()` is the target, `Zrodlo()` the source.
class KopiowaniePolTowaruTest : public TowarTest
{
protected:
    TDmQORTowar& Zrodlo()
    {
        if (!FZrodlo)
            FZrodlo = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        return *FZrodlo;
    }
    void TearDown() override
    {
        // The record was built on Wykazy(), so it is released before the base class tears down;
        // left to the member's destructor, it would outlive TearDown.
        FZrodlo.reset();
        TowarTest::TearDown();
    }
    int Kontrahent(const char* nazwa)
    {
        Baza().ExecSQL(u"insert into Kontrahent (Nazwa, Aktywny) values (:N, 1)"_s,
                       {{u"N"_s, QString::fromLatin1(nazwa)}});
        return Baza().PobierzAutoId();
    }
    static void UstawDostawcow(TDmQORTowar& t, const std::vector<int>& ids)
    {
        TKMQuery& q = *t.PodajListeDostawcow()->Query;
        // Rows are added to what the list already holds; nothing is cleared first.
        for (int id : ids) {
            q.Append();
            q.FieldByName(u"KontrId"_s).SetAsInteger(id);
        }
    }
    static std::vector<int> Dostawcy(TDmQORTowar& t)
    {
        std::vector<int> ids;
        TKMQuery& q = *t.PodajListeDostawcow()->Query;
        for (q.First(); !q.GetEof(); q.Next())
            ids.push_back(q.FieldByName(u"KontrId"_s).GetAsInteger());
        return ids;
    }
    // The source saved as code 1 with the values the cases compare against, and reloaded.
    int ZapiszZrodlo(const std::function<void(TDmQORTowar&)>& ustaw = {})
    {
        TDmQORTowar& z = Zrodlo();
        z.Nowy();
        z.UstawKod(u"1"_s);
        z.UstawNazwe(u"Źródło"_s);
        z.UstawSkrot(u"1"_s);
        z.UstawStawke(2300);
        z.UstawCeneEw(Kwota("10"));
        z.UstawCeneDet(Kwota("20"));
        z.UstawCeneHurt(Kwota("18"));
        z.UstawIndeks1(u"ABC"_s);
        z.UstawOpis(2, u"opis"_s);
        z.UstawUwagiDoDostaw(u"rano"_s);
        z.UstawPodlegaMPP(true);
        // Runs after the defaults, so it can override them, and before the save, so supplier rows
        // it adds are stored too.
        if (ustaw)
            ustaw(z);
        const int id = z.Zapisz();
        z.Wczytaj(id);
        return id;
    }
    TFlagi Kopiuj(TQORWspolnePolaArtykulu pola, TQORReplPolaTow zBlokada = {}, TQORReplPolaTow wszystkie = {},
                  TFlagi f = {})
    {
        // f is a copy, so the caller sees the changed flags only through the return value.
        T().KopiujPolaZTowaru(Zrodlo(), f.Zmieniony, pola, zBlokada, wszystkie, f.StareCeny, f.StaraCenaZak);
        return f;
    }
    static TQORWspolnePolaArtykulu Pola(std::initializer_list<int> pola)
    {
        TQORWspolnePolaArtykulu p;
        for (int n : pola)
            p.set(n);
        return p;
    }

private:
    TDmQORWDBase::TModul<TDmQORTowar> FZrodlo;
};

TRELVO_NA_OBU_SILNIKACH(KopiowaniePolTowaruTest);

TEST_P(KopiowaniePolTowaruTest, NowyTowarPrzejmujeWszystkieWybranePola)
{
    const int k1 = Kontrahent("A"), k2 = Kontrahent("B");
    ZapiszZrodlo([&](TDmQORTowar& z) { UstawDostawcow(z, {k2, k1}); });

    T().Nowy();
    // An empty field set copies nothing, as the index check below shows, yet the flag is raised
    // because the target is new.
    EXPECT_TRUE(Kopiuj({}).Zmieniony) << "a new goods item is always to be saved";
    EXPECT_NE(T().PodajIndeks1(), u"ABC"_s);

    // The supplier list has no switch of its own: only callers that name it copy it.
    TQORWspolnePolaArtykulu pola = PodajWspolnePolaArtykulu(&Wykazy());
    pola.set(24);
    const TFlagi f = Kopiuj(pola, {}, {}, {false, true, true});
    EXPECT_TRUE(f.Zmieniony);
    EXPECT_FALSE(f.StareCeny);
    EXPECT_FALSE(f.StaraCenaZak);
    EXPECT_EQ(T().PodajStawke(), 2300);
    EXPECT_EQ(T().PodajCeneEw(), Kwota("10"));
    EXPECT_EQ(T().PodajCeneDet(), Kwota("20"));
    EXPECT_EQ(T().PodajCeneHurt(), Kwota("18"));
    EXPECT_EQ(T().PodajIndeks1(), u"ABC"_s);
    EXPECT_EQ(T().PodajOpis(2), u"opis"_s);
    EXPECT_EQ(T().PodajUwagiDoDostaw(), u"rano"_s);
    EXPECT_EQ(Dostawcy(T()), Dostawcy(Zrodlo())) << "suppliers in the source's order";
    EXPECT_EQ(Dostawcy(T()).size(), 2u);
    EXPECT_FALSE(T().CzyPodlegaMPP()) << "split payment is never copied";

    // A carton on either side takes nothing and leaves the caller's flags alone.
    T().Nowy();
    T().UstawTypTowaru(0);
    T().UstawSledzPartii(3);
    // StareCeny goes in as true and must stay so, whereas the ordinary copy above cleared it; the
    // carton check therefore has to come before any reset of the flags.
    const TFlagi karton = Kopiuj(PodajWspolnePolaArtykulu(&Wykazy()), {}, {}, {true, true, false});
    EXPECT_TRUE(karton.Zmieniony);
    EXPECT_TRUE(karton.StareCeny);
    EXPECT_FALSE(karton.StaraCenaZak);
    EXPECT_NE(T().PodajIndeks1(), u"ABC"_s);
}

TEST_P(KopiowaniePolTowaruTest, ZapisanyTowarPrzejmujeTylkoRozniceBezBlokadICentrali)
{
    UstawNumerSklepu(1);
    const int k1 = Kontrahent("A"), k2 = Kontrahent("B"), k3 = Kontrahent("C");
    ZapiszZrodlo([&](TDmQORTowar& z) { UstawDostawcow(z, {k1, k2}); });
    TQORWspolnePolaArtykulu wszystkiePola = PodajWspolnePolaArtykulu(&Wykazy());
    wszystkiePola.set(24);

    // cel prepares the target before it is saved and may be empty; sprawdz looks at the target
    // after the copy.
    struct TPrzypadek {
        const char* opis;
        std::function<void(TDmQORTowar&)> cel;
        TQORReplPolaTow zBlokada, wszystkie;
        std::function<void(TDmQORTowar&)> sprawdz;
    };
    TQORReplPolaTow indeks1;
    // Bit 2 is the group that covers Indeks1: when it binds, "abc" stays while description 2 is
    // still taken over.
    indeks1.set(2);
    // The target starts with purchase price 1, retail price 2 and index "abc"; the source has 10,
    // 20, "ABC" and rate 2300. Under the sales price lock a target rate of 800 differs, so 1 and 2
    // stay. Under the purchase price lock the rates match, so retail becomes 20 and only the
    // purchase price stays at 1.
    const std::vector<TPrzypadek> przypadki = {
        {"the sales price lock and another rate keep rate and every price",
         [](TDmQORTowar& t) { t.UstawCKU(u"C1"_s), t.UstawBlokadeCenSp(true), t.UstawStawke(800); }, {}, {},
         [](TDmQORTowar& t) {
             EXPECT_EQ(t.PodajStawke(), 800);
             EXPECT_EQ(t.PodajCeneEw(), Kwota("1"));
             EXPECT_EQ(t.PodajCeneDet(), Kwota("2"));
         }},
        {"the purchase price lock with equal rates keeps only the purchase price",
         [](TDmQORTowar& t) { t.UstawCKU(u"C1"_s), t.UstawBlokadeCenyZak(true), t.UstawStawke(2300); }, {}, {},
         [](TDmQORTowar& t) {
             EXPECT_EQ(t.PodajCeneEw(), Kwota("1"));
             EXPECT_EQ(t.PodajCeneDet(), Kwota("20"));
         }},
        {"a group the head office manages for all central goods binds goods with a CKU code",
         [](TDmQORTowar& t) { t.UstawCKU(u"C1"_s); }, {}, indeks1,
         [](TDmQORTowar& t) {
             EXPECT_EQ(t.PodajIndeks1(), u"abc"_s);
             EXPECT_EQ(t.PodajOpis(2), u"opis"_s);
         }},
        {"goods without a CKU code ignore it, and a letter case difference is a difference", {}, {}, indeks1,
         [](TDmQORTowar& t) { EXPECT_EQ(t.PodajIndeks1(), u"ABC"_s); }},
        {"the change-lock groups bind only goods under the change lock", [](TDmQORTowar& t) { t.UstawCKU(u"C1"_s); },
         indeks1, {}, [](TDmQORTowar& t) { EXPECT_EQ(t.PodajIndeks1(), u"ABC"_s); }},
        {"under the change lock they do", [](TDmQORTowar& t) { t.UstawCKU(u"C1"_s), t.UstawBlokadeZmian(true); },
         indeks1, {}, [](TDmQORTowar& t) { EXPECT_EQ(t.PodajIndeks1(), u"abc"_s); }},
    };
    int kod = 100;
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int id = Zapisany(QString::number(++kod), [&](TDmQORTowar& t) {
            t.UstawCeneEw(Kwota("1"));
            t.UstawCeneDet(Kwota("2"));
            t.UstawIndeks1(u"abc"_s);
            if (p.cel)
                p.cel(t);
        });
        T().Wczytaj(id);
        const TFlagi f = Kopiuj(wszystkiePola, p.zBlokada, p.wszystkie);
        // Holds even where a lock keeps the index or prices, because the delivery remarks are
        // still taken over.
        EXPECT_TRUE(f.Zmieniony);
        EXPECT_EQ(T().PodajUwagiDoDostaw(), u"rano"_s) << "delivery remarks whatever the groups say";
        EXPECT_FALSE(T().CzyPodlegaMPP());
        p.sprawdz(T());
    }

    // Suppliers: the same ones in another order stay; one more replaces the list. Nothing else differs now.
    const int id = Zapisany(u"200"_s, [&](TDmQORTowar& t) { UstawDostawcow(t, {k2, k1}); });
    T().Wczytaj(id);
    // The first copy evens out the other fields; once that is saved and reloaded, the second can
    // show that supplier order alone is no change.
    Kopiuj(wszystkiePola);
    T().Zapisz();
    T().Wczytaj(id);
    EXPECT_FALSE(Kopiuj(wszystkiePola).Zmieniony) << "equal data, suppliers in another order";
    EXPECT_EQ(Dostawcy(T()).size(), 2u);
    // This appends, so the target has three suppliers against the source's two, and copying field
    // 24 must bring back exactly k1 and k2.
    UstawDostawcow(T(), {k3});
    EXPECT_TRUE(Kopiuj(Pola({24})).Zmieniony);
    EXPECT_EQ(Dostawcy(T()), (std::vector<int>{k1, k2}));
}

TEST_P(KopiowaniePolTowaruTest, CenyRegularneIdaPrzezStareCeny)
{
    ZapiszZrodlo();
    TQORTowStareCeny promocja;
    // The third and fourth parts are the regular retail and wholesale prices, 30 and 29, as
    // opposed to the 20 and 18 set on the source itself.
    promocja.WczytajZTekstu(u"5;C;30;29;28;27"_s);
    promocja.Zapisz(&Wykazy(), Zrodlo().PodajId(), false);
    // The source was loaded before its regular prices were saved, so it is read again to pick them
    // up.
    Zrodlo().Wczytaj(Zrodlo().PodajId());

    const int id = Zapisany(u"300"_s, [](TDmQORTowar& t) { t.UstawStawke(2300); });
    T().Wczytaj(id);
    // The target has no regular prices of its own yet, so 30 and 29 go into its current prices and
    // Zmieniony reports it.
    TFlagi f = Kopiuj(Pola({1, 2}));
    EXPECT_TRUE(f.Zmieniony);
    EXPECT_FALSE(f.StareCeny);
    EXPECT_EQ(T().PodajCeneDet(), Kwota("30")) << "the source's regular price, not its promotional one";
    EXPECT_EQ(T().PodajCeneHurt(), Kwota("29"));

    TQORTowStareCeny celu;
    celu.WczytajZTekstu(u"6;C;1;1;1;1"_s);
    celu.Zapisz(&Wykazy(), id, false);
    // Drops the unsaved 30 and 29 of the first copy and picks up the regular prices just stored.
    T().Wczytaj(id);
    const Currency biezaca = T().PodajCeneDet();
    // With regular prices of its own, the target takes the 30 there: StareCeny is raised instead
    // of Zmieniony, and the current price does not move. Kopiuj starts from fresh flags, so
    // nothing carries over from the first copy.
    f = Kopiuj(Pola({1}));
    EXPECT_FALSE(f.Zmieniony);
    EXPECT_TRUE(f.StareCeny);
    EXPECT_EQ(T().PodajStareCeny().CenaDet, Kwota("30"));
    EXPECT_EQ(T().PodajStareCeny().CenaHurt, Kwota("1")) << "wholesale was not chosen";
    EXPECT_EQ(T().PodajCeneDet(), biezaca);
}

} // namespace
