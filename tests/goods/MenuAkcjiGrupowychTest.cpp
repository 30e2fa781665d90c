/*
 * Checks the goods list's group operations: when a confirmed marking brings up the menu, which
 * items a user's rights enable, and what firing an item does. AkceptacjaWyboru stores the marks
 * and calls the menu hook, UtworzMenuAkcjiGrupowych builds the actions for a list, and
 * AkcjaGrupowaClick runs the operation registered for an action. The hook, the operations and the
 * message box handler are set through static calls and outlive a single list, so tests replace
 * them with counters or recorders and they are cleared afterwards.
 */
#include "goods/ui/MenuAkcjiGrupowych.h"
#include "framework/OknoWykazu.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/AkcjeGrupoweTowarow.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The list window as the list module sees it: a mode and the marks.
class OknoZaznaczania : public TOknoWykazu
{
public:
    explicit OknoZaznaczania(int tryb) : FTryb(tryb) {}
    void Przygotuj(bool) override {}
    // Returns at once, so no test waits in a modal loop.
    int ShowModal() override { return 1; }
    void ZapiszUstawienia() override {}
    void UstawTekstWszystko(const QString&) override {}
    void UstawMoznaPusty(bool) override {}
    // Gives out the window's own set by reference, so changes made through it stay in the window.
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    void UstawBlokady(const TMacSetOfCoords&, const TMacSetOfCoords&) override {}
    void ZastosujBlokady() override {}
    bool CzyMoznaZaznaczac() override { return true; }
    int PodajTrybOkna() const override { return FTryb; }

private:
    int FTryb;
    TMacSetOfCoords FZaznaczone;
};

class MenuAkcjiGrupowychTest : public SlownikiTest
{
protected:
    // The handlers capture locals of the test by reference and would point at dead variables if
    // they stayed registered. Of the operations just agMarzaRabatNarzut is reset here; a test that
    // registers another has to clear it itself.
    void TearDown() override
    {
        TDmQORListaTowarow::UstawPokazMenu({});
        TDmQORListaTowarow::UstawOperacje(agMarzaRabatNarzut, {});
        TxTools::UstawObslugeMsgBox({});
        SlownikiTest::TearDown();
    }

    // Enabled items of the popup, for a user with only these rights.
    QStringList Dostepne(const QList<int>& prawa, int akcjeOgraniczone = 0)
    {
        // Replaces the rights of all users in the database, so each call starts from nothing and
        // does not add to the previous one.
        Baza().ExecSQL(u"delete from Uprawnienie"_s);
        for (int p : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, :R from Uzytkownik"_s, {{u"R"_s, p}});
        // A new connection and configuration module are made after the rights are written, so the
        // list does not work with rights loaded for an earlier call. The three objects are
        // declared in order of dependence and destroyed in reverse.
        const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, wykazy.get());
        // Set before the menu is built, because the items' states are read from it straight
        // afterwards.
        lista->AkcjeOgraniczone = akcjeOgraniczone;
        // Declared after the list, so the window is destroyed while the list its menu serves still
        // exists.
        QWidget okno;
        QMenu* menu = UtworzMenuAkcjiGrupowych(*lista, &okno);
        QStringList wynik;
        // The size of the literal includes its terminating zero, hence the minus one: 8 characters
        // are cut, and PMIAkcjaGrupowaKlonowanie becomes GrupowaKlonowanie.
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled())
                wynik << a->objectName().mid(int(std::size(u"PMIAkcja")) - 1);
        return wynik;
    }
};

TRELVO_NA_OBU_SILNIKACH(MenuAkcjiGrupowychTest);

