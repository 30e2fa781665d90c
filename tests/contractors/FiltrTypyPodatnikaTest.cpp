/*
 * Tests the drop-down that picks taxpayer types: eight codes in three branches, with 0 to 3 under
 * VAT, 4 and 5 under EU, and 6 and 7 under non-EU. The choice lives as a set in the list module's
 * FiltrPodatnika and as the array WybraneTypy in the window. Most of the window checks work on the
 * object directly; the test of WybierzTypyPodatnika opens it modally and acts through a zero timer
 * that must be started before the call.
 */
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/FmQORFiltrTypyPodatnika.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MacShiftColor.h"
#include "tests/contractors/KontrahentTest.h"

#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class FiltrTypyPodatnikaTest : public KontrahentBazaTest
{
protected:
    void SetUp() override
    {
        KontrahentBazaTest::SetUp();
        if (IsSkipped())
            return;
        Lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy());
    }
    void TearDown() override
    {
        Lista.reset();
        KontrahentBazaTest::TearDown();
    }
    // Runs `akcja` on the drop-down once it shows.
    static void PoPokazaniu(std::function<void(TFmQORFiltrTypyPodatnika&)> akcja)
    {
        // The timer fires on the first turn of the event loop, which is the loop run by the modal
        // call that follows in the test. The action is copied in, because this function's argument
        // is gone by then.
        QTimer::singleShot(0, [akcja] {
            auto* okno = dynamic_cast<TFmQORFiltrTypyPodatnika*>(QApplication::activePopupWidget());
            if (okno == nullptr)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* o = dynamic_cast<TFmQORFiltrTypyPodatnika*>(w); o && o->isVisible())
                        okno = o;
            ASSERT_NE(okno, nullptr);
            akcja(*okno);
        });
    }
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> Lista;
};

INSTANTIATE_TEST_SUITE_P(SQLite, FiltrTypyPodatnikaTest, ::testing::Values(TSilnikBazy::SQLite),
                         NazwaSilnika);

TEST_P(FiltrTypyPodatnikaTest, TheDescriptionNamesTheChosenTypesAndWhetherTheyRestrict)
{
    struct TPrzypadek {
        std::initializer_list<int> Kody;
        QString Opis;
        bool Ogranicza;
    };
    // A complete branch is named once, as codes 4 and 5 give "podatnicy UE", while a partial
    // branch lists its chosen types. All eight codes mean no restriction, but an empty set still
    // counts as restricting.
    const TPrzypadek przypadki[] = {
        {{0, 4, 5}, u"VAT czynny, podatnicy UE"_s, true},
        {{0, 1, 2, 3, 4, 5}, u"podatnicy VAT, podatnicy UE"_s, true},
        {{0, 1, 2, 3, 4, 5, 6, 7}, u"<bez filtrowania>"_s, false},
        {{}, u"NIC NIE WYBRANO"_s, true},
        {{3, 7}, u"VAT wykreślony, non UE niezarejestrowany"_s, true},
        {{1, 6, 7}, u"VAT zwolniony, podatnicy non UE"_s, true},
    };
    for (const TPrzypadek& p : przypadki) {
        *Lista->FiltrPodatnika = Zbior(p.Kody);
        // Preset to the opposite of the expected result, so a call that left the flag alone would
        // be caught.
        bool ogranicza = !p.Ogranicza;
        EXPECT_EQ(PodajOpisFiltruTypowPodatnika(*Lista, ogranicza), p.Opis);
        EXPECT_EQ(ogranicza, p.Ogranicza) << p.Opis.toStdString();
    }
}

