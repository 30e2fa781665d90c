#include "devices/PytanieONoweUrzadzenie.h"
#include "dialogs/ui/FmQORNoweUrzadzenie.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"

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
    static void TearDownTestSuite() { UstawPytajONoweUrzadzenie({}); }
};

// The preselected kind by what comes in; Enter on a button accepts the kind shown selected.
TEST_F(NoweUrzadzenie, AnUnknownKindOpensOnTheScaleAndEnterTakesTheSelectedKind)
{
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
    EXPECT_EQ(rodzaj, 4);
}

} // namespace
