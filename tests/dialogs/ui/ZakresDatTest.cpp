/*
 * Drives the date-range window through its own controls and checks both what it shows and what the
 * range object holds afterwards. In most tests a lambda is handed to PodczasOkna first; the Edytuj
 * call that follows opens the window, the lambda works on it and closes it, and only then does
 * Edytuj return. Checks inside the lambda therefore see the live window, and those after Edytuj
 * see what was handed back. The last test builds the window directly and never runs it.
 */
#include "dialogs/ui/FmQORZakresDat.h"
#include "documents/QORZakresListyDokumentow.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/JezykTestowy.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using namespace OknaTestowe;

class ZakresDat : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UstawKatalogUstawien();
        TFmQORZakresDat::Zarejestruj();
    }
    // UstawEdycje is static, so its setting would outlast the suite; an empty one is put there at
    // the end.
    static void TearDownTestSuite() { TQORZakresListyDokumentow::UstawEdycje({}); }

    // setText emits neither textEdited nor editingFinished, so the helper calls ZmianaKontrolki
    // itself to make the window take the text as an entry.
    static void Wpisz(TFmQORZakresDat& okno, QLineEdit* pole, const QString& tekst)
    {
        pole->setText(tekst);
        okno.ZmianaKontrolki(pole);
    }
    static void Ustaw(TFmQORZakresDat& okno, QDateEdit* pole, QDate data)
    {
        // The date goes in first, because ZmianaKontrolki is what applies the rules between the
        // dates and it has to see the new value.
        pole->setDate(data);
        okno.ZmianaKontrolki(pole);
    }
    static void Kliknij(TFmQORZakresDat& okno, const char* przycisk)
    {
        okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
    }
    // click() emits clicked, which setChecked would not, and does nothing on a disabled button.
    static void Wybierz(TFmQORZakresDat& okno, QRadioButton* rb) { rb->click(); }
};

TEST_F(ZakresDat, TypedDayCountsAndTermsAreReadAndBounded)
{
    // The rows run in order on one window. "12000" is cut to 9999 and "-3" to 0, and the text is
    // rewritten to the number taken, so " 7 " with its plus shows as "7". The last row leaves 0,
    // which is the count expected after the window closes.
    const struct {
        const char* Wpisane;
        int IleDni;
    } dni[] = {{"+5", 5}, {" + 7 ", 7}, {"abc", 7}, {"12000", 9999}, {"-3", 0}};
    // The sign is shown even for zero, and the singular label goes with both 1 and -1. "-5000" is
    // limited to -999. The last row leaves +14, the starting point for the step button below.
    const struct {
        const char* Wpisane;
        const char* Pokazane;
        const char* Etykieta;
    } terminy[] = {{"1", "+1", "DZIEŃ"},
                   {"-1", "-1", "DZIEŃ"},
                   {"0", "+0", "DNI"},
                   {"-5000", "-999", "DNI"},
                   {"14", "+14", "DNI"}};
    TQORZakresListyDokumentow zakres;
    // Kind 3 is the last-days option, so the window opens with the day count enabled and the term
    // disabled.
    zakres.JakiZakres = 3;
    zakres.IleOstatnichDni = 1;
    PodczasOkna<TFmQORZakresDat>([&](TFmQORZakresDat& okno) {
        EXPECT_TRUE(okno.RbOstatnieDni->isChecked());
        EXPECT_TRUE(okno.MEdIleDni->isEnabled());
        EXPECT_FALSE(okno.MEdTermin->isEnabled());
        for (const auto& d : dni) {
            Wpisz(okno, okno.MEdIleDni, QString::fromUtf8(d.Wpisane));
            EXPECT_EQ(okno.PodajZakres().IleOstatnichDni, d.IleDni) << d.Wpisane;
            EXPECT_EQ(okno.MEdIleDni->text(), QString::number(d.IleDni));
        }
        Wybierz(okno, okno.RbPlatneDoTerminu);
        EXPECT_EQ(okno.PodajZakres().JakiZakres, 6);
        EXPECT_TRUE(okno.MEdTermin->isEnabled());
        for (const auto& t : terminy) {
            Wpisz(okno, okno.MEdTermin, QString::fromUtf8(t.Wpisane));
            EXPECT_EQ(okno.MEdTermin->text(), QString::fromUtf8(t.Pokazane)) << t.Wpisane;
            EXPECT_EQ(okno.LblPlatne->text(), QString::fromUtf8(t.Etykieta)) << t.Wpisane;
        }
        // One step up from the +14 left by the table gives +15, and this is the term the range
        // must carry after OK.
        okno.MEdTermin->KliknijPrzycisk(true);
        EXPECT_EQ(okno.MEdTermin->text(), u"+15"_s);
        Kliknij(okno, "OK");
    });
    // The second argument says whether the payable kinds are offered; kind 6 could not be chosen
    // with false.
    EXPECT_TRUE(zakres.Edytuj(u"Testowy"_s, true));
    EXPECT_EQ(zakres.JakiZakres, 6);
    // Values of kinds that were not chosen come back too: kind 6 is selected, yet the 0 typed for
    // kind 3 is returned.
    EXPECT_EQ(zakres.IleOstatnichDni, 0);
    EXPECT_EQ(zakres.TerminPlatnosci, 15);
}