TEST_P(FiltrTypyPodatnikaTest, TheTreeMapsRowsThroughItsCollapsedBranchesAndSetsWholeBranches)
{
    TFmQORFiltrTypyPodatnika okno(nullptr);
    okno.WybraneTypy[0] = okno.WybraneTypy[2] = true;
    okno.DostosujWszystkieKontrolki();
    // Three branch rows plus eight types, as the branches are open at the start.
    EXPECT_EQ(okno.PodajLiczbeWierszy(), 11);
    // A picture for a look by eye, only when asked for.
    if (!qEnvironmentVariableIsEmpty("TRELVO_ZDJECIA_WYKAZOW")) {
        okno.resize(270, okno.height());
        okno.UstawStanKontrolek();
        okno.grab().save(qEnvironmentVariable("TRELVO_ZDJECIA_WYKAZOW") + u"/podatnik.png"_s);
    }
    TFmQORFiltrTypyPodatnika::TWiersz w;
    ASSERT_TRUE(okno.PodajWiersz(0, w));
    EXPECT_EQ(w.Tekst, u"Podatnik VAT (2 z 4)"_s);
    EXPECT_EQ(w.Stan, 0);
    EXPECT_TRUE(w.Galaz && w.Rozwiniety);
    ASSERT_TRUE(okno.PodajWiersz(4, w));
    EXPECT_EQ(w.Tekst, u"wykreślony"_s);
    EXPECT_EQ(w.Stan, -1);
    EXPECT_FALSE(okno.PodajWiersz(11, w));
    EXPECT_EQ(okno.GrTree->topLevelItem(0)->checkState(0), Qt::PartiallyChecked);

    okno.UstawZaznaczenie(0, true);
    // The last four array elements are not listed and so are false: ticking row 0 touches its own
    // branch only.
    EXPECT_EQ(okno.WybraneTypy, (std::array<bool, 8>{true, true, true, true}));
    okno.PodajWiersz(0, w);
    EXPECT_EQ(w.Tekst, u"Podatnik VAT (wszystkie)"_s);

    okno.RozwinGalaz(0, false);
    // With VAT closed the rows are 0 VAT, 1 EU, 2 and 3 its types, 4 non-EU, 5 and 6 its types: 11
    // less the four hidden ones.
    EXPECT_EQ(okno.PodajLiczbeWierszy(), 7);
    okno.PodajWiersz(1, w);
    EXPECT_EQ(w.Tekst, u"Podatnik UE (0 z 2)"_s) << "collapsing VAT puts the EU branch on row 1";
    okno.PodajWiersz(4, w);
    EXPECT_TRUE(w.Galaz);
    EXPECT_TRUE(w.Tekst.startsWith(u"Podatnik non UE"_s));
    okno.RozwinGalaz(1, false);
    okno.PodajWiersz(2, w);
    EXPECT_TRUE(w.Tekst.startsWith(u"Podatnik non UE"_s));
    // The first argument is a visible row, so 1 means the EU branch here, although with VAT open
    // it would be the first VAT type. Setting the branch must not open the closed VAT branch.
    okno.UstawZaznaczenie(1, true);
    EXPECT_TRUE(okno.WybraneTypy[4] && okno.WybraneTypy[5]);
    EXPECT_FALSE(okno.GrTree->topLevelItem(0)->isExpanded());

    // The grid's own check of a leaf reaches the codes.
    okno.RozwinGalaz(0, true);
    okno.GrTree->topLevelItem(0)->child(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(okno.WybraneTypy[1]);
    EXPECT_EQ(okno.GrTree->topLevelItem(0)->checkState(0), Qt::PartiallyChecked);

    okno.UstawZaznaczenie(0, false);
    // VAT is open again, so its four types push the EU branch from row 1 to row 5.
    okno.UstawZaznaczenie(5, false);
    okno.UstawZaznaczenie(8, false);
    EXPECT_EQ(okno.WybraneTypy, (std::array<bool, 8>{}));
    EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetEnabled())
        << "nothing chosen: nothing to apply";
}

