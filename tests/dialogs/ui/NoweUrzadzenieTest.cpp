/*
 * Tests the window that asks which kind of device to add. The kind travels as a number passed by
 * reference to PytajONoweUrzadzenie: it decides which radio button is selected at the start and
 * takes the chosen kind when the window is confirmed. A second test builds the window without
 * showing it and reads its translated button captions.
 */
#include "devices/PytanieONoweUrzadzenie.h"
#include "dialogs/ui/FmQORNoweUrzadzenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/JezykTestowy.h"

#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using namespace OknaTestowe;

class NoweUrzadzenie : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UstawKatalogUstawien();
        TFmQORNoweUrzadzenie::Zarejestruj();
    }
    // Empties the question hook, so that later suites do not open this window.
    static void TearDownTestSuite() { UstawPytajONoweUrzadzenie({}); }
};

// The preselected kind by what comes in; Enter on a button accepts the kind shown selected.
TEST_F(NoweUrzadzenie, AnUnknownKindOpensOnTheScaleAndEnterTakesTheSelectedKind)
{
    // Each row gives the kind passed in, the radio button it should select, the one the test
    // clicks and the kind that must come back. 0 and 3 match no button and fall back to RbWaga; in
    // the last row the choice stays as it was.
    const struct {
        int Wejscie;
        const char* Zaznaczony;
        const char* Wybierz;
        int Wynik;
    } przypadki[] = {
        {0, "RbWaga", "RbWaga", 2},
        {6, "RbElektroEtykiety", "RbSprawdzarka", 4},
        {3, "RbWaga", "RbElektroEtykiety", 6},
        {5, "RbLicznik", "RbLicznik", 5},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Wejscie);
        PodczasOkna<TFmQORNoweUrzadzenie>([&](TFmQORNoweUrzadzenie& okno) {
            EXPECT_TRUE(okno.findChild<QRadioButton*>(QString::fromLatin1(p.Zaznaczony))->isChecked());
            EXPECT_TRUE(okno.PodajStatBar()->ButtonByName(u"OK"_s).isEnabled());
            auto* rb = okno.findChild<QRadioButton*>(QString::fromLatin1(p.Wybierz));
            rb->click();
            // Enter must work from the radio button itself, so the focus is put there rather than
            // on OK.
            rb->setFocus();
            Klawisz(&okno, Qt::Key_Return);
        });
        int rodzaj = p.Wejscie;
        EXPECT_TRUE(PytajONoweUrzadzenie(rodzaj, nullptr));
        EXPECT_EQ(rodzaj, p.Wynik);
    }
    PodczasOkna<TFmQORNoweUrzadzenie>(
        [](TFmQORNoweUrzadzenie& okno) { okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick(); });
    int rodzaj = 4;
    EXPECT_FALSE(PytajONoweUrzadzenie(rodzaj, nullptr));
    // Cancel leaves the caller's number alone.
    EXPECT_EQ(rodzaj, 4);
}

// The window's own section numbers all six buttons, the four field buttons of the dialog base first.
TEST_F(NoweUrzadzenie, TranslatesItsSixButtonsByNumber)
{
    const TJezykTestowy jezyk("QorWyDok_FQorNUrz\tStatBarButtons1Text_00001\tWstecz\n"
                              "QorWyDok_FQorNUrz\tStatBarButtons1Text_00004\tCtrl pole\n"
                              "QorWyDok_FQorNUrz\tStatBarButtons1Text_00005\tNext\n"
                              "QorWyDok_FQorNUrz\tStatBarButtons1Text_00006\tCancel\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    // Built after the test language is in place, because the captions are already set when the
    // constructor returns.
    TFmQORNoweUrzadzenie okno(nullptr);
    // NextCtrl has no entry among the translations above, so it shows that a button without one
    // keeps its built-in caption.
    const std::pair<const char*, const char*> oczekiwane[] = {{"PrevCtrl", "Wstecz"},
                                                              {"NextCtrl", "Nast. pole"},
                                                              {"CtrlEnter", "Ctrl pole"},
                                                              {"OK", "Next"},
                                                              {"Anuluj", "Cancel"}};
    for (const auto& [nazwa, tekst] : oczekiwane)
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa)).GetText(),
                  QString::fromUtf8(tekst))
            << nazwa;
}

} // namespace