TEST_F(ZakresDat, APeriodClosesUpAndAFromDateStopsAtToday)
{
    // Taken once, so that all offsets in the test count from the same day.
    const QDate dzis = QDate::currentDate();
    TQORZakresListyDokumentow zakres;
    zakres.JakiZakres = 5;
    zakres.PoczatekZakresu = TDateTime::FromQDate(dzis.addDays(-10));
    zakres.KoniecZakresu = TDateTime::FromQDate(dzis.addDays(-5));
    PodczasOkna<TFmQORZakresDat>([&](TFmQORZakresDat& okno) {
        EXPECT_FALSE(okno.CbPrzyszlosc->isEnabled()) << "a period has no later documents";
        // The period starts as -10 to -5. An end at -20 pulls the start to -20, and the start then
        // set to -2 pushes the end to -2, so the period shrinks to one day and is never reversed.
        Ustaw(okno, okno.DtpKoniec, dzis.addDays(-20));
        EXPECT_EQ(okno.DtpPoczatek->date(), dzis.addDays(-20)) << "an end before the start moves the start";
        Ustaw(okno, okno.DtpPoczatek, dzis.addDays(-2));
        EXPECT_EQ(okno.DtpKoniec->date(), dzis.addDays(-2)) << "a start after the end moves the end";
        Wybierz(okno, okno.RbOdDaty);
        EXPECT_TRUE(okno.CbPrzyszlosc->isEnabled());
        // Three days ahead is cut back to today, the latest start the from-date kind takes.
        Ustaw(okno, okno.DtpOdDaty, dzis.addDays(3));
        EXPECT_EQ(okno.DtpOdDaty->date(), dzis);
        // The button toggles the box under this kind, so ending unchecked means it stood checked
        // before.
        Kliknij(okno, "Przyszlosc");
        EXPECT_FALSE(okno.CbPrzyszlosc->isChecked());
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(zakres.Edytuj(u"Testowy"_s, false));
    EXPECT_EQ(zakres.JakiZakres, 4);
    EXPECT_EQ(zakres.DataPoczatkowa.ToQDate(), dzis);
    // The period dates are handed back although kind 4 was accepted, so a later switch to the
    // period finds them as they were left.
    EXPECT_EQ(zakres.PoczatekZakresu.ToQDate(), dzis.addDays(-2));
    EXPECT_EQ(zakres.KoniecZakresu.ToQDate(), dzis.addDays(-2));
    EXPECT_FALSE(zakres.PrzyszloscTez);
}

TEST_F(ZakresDat, WithoutPayablesAStoredPayableKindShowsAllAndItsKeysDoNothing)
{
    TQORZakresListyDokumentow zakres;
    // Kind 6 is payable, but the window is opened below with false, so it has to fall back to kind
    // 0.
    zakres.JakiZakres = 6;
    PodczasOkna<TFmQORZakresDat>([&](TFmQORZakresDat& okno) {
        EXPECT_TRUE(okno.RbWszystkie->isChecked());
        EXPECT_TRUE(okno.RbPlatneDoTerminu->isHidden());
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Zapisz"_s).GetText(), u"Zapisz jako domyślny"_s);
        // The options behind these two buttons are not on offer, so the clicks must leave kind 0
        // rather than select something invisible.
        Kliknij(okno, "PlatneDoTerminu");
        Kliknij(okno, "PlatneDoDnia");
        EXPECT_EQ(okno.PodajZakres().JakiZakres, 0);
        Kliknij(okno, "Zakres");
        EXPECT_TRUE(okno.RbZakres->isChecked());
        // With the payable options hidden the period is the last one, so Down has nowhere to go,
        // while Up moves from kind 5 to kind 4.
        Klawisz(&okno, Qt::Key_Down);
        EXPECT_EQ(okno.focusWidget(), okno.RbZakres) << "nothing below the period";
        Klawisz(&okno, Qt::Key_Up);
        EXPECT_TRUE(okno.RbOdDaty->isChecked());
        Kliknij(okno, "Dzisiaj");
        EXPECT_EQ(okno.focusWidget(), okno.RbDzisiaj);
        // Enter closes the window here, which is why this lambda clicks no OK.
        Klawisz(&okno, Qt::Key_Return);
        EXPECT_EQ(okno.PodajWynikModalny(), 1) << "Enter on today accepts";
    });
    EXPECT_TRUE(zakres.Edytuj(u"Testowy"_s, false));
    EXPECT_EQ(zakres.JakiZakres, 2);
}

TEST_F(ZakresDat, CancelKeepsTheCallersRangeWhileASavedDefaultStays)
{
    TQORZakresListyDokumentow zakres;
    zakres.JakiZakres = 2;
    PodczasOkna<TFmQORZakresDat>([&](TFmQORZakresDat& okno) {
        Wybierz(okno, okno.RbOstatnieDni);
        Wpisz(okno, okno.MEdIleDni, u"30"_s);
        // Saving the default acts at once and on the window's current state, before Anuluj
        // discards that state for the caller.
        Kliknij(okno, "Zapisz");
        Kliknij(okno, "Anuluj");
    });
    // The name is given with blanks around it, while the default is read back below under the bare
    // name, so both have to lead to the same entry.
    EXPECT_FALSE(zakres.Edytuj(u" DomyslnyTest "_s, true));
    EXPECT_EQ(zakres.JakiZakres, 2);
    // 7 is the count of a fresh range; the 30 typed must not reach it after a cancel.
    EXPECT_EQ(zakres.IleOstatnichDni, 7);
    // A second, untouched object is used, so 3 and 30 can only come from what was stored.
    TQORZakresListyDokumentow domyslny;
    domyslny.OdczytajZRejestru(u"DomyslnyTest"_s, true);
    EXPECT_EQ(domyslny.JakiZakres, 3);
    EXPECT_EQ(domyslny.IleOstatnichDni, 30);
}

// Ctrl+F switches the later-dates box only for the open-ended kinds 1 to 4; the bar's texts are numbered
// from the base's field buttons on.
TEST_F(ZakresDat, CtrlFSwitchesOnlyForOpenEndedKindsAndTheBarIsNumberedFromTheFieldButtons)
{
    // The number in each key picks the button: 00001 lands on PrevCtrl, 00004 on CtrlEnter and
    // 00005 on OK.
    const TJezykTestowy jezyk("QorWyDok_FQorFt\tStatBarButtons1Text_00001\tWstecz\n"
                              "QorWyDok_FQorFt\tStatBarButtons1Text_00004\tCtrl pole\n"
                              "QorWyDok_FQorFt\tStatBarButtons1Text_00005\tDobrze\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    for (int rodzaj = 0; rodzaj < 8; ++rodzaj) {
        SCOPED_TRACE(rodzaj);
        TQORZakresListyDokumentow zakres;
        zakres.JakiZakres = rodzaj;
        TFmQORZakresDat okno(nullptr, true, u"Testowy"_s, zakres);
        // The window is not run here, so its controls are adjusted by an explicit call before they
        // are read.
        okno.DostosujWszystkieKontrolki();
        if (rodzaj == 0) {
            EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"PrevCtrl"_s).GetText(), u"Wstecz"_s);
            EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"CtrlEnter"_s).GetText(), u"Ctrl pole"_s);
            EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"Dobrze"_s);
        }
        // The state before the click is remembered, so the check does not depend on the default.
        // Kind 4 must flip it, kind 5 must leave it.
        const bool przed = okno.PodajZakres().PrzyszloscTez;
        Kliknij(okno, "Przyszlosc");
        const bool otwarty = rodzaj >= 1 && rodzaj <= 4;
        EXPECT_EQ(okno.PodajZakres().PrzyszloscTez, otwarty ? !przed : przed);
        // The box and the value must agree for closed kinds as well, where the click changes
        // nothing.
        EXPECT_EQ(okno.CbPrzyszlosc->isChecked(), okno.PodajZakres().PrzyszloscTez);
    }
}

} // namespace