TEST_P(MenuAkcjiGrupowychTest, AConfirmedMarkingPopsTheMenuWithTheFirstMarkedGoodsInListOrder)
{
    // Added in an order other than the alphabetical one, so that the order of insertion and the
    // order of the list differ.
    const int c = DodajTowar(u"1"_s, {{u"Nazwa"_s, u"Cukier"_s}});
    const int a = DodajTowar(u"2"_s, {{u"Nazwa"_s, u"Ananas"_s}});
    const int b = DodajTowar(u"3"_s, {{u"Nazwa"_s, u"Banan"_s}});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
    lista->TrybOkna = 1;
    lista->UstawPoleSortowania(u"Nazwa"_s);
    lista->Wczytaj();
    int pokazane = 0;
    // Stands in for showing the popup: it counts the calls and checks that there is one state for
    // each action.
    TDmQORListaTowarow::UstawPokazMenu(
        [&](TDmQORListaTowarow&, TOknoWykazu&, const std::vector<TStanAkcjiGrupowej>& stany) {
            ++pokazane;
            EXPECT_EQ(stany.size(), size_t(agLiczbaAkcji));
        });
    QStringList komunikaty;
    TxTools::UstawObslugeMsgBox([&](const QString& t, const QString& k, int f) {
        // Recorded as title, text and flags, so one comparison covers all three.
        komunikaty << k + u'|' + t + u'|' + QString::number(f);
        return 1;
    });

    OknoZaznaczania okno(TDmQORListaElementow::TrybZaznaczania);
    TMacSetOfCoords zaznaczone;
    // A mark is a pair with -1 first and the goods id second.
    zaznaczone.Add(-1, c);
    zaznaczone.Add(-1, b);
    zaznaczone.Add(-1, 999); // not among the rows
    // False although the marks were taken: in this mode they lead to the menu and are not a
    // finished choice.
    EXPECT_FALSE(lista->AkceptacjaWyboru(&okno, &zaznaczone));
    // The id without a row stays in the set and counts towards the three, but it cannot become the
    // first marked.
    EXPECT_EQ(lista->ZaznaczoneTowary.GetCount(), 3);
    // Sorted by name the rows are Ananas, Banan, Cukier. Ananas is not marked, so Banan comes
    // first even though Cukier was marked before it.
    EXPECT_EQ(lista->PierwszyZaznaczony, b);
    EXPECT_EQ(lista->OknoAkcjiGrupowej, &okno);
    EXPECT_EQ(pokazane, 1);

    // Nothing marked: said, and the old set is gone.
    TMacSetOfCoords puste;
    EXPECT_FALSE(lista->AkceptacjaWyboru(&okno, &puste));
    EXPECT_EQ(komunikaty, QStringList{u"Operacje grupowe|Nic nie zaznaczono|64"_s});
    EXPECT_EQ(lista->ZaznaczoneTowary.GetCount(), 0);
    EXPECT_EQ(lista->PierwszyZaznaczony, -1);
    EXPECT_EQ(pokazane, 1);

    // Outside group operations the base accepts; the comparison window refuses a marking.
    lista->TrybOkna = 0;
    EXPECT_TRUE(lista->AkceptacjaWyboru(&okno, &zaznaczone));
    lista->TrybOkna = 2;
    EXPECT_FALSE(lista->AkceptacjaWyboru(&okno, &zaznaczone));
    (void)a;
}

TEST_P(MenuAkcjiGrupowychTest, ItemsFollowTheUsersRights)
{
    const QStringList zawsze{u"GrupowaWysylajNaUrzadzenia"_s, u"GrupowaWeryfikacjaTowarowZTurnelo"_s,
                             u"GrupowaPrzypisanieKraju"_s, u"GrupowaZywnosc"_s, u"GrupowaOplataCukrowa"_s};
    // The Turnelo item needs right 296 too. The sugar fee item stays as designed: its operation checks the right.
    QStringList bezPraw = zawsze;
    bezPraw.removeOne(u"GrupowaWeryfikacjaTowarowZTurnelo"_s);
    EXPECT_EQ(Dostepne({}), bezPraw);
    // The comparison includes order, so the assortment item must also stand ahead of the others in
    // the menu.
    EXPECT_EQ(Dostepne({142}), QStringList{u"GrupowaZmianaAsortymentu"_s} + bezPraw);
    // Right 297 is enough for the status change but not for the category change, while 296 opens
    // both.
    EXPECT_EQ(Dostepne({297}).count(u"GrupowaZmianaStatusu"_s), 1);
    EXPECT_EQ(Dostepne({297}).count(u"GrupowaZmianaKategorii"_s), 0);
    const QStringList z296 = Dostepne({296});
    for (const QString& a : {u"GrupowaZmianaKategorii"_s, u"GrupowaZmianaStawkiVAT"_s, u"GrupowaZmianaStatusu"_s,
                             u"GrupowaZmianaGTU"_s, u"AktualizacjaDoZamknietejZmianyFiskalnej"_s})
        EXPECT_TRUE(z296.contains(a)) << a.toStdString();
    EXPECT_FALSE(z296.contains(u"GrupowaKlonowanie"_s));
    EXPECT_FALSE(z296.contains(u"GrupowaGastroDomyslnaKolejnoscWydruku"_s));
    // Cloning is missing with 296 alone and appears once 24 and 12 are added.
    EXPECT_TRUE(Dostepne({296, 24, 12}).contains(u"GrupowaKlonowanie"_s));
    // Web-shop items: right 284 (or 269) and 270, even in restricted use.
    EXPECT_FALSE(Dostepne({284}).contains(u"GrupowaWysylacNaSklepInternetowy"_s));
    EXPECT_TRUE(Dostepne({284, 270}, 1).contains(u"GrupowaWysylacNaSklepInternetowy"_s));
    EXPECT_TRUE(Dostepne({269, 270}).contains(u"GrupowaAktwynyWSklepieInter"_s));
    // Restricted use disables everything that depends on it.
    const QStringList ograniczone = Dostepne({142, 296, 297, 24, 12}, 1);
    EXPECT_FALSE(ograniczone.contains(u"GrupowaZmianaAsortymentu"_s));
    EXPECT_FALSE(ograniczone.contains(u"GrupowaZmianaStatusu"_s));
    EXPECT_TRUE(ograniczone.contains(u"GrupowaWeryfikacjaTowarowZTurnelo"_s));
}

