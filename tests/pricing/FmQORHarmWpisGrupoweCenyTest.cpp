/*
 * Opens the modal windows that set sales or purchase prices for a set of goods in a schedule
 * entry, and checks the prices that end up in the entry. A script is registered with PodczasOkna
 * before the call that opens the window, so the script has to come first or the call finds nobody
 * to click. Within a test, later openings depend on what earlier ones left in the user settings,
 * so the order of the steps matters.
 */
#include "framework/ui/MEditor.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/ui/FmQORHarmWpisGrupowaCenaZak.h"
#include "pricing/ui/FmQORHarmWpisGrupowaMarza.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/pricing/HarmWpisTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace FmQORHarmWpisGrupoweCenyTest_detail
{

class OknaGrupowychCen : public HarmWpisTest
{
protected:
    void SetUp() override
    {
        HarmWpisTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested here
        // before going on.
        if (IsSkipped())
            return;
        // Removes the whole group of remembered window choices. A choice left by an earlier test
        // would preselect a radio button and break the first-opening checks.
        Ustawienia::Uzytkownika()->remove(u"Okna"_s);
    }
    static TMacSetOfIntegers Zbior(int id)
    {
        TMacSetOfIntegers z;
        z.Add(id);
        return z;
    }
    static void OK(TFmQORWDDlgBase& okno) { okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); }
    // Searches the window's children by object name and type. A mismatch gives null, so the names
    // used must follow the form.
    template <class T> static T* Kontrolka(QWidget& okno, const char* nazwa)
    {
        return okno.findChild<T*>(QString::fromLatin1(nazwa));
    }
};

TEST_P(OknaGrupowychCen, SprzedazPrzezStronyIZapamietanySposob)
{
    TOdpowiedzi odpowiedzi;
    const int towar = Towar(u"Mleko"_s, 2300, 9, 4.6);
    auto wpis = Wpis();
    wpis->UstawTyp(0);
    // An empty set gives false, and no window script is registered at this point.
    EXPECT_FALSE(UstalCenySprzedazyHarmonogramu(*wpis, TMacSetOfIntegers(), nullptr));

    PodczasOkna<TFmQORHarmWpisGrupowaMarza>([](TFmQORHarmWpisGrupowaMarza& okno) {
        EXPECT_TRUE(okno.EdTowary->text().endsWith(u"] Mleko"_s));
        // Nothing preselected the first time: OK stays on the choice page.
        OK(okno);
        EXPECT_TRUE(okno.CzyStronaWidoczna(okno.TsWybor));
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"Dalej"_s);
        Kontrolka<QRadioButton>(okno, "RbRabat")->setChecked(true);
        OK(okno);
        EXPECT_EQ(okno.PgCtrl->currentWidget()->objectName(), u"TsRabat"_s);
        // The button named Anuluj goes one page back here, so the same click cancels only on the
        // choice page.
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText(), u"Wstecz"_s);
        auto* rabat = Kontrolka<TMEditor>(okno, "MEdRabat");
        rabat->setText(u"10"_s);
        // Commits the typed text. The 10 is a percentage and is held as the fraction 0.1, which is
        // checked after the page is opened again.
        okno.AkceptujKontrolke(rabat);
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        EXPECT_TRUE(okno.CzyStronaWidoczna(okno.TsWybor));
        OK(okno);
        // The value typed before going back is kept.
        EXPECT_EQ(okno.Ceny.Rabat.PodajWartosc(), Currency::FromDouble(0.1));
        OK(okno);
    });
    EXPECT_TRUE(UstalCenySprzedazyHarmonogramu(*wpis, Zbior(towar), nullptr));
    Currency cena;
    // The expected net price comes back from the rounded gross: 9.96 / 1.23 = 8.09756, held as
    // 8.0976.
    ASSERT_TRUE(wpis->PodajCene(towar, 1, cena));
    // 8.10 net is 9.963 gross, which the retail table rounds to 9.96 as sale prices are configured gross.
    EXPECT_EQ(cena, Currency::FromDouble(8.0976));
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(u"Okna/GrupowaMarzaHZC/OstatnieUstawienia/Opcja"_s).toString(),
              u"Rabat"_s);

    // The way used last is preselected; text that is no percentage is refused and the page stays.
    PodczasOkna<TFmQORHarmWpisGrupowaMarza>([](TFmQORHarmWpisGrupowaMarza& okno) {
        EXPECT_TRUE(Kontrolka<QRadioButton>(okno, "RbRabat")->isChecked());
        Kontrolka<QRadioButton>(okno, "RbCenyProc")->setChecked(true);
        OK(okno);
        auto* proc = Kontrolka<TMEditor>(okno, "MEdCenyProc");
        proc->setText(u"x"_s);
        EXPECT_ANY_THROW(okno.AkceptujKontrolke(proc));
        EXPECT_EQ(okno.PgCtrl->currentWidget()->objectName(), u"TsCenyProc"_s);
        // The first click returns to the choice page, the second closes the window.
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(UstalCenySprzedazyHarmonogramu(*wpis, Zbior(towar), nullptr));
    // Cancelled: nothing new is kept.
    EXPECT_EQ(Ustawienia::Uzytkownika()->value(u"Okna/GrupowaMarzaHZC/OstatnieUstawienia/Opcja"_s).toString(),
              u"Rabat"_s);
}

TEST_P(OknaGrupowychCen, ZakupWgRabatuBezZaokraglen)
{
    TOdpowiedzi odpowiedzi;
    const int towar = Towar(u"Kawa"_s, 2300, 9, 4.99);
    auto wpis = Wpis();
    wpis->UstawTyp(2);
    PodczasOkna<TFmQORHarmWpisGrupowaCenaZak>([](TFmQORHarmWpisGrupowaCenaZak& okno) {
        EXPECT_FALSE(Kontrolka<QRadioButton>(okno, "RbCeny")->isChecked());
        // Cancelling still leaves a trace: the next opening has RbCeny checked, where this one had
        // not.
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(UstalCenyZakupuHarmonogramu(*wpis, Zbior(towar)));
    PodczasOkna<TFmQORHarmWpisGrupowaCenaZak>([](TFmQORHarmWpisGrupowaCenaZak& okno) {
        // Shown once before, never confirmed: the equal price is the fallback way.
        EXPECT_TRUE(Kontrolka<QRadioButton>(okno, "RbCeny")->isChecked());
        EXPECT_EQ(Kontrolka<QLabel>(okno, "LblZakBrutto")->text(), u"NETTO"_s);
        Kontrolka<QRadioButton>(okno, "RbRabat")->setChecked(true);
        OK(okno);
        auto* rabat = Kontrolka<TMEditor>(okno, "MEdRabat");
        // Focus goes to the editor first, as the Enter below is meant for it.
        rabat->setFocus();
        rabat->setText(u"10"_s);
        // Enter in the page's one editor confirms it.
        OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    });
    EXPECT_TRUE(UstalCenyZakupuHarmonogramu(*wpis, Zbior(towar)));
    Currency cena;
    // 4.99 less 10% is 4.491, and the third decimal must survive; rounding to 4.49 would fail
    // here.
    ASSERT_TRUE(wpis->PodajCene(towar, 1, cena));
    EXPECT_EQ(cena, Currency::FromDouble(4.491));
    EXPECT_TRUE(odpowiedzi.Pytania.empty());
}

// TEST_P bodies run only once the fixture is instantiated, so this line must stay for the tests
// above to run.
TRELVO_NA_OBU_SILNIKACH(OknaGrupowychCen);

} // namespace FmQORHarmWpisGrupoweCenyTest_detail