TEST_P(FiltrTypyPodatnikaTest, AClickOutsideCancelsButHandsTheLayoutBackAndOKReplacesTheSet)
{
    *Lista->FiltrPodatnika = Zbior({0, 1, 2, 3, 4, 5, 6, 7});
    bool vat = false, ue = false, nonUe = false;
    int gorny = -1, biezacy = -1;
    // WybierzTypyPodatnika blocks, so the action is queued first. With VAT closed, row 1 is the EU
    // branch; its untick must be lost by the click outside.
    PoPokazaniu([](TFmQORFiltrTypyPodatnika& okno) {
        okno.GrTree->topLevelItem(0)->setExpanded(false);
        okno.UstawZaznaczenie(1, false);
        okno.UstawBiezacyWiersz(2);
        const QPoint poza = okno.frameGeometry().bottomRight() + QPoint(40, 40);
        QMouseEvent klik(QEvent::MouseButtonPress, okno.mapFromGlobal(poza), poza, Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&okno, &klik);
    });
    EXPECT_FALSE(WybierzTypyPodatnika(*Lista, vat, ue, nonUe, gorny, biezacy, 100, 100, 270));
    EXPECT_EQ(Lista->FiltrPodatnika->GetCount(), 8) << "cancelled: the set stays";
    // The flags report closed branches: VAT was closed, so vat comes back true, and the EU branch
    // left open gives false.
    EXPECT_TRUE(vat);
    EXPECT_FALSE(ue);
    EXPECT_EQ(biezacy, 2);
    EXPECT_EQ(gorny, 0);

    PoPokazaniu([](TFmQORFiltrTypyPodatnika& okno) {
        EXPECT_FALSE(okno.GrTree->topLevelItem(0)->isExpanded()) << "reopens as it was left";
        EXPECT_EQ(okno.PodajBiezacyWiersz(), 2);
        okno.UstawZaznaczenie(1, false);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(WybierzTypyPodatnika(*Lista, vat, ue, nonUe, gorny, biezacy, 100, 100, 270));
    // The restored layout makes row 1 the EU branch again, so unticking it takes codes 4 and 5 out
    // of the full set.
    EXPECT_EQ(Lista->FiltrPodatnika->Values(), (std::vector<int>{0, 1, 2, 3, 6, 7}));
}

TEST_P(FiltrTypyPodatnikaTest, RowsStandOnTheButtonFaceAndTheHotAndCurrentRowsAreShadedBlue)
{
    TFmQORFiltrTypyPodatnika okno(nullptr);
    okno.DostosujWszystkieKontrolki();
    okno.UstawBiezacyWiersz(0);
    okno.show();
    QApplication::processEvents();
    const auto tlo = [&](int wiersz) {
        // Row 0 is the branch itself, so row 2 is its child 1.
        const QRect r = okno.GrTree->visualItemRect(okno.GrTree->topLevelItem(0)->child(wiersz - 1));
        return QColor(okno.GrTree->viewport()->grab().toImage().pixel(r.right() - 2, r.center().y()));
    };
    const QColor twarz = okno.palette().color(QPalette::Button);
    const QColor niebieski(0, 120, 215);
    EXPECT_EQ(tlo(2), twarz);
    const QRect r = okno.GrTree->visualItemRect(okno.GrTree->topLevelItem(0)->child(1));
    QHoverEvent nad(QEvent::HoverMove, QPointF(r.center()), QPointF(r.center()), QPointF(-1, -1));
    QApplication::sendEvent(okno.GrTree->viewport(), &nad);
    EXPECT_EQ(tlo(2), MacShiftColor(twarz, niebieski, 10)) << "the row under the mouse";
    okno.UstawBiezacyWiersz(2);
    // The hover is still on this row, yet the shift is exactly 20: the shade of the current row
    // replaces the hover shade of 10 and is not added to it.
    EXPECT_EQ(tlo(2), MacShiftColor(twarz, niebieski, 20)) << "the current row, under the mouse or not";
    okno.hide();
}

} // namespace
