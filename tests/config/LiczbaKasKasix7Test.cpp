// The working-mode window of point-of-sale stations, offscreen: the two sides and the list counts, the moves
// within the kind's total, OK only for a changed number, and the parameter button that opens it.

#include "config/DmQORWDWykazy.h"
#include "config/ui/FmQORLiczbaKasKasix7.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/config/WykazyTest.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/RozmiarOkna.h"
#include "tests/support/TestDatabase.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

using namespace OknaTestowe;

// Each test gets its own database with a module on top of it, both parameters stored as 1 and a
// service check that lets everything pass. Members are destroyed in reverse order, so the module
// goes before the database it points to, and the installation settings outlive both.
class LiczbaKasKasix7 : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    void SetUp() override
    {
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Db.Baza());
        Wykazy->PodajParametr(727)->SetAsInteger(1);
        Wykazy->PodajParametr(728)->SetAsInteger(1);
        // The program registers the service-password check at its start; here it lets everything through.
        TFmQORLiczbaKasKasix7::UstawWeryfikacjeSerwisowa([](TDmQORWDWykazy&) {});
    }
    // The check is held by the window class and not by a window, so it is cleared here to keep one
    // test's check from reaching the next.
    void TearDown() override { TFmQORLiczbaKasKasix7::UstawWeryfikacjeSerwisowa({}); }
    // The result of DoClick tells a press that was taken from one that a disabled button ignored,
    // and several tests rely on that difference.
    static bool Kliknij(TFmQORLiczbaKasKasix7& okno, const char* przycisk)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
    static bool OK(TFmQORLiczbaKasKasix7& okno)
    {
        return okno.PodajStatBar()->ButtonByName(QStringLiteral("OK")).GetEnabled();
    }
    // Joins four numbers: this kind's stations online, this kind's stations working through files,
    // then the sizes of the two lists, which count both kinds. "2|0|4|1" means two Dromix stations
    // online and none through files, with four and one on the lists.
    static QString Stan(const TFmQORLiczbaKasKasix7& o)
    {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(o.PanJakoDrukarki->text(), o.PanJakoKasy->text(), o.PanDrukarek->text(), o.PanKas->text());
    }

    // Three Kasix 7 stations and no Dromix ones. The second count is given as 0 on purpose: it
    // makes the stored 1 of parameter 728 exceed its total.
    UstawieniaInstalacji Stanowiska{{{QStringLiteral("Instalacja/StanowiskaKasix7"), 3},
                                     {QStringLiteral("Instalacja/StanowiskaDromix"), 0}}};
    TestDatabase Db;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
};

TEST_F(LiczbaKasKasix7, StationsMoveWithinTheKindsTotal)
{
    // The second argument picks the kind: true opens the window for Kasix 7 and parameter 727,
    // false for the other kind and parameter 728.
    TFmQORLiczbaKasKasix7 okno(nullptr, true, Wykazy.get());
    okno.DostosujWszystkieKontrolki();
    okno.show();
    ZachowajZdjecie(okno, QStringLiteral("LiczbaKasKasix7"));
    // A label narrower than its size hint would have its text cut, so each one is measured after
    // the layout has settled.
    for (QLabel* l : okno.findChildren<QLabel*>())
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
    EXPECT_EQ(okno.windowTitle(), "Tryb pracy stanowisk Kasix 7");
    // The label reads as the window has always worded it.
    EXPECT_EQ(okno.LblJakoKasy2->text(), "(komunikujących się z Qorvanaem przez pliki)");

    // One Kasix 7 till of 3 stations (the stored Dromix till reads 0 without Dromix stations): 2 online.
    EXPECT_EQ(Stan(okno), "2|1|2|1");
    EXPECT_FALSE(OK(okno));
    okno.SbJakoKasy->click();
    EXPECT_EQ(Stan(okno), "1|2|1|2");
    EXPECT_TRUE(OK(okno));
    // OK depends on the difference from the starting number and not on whether something was
    // clicked: 1 to 2 enables it, and 2 back to 1 disables it.
    okno.SbJakoDrukarki->click();
    EXPECT_FALSE(OK(okno)) << "back at the starting number";
    EXPECT_FALSE(Kliknij(okno, "OK"));

    // The arrow keys act as the speed buttons only while those are enabled.
    EXPECT_TRUE(Kliknij(okno, "JakoKasy"));
    // The first press takes the number from 1 to 2 and the second from 2 to 3. That is every
    // station of the kind, so the button shuts and the third press is refused.
    EXPECT_TRUE(Kliknij(okno, "JakoKasy"));
    EXPECT_FALSE(okno.SbJakoKasy->isEnabled());
    EXPECT_FALSE(Kliknij(okno, "JakoKasy"));
    EXPECT_EQ(okno.Kasix7Obecnie, 3);
    // Three presses bring 3 down to 0, the lower end, where the opposite button shuts in its turn.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Kliknij(okno, "JakoDrukarki"));
    EXPECT_FALSE(okno.SbJakoDrukarki->isEnabled());
    EXPECT_FALSE(Kliknij(okno, "JakoDrukarki"));
    EXPECT_EQ(Stan(okno), "3|0|3|0");
    EXPECT_EQ(Wykazy->PodajParametr(727)->GetAsInteger(), 1) << "nothing stored before OK";
    okno.hide();
}

