#include "contractors/ui/RejestryPubliczneOkna.h"
#include "framework/ui/FmQORFiltrNazwyTowaru.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;

namespace
{

// A new contractor's tax number is asked in the search dialog's tax-number kind: its caption, the "NIP:"
// label and the note naming the registers; OK gives the number typed, Cancel none.
TEST(RejestryPubliczneOkna, TheTaxNumberIsAskedInTheSearchDialog)
{
    TRejestryPubliczneOkna rejestry;
    PodczasOkna<TFmQORFiltrNazwyTowaru>([](TFmQORFiltrNazwyTowaru& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Nowy kontrahent - podaj NIP"_s);
        EXPECT_EQ(okno.LblFragment->text(), u"NIP:"_s);
        EXPECT_FALSE(okno.PanUwaga->isHidden());
        EXPECT_EQ(okno.LblUwaga->text(), u"Dane kontrahenta zostaną automatycznie wyszukane w VIES"_s);
        okno.EdFragment->setText(u" 5260250274 "_s);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_EQ(rejestry.PodajNIP(u"Nowy kontrahent - podaj NIP"_s,
                                u"Dane kontrahenta zostaną automatycznie wyszukane w VIES"_s),
              std::optional<QString>(u"5260250274"_s));

    PodczasOkna<TFmQORFiltrNazwyTowaru>(
        [](TFmQORFiltrNazwyTowaru& okno) { okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick(); });
    EXPECT_EQ(rejestry.PodajNIP(u"Nowy kontrahent - podaj NIP"_s, u"VIES"_s), std::nullopt);
}

} // namespace