// Labels with one shop's prices need the label module and a database that manages its shops' prices
// remotely, and are never offered in restricted use.
TEST_P(MenuAkcjiGrupowychTest, ShopPriceLabelsAreOfferedOnlyUnderRemotePriceManagement)
{
    const QString pozycja = u"WydrukEtykietZdalneZarzadzanie"_s;
    // The label switch and the installation setting both outlast a list, so both are turned off
    // again before the checks. Compared with zdalnie, each of the other three menus lacks exactly
    // one condition: the remote management setting, unrestricted use or the label module.
    TDmQORListaTowarow::UstawDrukEtykiet(true);
    const QStringList bezZarzadzania = Dostepne({});
    Ustawienia::Instalacji()->setValue(u"Instalacja/ZdalneZarzadzanieCenami"_s, true);
    const QStringList zdalnie = Dostepne({});
    const QStringList ograniczone = Dostepne({}, 1);
    TDmQORListaTowarow::UstawDrukEtykiet(false);
    const QStringList bezModulu = Dostepne({});
    Ustawienia::Instalacji()->remove(u"Instalacja/ZdalneZarzadzanieCenami"_s);
    EXPECT_TRUE(bezZarzadzania.contains(u"GrupowaWydrukEtykiet"_s));
    EXPECT_FALSE(bezZarzadzania.contains(pozycja));
    EXPECT_TRUE(zdalnie.contains(pozycja));
    EXPECT_FALSE(ograniczone.contains(pozycja));
    EXPECT_FALSE(bezModulu.contains(pozycja));
}

TEST_P(MenuAkcjiGrupowychTest, ADisabledItemThatFiresRunsNothing)
{
    int uruchomione = 0;
    TDmQORListaTowarow::UstawOperacje(agMarzaRabatNarzut, [&](TDmQORListaTowarow&) { ++uruchomione; });
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
    lista->AkcjaGrupowaClick(agMarzaRabatNarzut);
    EXPECT_EQ(uruchomione, 1);
    // The same list is restricted after a successful run, so the second click shows that the state
    // is tested at the time of the click and not just when a menu is built.
    lista->AkcjeOgraniczone = 1;
    lista->AkcjaGrupowaClick(agMarzaRabatNarzut);
    EXPECT_EQ(uruchomione, 1);
}

TEST_P(MenuAkcjiGrupowychTest, TheVatChangeRunsOnlyWithItsOwnRight)
{
    int uruchomione = 0;
    TDmQORListaTowarow::UstawOperacje(agZmianaStawkiVAT, [&](TDmQORListaTowarow&) { ++uruchomione; });
    // Right 296 alone already enables the VAT item in the menu, yet the operation also asks for
    // 94. The two passes together must therefore run it once.
    for (const QList<int>& prawa : {QList<int>{296}, QList<int>{296, 94}}) {
        Baza().ExecSQL(u"delete from Uprawnienie"_s);
        for (int p : prawa)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) select UzId, :R from Uzytkownik"_s,
                           {{u"R"_s, p}});
        // Built anew in each pass so that the list sees the rights just written.
        const std::unique_ptr<TQORBazaDanych> baza = Db().NowePolaczenie();
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, wykazy.get());
        lista->AkcjaGrupowaClick(agZmianaStawkiVAT);
    }
    EXPECT_EQ(uruchomione, 1);
    // TearDown does not reset this operation, and the handler refers to the local counter.
    TDmQORListaTowarow::UstawOperacje(agZmianaStawkiVAT, {});
}

// An operation's error, fired from the popup's item, shows as a message and goes no further: past the menu's
// signal it would reach the event loop and end the program. A stop the user chose shows nothing.
TEST_P(MenuAkcjiGrupowychTest, AnItemsErrorShowsAsAMessageAndAStopShowsNothing)
{
    QStringList komunikaty;
    TxTools::UstawObslugeMsgBox([&](const QString& t, const QString&, int) {
        komunikaty << t;
        return 1;
    });
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
    QWidget okno;
    // Found by its full object name, with the prefix that Dostepne cuts off.
    QAction* pozycja =
        UtworzMenuAkcjiGrupowych(*lista, &okno)->findChild<QAction*>(u"PMIAkcjaGrupowaMarzaRabatNarzut"_s);
    // Stops the test here, as trigger on a null pointer would crash it.
    ASSERT_NE(pozycja, nullptr);
    // Registered after the menu was built and still used, since the operation is looked up when
    // the item fires.
    TDmQORListaTowarow::UstawOperacje(agMarzaRabatNarzut,
                                      [](TDmQORListaTowarow&) { throw EQORWDError(2070); });
    // A disabled action ignores trigger, so the message expected next also proves that the item
    // was enabled and ran.
    EXPECT_NO_THROW(pozycja->trigger());
    // Has to stop the test on failure, because the first message is read right after.
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].startsWith(u"Brak połączenia z serwerem etykiet"_s))
        << komunikaty[0].toStdString();
    TDmQORListaTowarow::UstawOperacje(agMarzaRabatNarzut,
                                      [](TDmQORListaTowarow&) { throw EQORPrzerwanie(); });
    EXPECT_NO_THROW(pozycja->trigger());
    // Still the one message from the error before: the stop added none.
    EXPECT_EQ(komunikaty.size(), 1);
}

} // namespace