TEST_F(LiczbaKasKasix7, AKindWithoutStationsOffersNothing)
{
    // The kind has no stations while parameter 728 still stores 1, so the window must cut the
    // stored number down to the total before showing it.
    TFmQORLiczbaKasKasix7 okno(nullptr, false, Wykazy.get());
    okno.DostosujWszystkieKontrolki();
    EXPECT_EQ(okno.LblJakoDrukarki1->text(), "Liczba stanowisk Novitus Next i mPOS Online");
    EXPECT_EQ(okno.PanJakoDrukarki->text(), "0");
    EXPECT_EQ(okno.PanJakoKasy->text(), "0") << "a stored 1 beyond a total of 0 reads as 0";
    EXPECT_FALSE(okno.SbJakoKasy->isEnabled());
    EXPECT_FALSE(okno.SbJakoDrukarki->isEnabled());
    EXPECT_FALSE(OK(okno));
}

TEST_F(LiczbaKasKasix7, TheDromixWindowChangesOnlyItsParameterWhileTheListsCountBothKinds)
{
    // Gives the Dromix count alone. The three Kasix 7 stations of the fixture stay in force, which
    // is how the lists reach five.
    UstawieniaInstalacji dromix{{{QStringLiteral("Instalacja/StanowiskaDromix"), 2}}};
    Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Db.Baza());
    Wykazy->PodajParametr(727)->SetAsInteger(1);
    Wykazy->PodajParametr(728)->SetAsInteger(0);
    TFmQORLiczbaKasKasix7 okno(nullptr, false, Wykazy.get());
    okno.DostosujWszystkieKontrolki();
    // Five stations, one Kasix 7 till: four on the fiscal printers' list, one on the tills'.
    EXPECT_EQ(Stan(okno), "2|0|4|1");
    // One station moves within the kind, 2|0 to 1|1, and takes the common lists along, 4|1 to 3|2.
    okno.SbJakoKasy->click();
    EXPECT_EQ(Stan(okno), "1|1|3|2");
    EXPECT_TRUE(Kliknij(okno, "OK"));
    EXPECT_EQ(Wykazy->PodajParametr(728)->GetAsInteger(), 1);
    EXPECT_EQ(Wykazy->PodajParametr(727)->GetAsInteger(), 1) << "the other kind stays";
}

// Without a service-password check nobody can confirm the change: OK changes nothing and the window stays.
TEST_F(LiczbaKasKasix7, WithoutAServiceCheckOKChangesNothing)
{
    TFmQORLiczbaKasKasix7::UstawWeryfikacjeSerwisowa({});
    TFmQORLiczbaKasKasix7 okno(nullptr, true, Wykazy.get());
    okno.DostosujWszystkieKontrolki();
    okno.SbJakoKasy->click();
    // Asserted first, so that the press below tests the missing check and not merely a disabled
    // button.
    ASSERT_TRUE(OK(okno));
    ZapisKomunikatow komunikaty;
    // The press may throw or return quietly, and both are accepted. What counts is the stored
    // number and the window's result, where 1 would mean an accepted dialog.
    try {
        Kliknij(okno, "OK");
    } catch (const EMException&) {
    }
    EXPECT_EQ(Wykazy->PodajParametr(727)->GetAsInteger(), 1);
    EXPECT_NE(okno.result(), 1);
}

TEST_F(LiczbaKasKasix7, TheParameterButtonStoresOnlyAnAcceptedChange)
{
    ZarejestrujDialogTrybuPracyStanowisk();
    TMCfgParam* kasix7 = Wykazy->PodajParametr(727);
    // Three stations with 1 stored for files leave 3 - 1 = 2 online.
    EXPECT_EQ(kasix7->GetText(true), "2 online + 1 przez pliki");
    // Starts as true so that the cancelled window has to be the one that turns it to false.
    bool zaakceptowano = true;
    // The callback is prepared before the button is pressed, because the press opens the window
    // and the clicks must happen while it is open.
    PodczasOkna<TFmQORLiczbaKasKasix7>([](TFmQORLiczbaKasKasix7& o) {
        o.SbJakoKasy->click();
        Kliknij(o, "Anuluj");
    });
    kasix7->OnBtnClick(*kasix7, zaakceptowano);
    EXPECT_FALSE(zaakceptowano);
    EXPECT_EQ(kasix7->GetAsInteger(), 1);

    // A refused service confirmation keeps the window open and stores nothing.
    ZapisKomunikatow komunikaty;
    int pytania = 0;
    // The first question is refused by an exception and the second passes, so the two presses of
    // OK below take one path each.
    TFmQORLiczbaKasKasix7::UstawWeryfikacjeSerwisowa([&](TDmQORWDWykazy&) {
        if (++pytania == 1)
            throw EMException(QStringLiteral("odmowa"));
    });
    PodczasOkna<TFmQORLiczbaKasKasix7>([](TFmQORLiczbaKasKasix7& o) {
        o.SbJakoKasy->click();
        Kliknij(o, "OK");
        EXPECT_TRUE(o.isVisible());
        Kliknij(o, "OK");
    });
    // The flag is still false from the cancelled window, so reading true afterwards proves that
    // this run set it.
    kasix7->OnBtnClick(*kasix7, zaakceptowano);
    TFmQORLiczbaKasKasix7::UstawWeryfikacjeSerwisowa({});
    EXPECT_TRUE(zaakceptowano);
    EXPECT_EQ(pytania, 2);
    ASSERT_EQ(komunikaty.Komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty.Komunikaty[0].contains(QStringLiteral("odmowa")));
    EXPECT_EQ(kasix7->GetAsInteger(), 2);
    EXPECT_EQ(Wykazy->PodajParametr(728)->GetValue(), "1") << "the other kind stays";
    TDmQORWDWykazy::UstawDialogTrybuPracyStanowisk({});
}

} // namespace
