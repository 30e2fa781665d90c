#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/contractors/FormularzKontrahentaTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QScreen>
#include <QTabWidget>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class RozmiarFormularzaKontrahenta : public FormularzKontrahentaTest
{
};

TRELVO_NA_OBU_SILNIKACH(RozmiarFormularzaKontrahenta);

// The window opens as wide as its status bar in one row when the screen allows it, else with the bar's
// buttons wrapped onto further rows, never wider than the screen; its tabs fill the window's width and end
// above the bar.
TEST_P(RozmiarFormularzaKontrahenta, OpensWithItsWholeStatusBarAndTabsThatFillTheWindow)
{
    auto k = Nowy();
    k->Nowy();
    auto okno = Okno(*k);
    TFmQORFormularzKontrahenta& o = *okno;
    EXPECT_LE(o.width(), o.screen()->availableGeometry().width());
    auto* bar = o.findChild<TMStatusButtonBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(o.width(), std::min(bar->sizeHint().width(), o.screen()->availableGeometry().width()));
    SprawdzPasekPrzyciskow(o);
    auto* pg = o.findChild<QTabWidget*>(u"PgCtrl"_s);
    ASSERT_NE(pg, nullptr);
    const QRect zakladki(pg->mapTo(&o, QPoint(0, 0)), pg->size());
    EXPECT_GE(zakladki.right(), o.width() - 12);
    EXPECT_LE(zakladki.bottom(), bar->mapTo(&o, QPoint(0, 0)).y());
    PrzejdzZakladki(o, *pg, u"kontrahent"_s);
}

} // namespace
