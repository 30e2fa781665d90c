/*
 * Checks how document-list filters for shop, goods and contractor turn a choice into a database
 * condition, and how they show it as text. A test puts a filter into a filter list, sets its
 * value, asks the matching PodajWarunek function for a condition, then passes that condition to
 * Wlasne or Repliki and compares the document ids that come back. UzupelnijOpis comes between
 * choosing and reading the text, because it corrects the chosen set against the database. Chooser
 * windows and message boxes are replaced by handlers registered for the whole program, so the
 * fixture has to clear them after each test.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/DmQORWDBase.h"
#include "goods/DmQORListaTowarow.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Filtr_DokKontrahent.h"
#include "lists/QORWykLadWTle_Filtr_DokSklepy.h"
#include "lists/QORWykLadWTle_Filtr_DokTowar.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/DokumentyTest.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/OknoWyboru.h"

#include <gtest/gtest.h>

namespace
{
using V = std::vector<int>;

// The contractors and replicas created here are shared by the tests below, so changing an id or a
// number shifts the expected lists in several of them.
class FiltryDokSklepTowarKontrahent : public DokumentyTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the inserts need its database. When it marks
        // the test as skipped, the inserts are left out.
        DokumentyTest::SetUp();
        if (IsSkipped())
            return;
        // Shops 1..3 numbered 5, 2 and 0 (shop 3 inactive); contractors 5 and 6 are no shops.
        Kontrahent(1, QStringLiteral("Sklep pięć"), 5);
        Kontrahent(2, QStringLiteral("Sklep dwa"), 2);
        // The number 0 matters as well as the inactive flag: the single-shop case below expects a
        // shop without a positive number to be passed over.
        Kontrahent(3, QStringLiteral("Sklep zero"), 0, 0);
        Kontrahent(5, QStringLiteral("Dostawca"));
        Kontrahent(6, QStringLiteral("Płatnik"));
        // Replica documents 10, 20 and 30 belong to shops 1, 2 and 3. Each carries its shop's own
        // ids, so shop 2 has contractor 102 and payer 202, and these match a central contractor
        // only through SklepKontr.
        for (int s = 1; s <= 3; ++s)
            Replika(s, 10 * s, 33,
                    QStringLiteral("SklepKontrId=%1;SklepPlatnikId=%2").arg(100 + s).arg(200 + s));
        // Shop 1 maps its contractor 101 to 5 and its payer 201 to 6.
        Wykonaj(QStringLiteral("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (1, 101, 5)"));
        Wykonaj(QStringLiteral("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (1, 201, 6)"));
        // Shop 2 gets a mapping for its contractor but none for payer 202, and shop 3 gets none at
        // all. The payer cases rely on this gap to expect no replica for payer 5.
        Wykonaj(QStringLiteral("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (2, 102, 5)"));
    }
    void TearDown() override
    {
        // The handlers registered by the tests capture local variables by reference. Left in
        // place, they would point at dead objects when the next test opens a chooser or a message
        // box.
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>({});
        TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>({});
        TxTools::UstawObslugeMsgBox({});
        DokumentyTest::TearDown();
    }
};

TEST_P(FiltryDokSklepTowarKontrahent, SklepyWybraneWszystkieZwinieteINarzucone)
{
    TQORWykLadWTle_ListaFiltrow filtry;
    // The raw pointer stays in use after Dodaj, so the test can change the filter while the list
    // is asked for conditions. The test itself does not delete it.
    auto* wiele = new TQORWykLadWTle_Filtr_DokSklepy(true, -1, true);
    filtry.Dodaj(wiele);
    EXPECT_EQ(wiele->PodajKlucz(), QStringLiteral("DokSklepy"));
    QString w;
    // The last argument is the shop fixed by the list, with -1 for none. An empty choice returns
    // false, and the string then still selects all three replicas.
    EXPECT_FALSE(PodajWarunekSklepowDok(filtry, w, -1));
    EXPECT_EQ(Repliki(w), (V{10, 20, 30}));

    // Every shop chosen means no restriction at all.
    for (int s : {1, 2, 3})
        wiele->PodajSklepy().Add(s);
    wiele->UzupelnijOpis(Baza());
    EXPECT_TRUE(wiele->PodajSklepy().GetIsEmpty());
    EXPECT_EQ(wiele->PodajTekstWartosci(), QStringLiteral("<wszystkie>"));
    EXPECT_FALSE(PodajWarunekSklepowDok(filtry, w, -1));

    wiele->PodajSklepy().Add(3);
    wiele->PodajSklepy().Add(2);
    wiele->PodajSklepy().Add(99); // no such shop
    // The unknown shop 99 drops out here, which is why three added ids read as two chosen.
    wiele->UzupelnijOpis(Baza());
    EXPECT_EQ(wiele->PodajTekstWartosci(), QStringLiteral("<wybrano 2>"));
    w.clear();
    EXPECT_TRUE(PodajWarunekSklepowDok(filtry, w, -1));
    EXPECT_EQ(Repliki(w), (V{20, 30}));
    // A shop the list fixes overrides the filter.
    w.clear();
    // The filter still holds shops 2 and 3, yet only replica 10 of the fixed shop 1 comes back.
    EXPECT_TRUE(PodajWarunekSklepowDok(filtry, w, 1));
    EXPECT_EQ(Repliki(w), (V{10}));

    // Without the multiple flag a set collapses to the chosen shop with the lowest positive number.
    TQORWykLadWTle_Filtr_DokSklepy jeden(true, -1, false);
    EXPECT_EQ(jeden.PodajKlucz(), QStringLiteral("DokSklep"));
    for (int s : {1, 2, 3})
        jeden.PodajSklepy().Add(s);
    // Shop numbers decide, not ids: shop 1 has number 5, shop 2 has 2, and shop 3 has 0, which is
    // not positive. Shop 2 therefore remains.
    jeden.UzupelnijOpis(Baza());
    EXPECT_EQ(jeden.PodajSklepy().Values(), (V{2}));
    EXPECT_EQ(jeden.PodajTekstWartosci(), QStringLiteral("2 Sklep dwa"));

    // A fixed shop is the filter's only value and neither button changes it.
    TQORWykLadWTle_Filtr_DokSklepy narzucony(true, 3, true);
    EXPECT_TRUE(narzucony.CzyNarzucony());
    EXPECT_FALSE(narzucony.Wyczysc(0));
    narzucony.UzupelnijOpis(Baza());
    EXPECT_EQ(narzucony.PodajSklepy().Values(), (V{3}));

    // More than 255 shops go as groups of at most 255, joined by "or", and still run.
    TQORWykLadWTle_ListaFiltrow duzo;
    auto* d = new TQORWykLadWTle_Filtr_DokSklepy(true, -1, true);
    duzo.Dodaj(d);
    // These are 300 ids, so the groups hold at most 255 and two of them are needed. UzupelnijOpis
    // is deliberately not called, as it would drop the ids without a shop. Shop 1 is outside the
    // range, so replica 10 is missing from the result.
    for (int s = 2; s <= 301; ++s)
        d->PodajSklepy().Add(s);
    w.clear();
    EXPECT_TRUE(PodajWarunekSklepowDok(duzo, w, -1));
    EXPECT_EQ(w.count(QStringLiteral(" in (")), 2);
    EXPECT_TRUE(w.contains(QStringLiteral(" or\r\n")));
    EXPECT_EQ(Repliki(w), (V{20, 30}));
}

TEST_P(FiltryDokSklepTowarKontrahent, TowarWTrybachDokumentowINastepnych)
{
    Wykonaj(QStringLiteral("insert into Towar (TowId, Nazwa, Aktywny) values (7, 'Mleko', 1)"));
    Wykonaj(QStringLiteral("insert into Towar (TowId, Nazwa, Aktywny) values (8, '', 0)"));
    // 100 has the goods itself; 101 (type 63) only through its follower 102; 103 has other goods; 104 (type
    // 2) is followed by 102 too.
    Dok(100, 2);
    Dok(101, 63);
    Dok(102, 64);
    Dok(103, 5);
    Dok(104, 2);
    for (const auto& [dok, tow] : {std::pair{100, 7}, {102, 7}, {103, 8}})
        Wykonaj(QStringLiteral("insert into PozDok (DokId, TowId, Kolejnosc) values (%1, %2, 1)")
                    .arg(dok)
                    .arg(tow));
    // The row reads from follower to predecessor: 102 follows 101. Swapping the two columns would
    // reverse what modes 1 and 2 find.
    Wykonaj(QStringLiteral("insert into Zaleznosc (DokId, PoprzedniDokId) values (102, 101)"));
    Wykonaj(QStringLiteral("insert into Zaleznosc (DokId, PoprzedniDokId) values (102, 104)"));
    // Replica positions carry the shop's own goods id. Shop 2 maps its 77 to item 7, so replica 20
    // is the one that can match.
    Wykonaj(QStringLiteral("insert into SklepTowar (SklepId, SklepTowId, TowId) values (2, 77, 7)"));
    Wykonaj(QStringLiteral(
        "insert into SklepPozDok (SklepId, SklepDokId, Kolejnosc, SklepTowId) values (2, 20, 1, 77)"));

    // Mode 0 looks at the document's own positions, and mode 1 at those of its followers, so 101
    // and 104 match through 102. Mode 2 accepts both ways, but 104, of type 2, is not expected
    // there although 102 follows it, while 101, of type 63, is.
    const struct {
        int Tryb;
        V Wlasne;
        V Repliki;
        // False marks a mode whose replica condition is empty. In mode 2 the function still
        // returns true, and the empty string lets all three replicas through.
        bool CzyWarunekReplik;
    } przypadki[] = {
        {0, {100, 102}, {20}, true},
        {1, {101, 104}, {}, true},
        {2, {100, 101, 102}, {10, 20, 30}, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Tryb);
        TQORWykLadWTle_ListaFiltrow filtry;
        auto* f = new TQORWykLadWTle_Filtr_DokTowar(false, p.Tryb);
        filtry.Dodaj(f);
        QString w;
        // Until an item is chosen, the filter sets no condition in any of the modes.
        EXPECT_FALSE(PodajWarunekTowaruDok(filtry, w, false));
        f->UstawTowId(7);
        EXPECT_TRUE(PodajWarunekTowaruDok(filtry, w, false));
        EXPECT_EQ(Wlasne(w), p.Wlasne);
        QString r;
        EXPECT_TRUE(PodajWarunekTowaruDok(filtry, r, true));
        EXPECT_EQ(!r.isEmpty(), p.CzyWarunekReplik);
        EXPECT_EQ(Repliki(r), p.Repliki);
    }

    // A nameless item reads by its id; an inactive one opens the chooser on all goods.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(wykazy.get(), false);
    TQORWykLadWTle_Filtr_DokTowar f(false, 0);
    f.UstawTowId(8);
    f.Przygotuj(*lista);
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("<id = 8>"));
    // The starting value -1 shows whether the chooser was opened at all, since the handler
    // overwrites it with the mode of the list it receives.
    int tryb = -1;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaTowarow>([&](TDmQORListaElementow& l, int) {
        tryb = static_cast<TDmQORListaTowarow&>(l).Tryb;
        // The window ends with result 2, so Kliknij has to return false and item 8 has to stay
        // chosen. The next chooser test returns 1 to accept.
        return std::make_unique<TOknoWyboru>([](TOknoWyboru&) { return 2; });
    });
    EXPECT_FALSE(f.Kliknij(0, *lista));
    EXPECT_EQ(tryb, 11);
    EXPECT_EQ(f.PodajTowId(), 8);
}

TEST_P(FiltryDokSklepTowarKontrahent, KontrahentAlboPlatnikNaObuCzesciach)
{
    Dok(100, 33);
    Dok(101, 33);
    Dok(102, 33);
    Wykonaj(QStringLiteral("insert into DokKontr (DokId, KontrId) values (100, 5)"));
    Wykonaj(QStringLiteral("insert into DokKontr (DokId, KontrId) values (101, 5)"));
    Wykonaj(QStringLiteral("insert into DokKontr (DokId, KontrId) values (102, 6)"));
    // 101 names payer 6, who counts instead of its contractor.
    Wykonaj(QStringLiteral("insert into DokDodKth (DokId, Znaczenie, KontrId) values (101, 1, 6)"));
    // Meaning 1000 is a decoy: contractor 6 is named on document 100, but not as payer, so 100
    // must still be found under payer 5.
    Wykonaj(QStringLiteral("insert into DokDodKth (DokId, Znaczenie, KontrId) values (100, 1000, 6)"));

    // Payer 5 finds only 100, because 101 names payer 6. Payer 6 finds 101 by that name and 102
    // through its contractor, as it names no payer. Among the replicas, payer 201 of shop 1 maps
    // to 6, while the unmapped payer 202 of shop 2 does not fall back to contractor 5.
    const struct {
        bool Platnik;
        int Kontrahent;
        V Wlasne;
        V Repliki;
    } przypadki[] = {
        {false, 5, {100, 101}, {10, 20}},
        {true, 5, {100}, {}},
        {true, 6, {101, 102}, {10}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Platnik);
        TQORWykLadWTle_DokFiltryStale stale;
        // The settlements list works on the payer, a list of invoices on the contractor.
        if (p.Platnik)
            stale.Wariant = 17;
        else
            stale.TypyDok.Dodaj(33);
        TQORWykLadWTle_ListaFiltrow filtry;
        auto* f = new TQORWykLadWTle_Filtr_DokKontrahent(true, false, -1, 0, p.Platnik);
        filtry.Dodaj(f);
        f->PodajKontrahentow().Add(p.Kontrahent);
        QString w, r;
        EXPECT_TRUE(PodajWarunekKontrahentaDok(filtry, w, false, stale, -1));
        EXPECT_EQ(Wlasne(w), p.Wlasne);
        EXPECT_TRUE(PodajWarunekKontrahentaDok(filtry, r, true, stale, -1));
        EXPECT_EQ(Repliki(r), p.Repliki);
        // The list's fixed contractor wins over the filter.
        w.clear();
        // The last argument is the contractor fixed by the list. With 6 the filter's own choice no
        // longer counts, so even the cases that chose 5 expect the documents of 6.
        EXPECT_TRUE(PodajWarunekKontrahentaDok(filtry, w, false, stale, 6));
        EXPECT_EQ(Wlasne(w), p.Platnik ? (V{101, 102}) : (V{102}));
    }
    TQORWykLadWTle_DokFiltryStale bezFiltra;
    // In this variant a fixed contractor gives no condition: the call returns false and leaves the
    // string empty although 5 is passed.
    bezFiltra.Wariant = 10;
    QString w;
    EXPECT_FALSE(PodajWarunekKontrahentaDok(TQORWykLadWTle_ListaFiltrow(), w, false, bezFiltra, 5));
    EXPECT_TRUE(w.isEmpty());
}

TEST_P(FiltryDokSklepTowarKontrahent, WyborKontrahentowDoLimituINieistniejacyNarzucony)
{
    // Ids 1000 to 1255 make 256 contractors, one more than the filter accepts.
    for (int k = 1000; k < 1256; ++k)
        Kontrahent(k, QStringLiteral("K%1").arg(k));
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza());
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(wykazy.get(), false);
    TQORWykLadWTle_Filtr_DokKontrahent f(true, true, -1, 0, false);
    std::vector<int> otwarteZ;
    TDmQORListaElementow::ZarejestrujOkno<TDmQORListaKontrahentow>([&](TDmQORListaElementow&, int) {
        return std::make_unique<TOknoWyboru>([&](TOknoWyboru& okno) {
            // The count is recorded before the marks are cleared, so it shows what the filter
            // passed to the window. The push also has to come before the choice of 256 or 255
            // below, which depends on the vector's size.
            otwarteZ.push_back(okno.Zaznaczone.GetCount());
            okno.Zaznaczone.Clear();
            // 256 marks the first time, 255 the second.
            const int ile = otwarteZ.size() == 1 ? 256 : 255;
            for (int k = 1000; k < 1000 + ile; ++k)
                okno.Zaznaczone.Add(-1, k);
            return 1;
        });
    });
    QStringList komunikaty;
    // Title, flags and text are joined into one string, so a single comparison covers all three.
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int flagi) {
        komunikaty << tytul + QLatin1Char('|') + QString::number(flagi) + QLatin1Char('|') + tekst;
        return 1;
    });
    // One click covers two openings: 256 marks bring up the message and reopen the window, then
    // 255 marks are accepted.
    EXPECT_TRUE(f.Kliknij(0, *lista));
    // A fatal check, because the next line reads the first message and must not run on an empty
    // list.
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith(QStringLiteral(
        "Zaznaczono zbyt wielu kontrahentów|64|W tym filtrze można wybrać maksymalnie 255 kontrahentów.")));
    // The chooser reopened on the 256 marked.
    EXPECT_EQ(otwarteZ, (V{0, 256}));
    EXPECT_EQ(f.PodajKontrahentow().GetCount(), 255);
    EXPECT_EQ(f.PodajTekstWartosci(), QStringLiteral("<wybrano 255>"));

    // A fixed contractor that does not exist stays chosen and reads "?"; a free choice of one is emptied.
    TQORWykLadWTle_Filtr_DokKontrahent narzucony(true, false, 4444, 0, false);
    narzucony.UzupelnijOpis(Baza());
    EXPECT_EQ(narzucony.PodajTekstWartosci(), QStringLiteral("?"));
    EXPECT_EQ(narzucony.PodajPierwszegoKontrahenta(), 4444);
    TQORWykLadWTle_Filtr_DokKontrahent wolny(true, false, -1, 0, false);
    wolny.PodajKontrahentow().Add(4444);
    wolny.UzupelnijOpis(Baza());
    EXPECT_EQ(wolny.PodajTekstWartosci(), QStringLiteral("<nie wybrano>"));
    // A shop as contractor reads with its number.
    wolny.PodajKontrahentow().Add(2);
    // Were the missing 4444 still in the set, two contractors would be chosen and the text would
    // be a count instead of this name.
    wolny.UzupelnijOpis(Baza());
    EXPECT_EQ(wolny.PodajTekstWartosci(), QStringLiteral("sklep 2 Sklep dwa"));
}

// Tests written with TEST_P run only for an instantiated suite, so this name has to follow the
// fixture's name.
TRELVO_NA_OBU_SILNIKACH(FiltryDokSklepTowarKontrahent);
} // namespace
