/*
 * Exercises a panel of parameter rows inside a shown window: how the rows are laid out, how they
 * come and go, and how they exchange values with their host. The host keeps the values in maps
 * keyed by parameter id and serves the panel's events from them. A typical test adds rows, lays
 * them out, binds the events with Powiaz and calls OdswiezParametry, then works the controls and
 * looks at the maps. After a rebinding the tests refresh again before checking which controls are
 * enabled.
 */
#include "framework/ui/FmQORParametrFiltr.h"
#include "framework/ui/FmQORParametrLista.h"
#include "framework/ui/FmQORParametrZakres.h"
#include "framework/ui/FmQORParametry.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "framework/ui/MEditor.h"
#include "tests/framework/OknaTestowe.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace PanelParametrowTest
{

// A host window with a field before the panel, keeping the parameters' values in a map as a record would.
class TOknoGospodarza : public TFmQORWDDlgBase
{
public:
    TOknoGospodarza()
    {
        resize(420, 300);
        auto* uklad = new QVBoxLayout(PodajObszar());
        Pole = new QLineEdit(PodajObszar());
        Pole->setObjectName(QStringLiteral("Pole"));
        uklad->addWidget(Pole);
        Panel = new TFmQORParametry(nullptr);
        Panel->setParent(PodajObszar());
        uklad->addWidget(Panel, 1);
        // Qt hides a widget when setParent is called on it, so the panel has to be shown
        // explicitly.
        Panel->show();
    }
    // Deleting the panel here ends it while the maps its events use still exist; Qt also takes it
    // off its parent's list, so it is not deleted twice.
    ~TOknoGospodarza() override { delete Panel; }

    // Binds every event; the writer only when asked.
    void Powiaz(bool zapis, bool wybor)
    {
        // Indexing the map creates a missing entry, so a parameter nobody has set reads as 0, or
        // as an empty text below.
        Panel->OnPodajWartosc = [this](TFmQORParametry*, int id, int& w) { w = Wartosci[id]; };
        Panel->OnPodajTekst = [this](TFmQORParametry*, int id, QString& t) { t = Teksty[id]; };
        // Both are cleared first, so a later call with false takes away a handler bound earlier.
        Panel->OnUstawWartosc = nullptr;
        Panel->OnWybierz = nullptr;
        if (zapis)
            Panel->OnUstawWartosc = [this](TFmQORParametry*, int id, int w) { Wartosci[id] = w; };
        if (wybor)
            Panel->OnWybierz = [this](TFmQORParametry*, int id, bool& zmiana) {
                // Counted before the answer is given, so a cancelled choice counts as well.
                ++Wybory;
                zmiana = ZmianaWyboru;
                if (zmiana)
                    Teksty[id] = QStringLiteral("wybrane");
            };
    }

    QLineEdit* Pole;
    TFmQORParametry* Panel;
    std::map<int, int> Wartosci;
    std::map<int, QString> Teksty;
    int Wybory = 0;
    bool ZmianaWyboru = false;
};

class PanelParametrow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { UstawKatalogUstawien(); }
    void SetUp() override
    {
        okno.show();
        // Qt moves the keyboard focus only within an active window, and these tests rely on focus
        // changes.
        QApplication::setActiveWindow(&okno);
    }
    // The panel's width that gives the rows the width `w`.
    int SzerokoscPanelu(int w) const
    {
        // The panel has to be wider than its rows by the scroll bar and 5 pixels; the layout test
        // checks that the rows come out exactly `w` wide.
        return w + okno.Panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 5;
    }
    template <class T> T* Kontrolka(int wiersz, const char* nazwa)
    {
        // Looks the control up by object name within one row, so the same name in other rows does
        // not interfere; both the name and T must match.
        return okno.Panel->PodajParametr(wiersz)->findChild<T*>(QString::fromLatin1(nazwa));
    }

    TOknoGospodarza okno;
};

TEST_F(PanelParametrow, TheLabelColumnGivesWayBeforeTheEditor)
{
    struct TPrzypadek {
        int W, Potrzeba, L, E;
    };
    // The expected numbers show the rule. At 500 the label gets its 150 and the editor stops at
    // 300, though 350 is left. At 150 the editor keeps 100 and the label, which needs 200, gets
    // 50. At 80 the label gets nothing and the editor takes the whole row. At 300 both fit: 120
    // and 180.
    for (const TPrzypadek p :
         {TPrzypadek{500, 150, 150, 300}, {150, 200, 50, 100}, {80, 50, 0, 80}, {300, 120, 120, 180}}) {
        okno.Panel->UsunParametry();
        okno.Panel->DodajParametrListy(1, QStringLiteral("Kolor"), {1}, {QStringLiteral("czarny")});
        okno.Panel->DodajParametrListy(2, QStringLiteral("Rozmiar"), {1}, {QStringLiteral("M")});
        okno.Panel->setFixedWidth(SzerokoscPanelu(p.W));
        TFmQORParametr* dlugi = okno.Panel->PodajParametr(1);
        // The label's width is set by hand, after the row is added and before the layout that
        // measures it. Only row 1 is widened, yet both editors must start at the same x.
        dlugi->LblOpis->resize(p.Potrzeba - TFmQORParametr::SkalujOdleglosc(8), dlugi->LblOpis->height());
        okno.Panel->UlozParametry(false);
        for (int i = 0; i < 2; ++i) {
            const QRect g = Kontrolka<QComboBox>(i, "CbWartosc")->geometry();
            EXPECT_EQ(g.x(), p.L) << p.W << " " << p.Potrzeba;
            EXPECT_EQ(g.width(), p.E) << p.W << " " << p.Potrzeba;
            EXPECT_EQ(okno.Panel->PodajParametr(i)->width(), p.W);
        }
        EXPECT_EQ(okno.Panel->PodajParametr(1)->y(), okno.Panel->PodajParametr(0)->height());
    }
}

TEST_F(PanelParametrow, LettersNameTheFirst26RowsAndAResizeDropsThem)
{
    // Thirty rows go past the alphabet: row 25 gets Z, and rows 26 to 29 get no letter.
    for (int i = 0; i < 30; ++i)
        okno.Panel->DodajParametrZakresu(i, QStringLiteral("P%1").arg(i), 0, 9);
    okno.Panel->UlozParametry(true);
    const int wciecie = TFmQORParametr::SkalujOdleglosc(24);
    for (int i = 0; i < 30; ++i) {
        TFmQORParametr* w = okno.Panel->PodajParametr(i);
        EXPECT_EQ(w->LblNr->text(), i < 26 ? QString(QChar(u'A' + i)) : QString()) << i;
        // isVisibleTo asks whether the label is hidden within its row, whatever the state of the
        // window around it.
        EXPECT_EQ(w->LblNr->isVisibleTo(w), i < 26) << i;
        // Rows without a letter are indented too, so the descriptions stay in one column.
        EXPECT_EQ(w->LblOpis->x(), wciecie) << i;
    }
    // The resize alone causes the new layout. It drops the letters and moves the descriptions from
    // the scaled 24 back to 4.
    okno.Panel->resize(okno.Panel->width() + 40, okno.Panel->height());
    for (int i = 0; i < 30; ++i) {
        TFmQORParametr* w = okno.Panel->PodajParametr(i);
        EXPECT_TRUE(w->LblNr->text().isEmpty());
        EXPECT_EQ(w->LblOpis->x(), TFmQORParametr::SkalujOdleglosc(4));
    }
}

TEST_F(PanelParametrow, RowsComeAndGoWithTheirList)
{
    TFmQORParametry& p = *okno.Panel;
    // An empty panel must bear all these calls; only asking for a row that does not exist throws.
    EXPECT_EQ(p.PodajIndeksAktywnego(), -1);
    p.PokazParametr(3);
    p.UlozParametry(true);
    p.OdswiezParametry();
    EXPECT_EQ(p.PodajLiczbeParametrow(), 0);
    EXPECT_THROW(p.PodajParametr(0), std::out_of_range);

    okno.Powiaz(true, false);
    p.DodajParametrZakresu(1, QStringLiteral("A"), 0, 5);
    p.DodajParametrFiltra(2, QStringLiteral("B"));
    p.DodajParametrListy(3, QStringLiteral("C"), {7}, {QStringLiteral("x")});
    p.UlozParametry(false);
    // The row adds the colon to the description it was given.
    EXPECT_EQ(p.PodajParametr(0)->LblOpis->text(), QStringLiteral("A:"));
    okno.Pole->setFocus();
    EXPECT_EQ(p.PodajIndeksAktywnego(), -1);
    // An index past the end shows the last row.
    p.PokazParametr(99);
    EXPECT_EQ(p.PodajIndeksAktywnego(), 2);
    // A negative index is taken as the first row.
    p.PokazParametr(-4);
    EXPECT_EQ(p.PodajIndeksAktywnego(), 0);
    // Deleting a row directly also takes it off the panel's list, so the row with id 3 moves from
    // index 2 to 1.
    delete p.PodajParametr(1);
    ASSERT_EQ(p.PodajLiczbeParametrow(), 2);
    EXPECT_EQ(p.PodajParametr(1)->IdParametru, 3);
    p.UsunParametry();
    EXPECT_EQ(p.PodajLiczbeParametrow(), 0);
}

TEST_F(PanelParametrow, AListRowOffersThePairsAndStoresTheChosenId)
{
    // Two ids and three texts: only complete pairs become items, so "zielony" is left out.
    okno.Panel->DodajParametrListy(
        5, QStringLiteral("Kolor"), {10, 20},
        {QStringLiteral("biały"), QStringLiteral("czarny"), QStringLiteral("zielony")});
    okno.Panel->UlozParametry(false);
    auto* cb = Kontrolka<QComboBox>(0, "CbWartosc");
    EXPECT_EQ(cb->count(), 2);
    okno.Wartosci[5] = 20;
    okno.Powiaz(false, false);
    okno.Panel->OdswiezParametry();
    EXPECT_EQ(cb->currentIndex(), 1);
    // Without a writer the row shows its value but cannot be changed.
    EXPECT_FALSE(cb->isEnabled());
    // A value outside the list keeps the earlier choice.
    okno.Wartosci[5] = 99;
    okno.Panel->OdswiezParametry();
    EXPECT_EQ(cb->currentIndex(), 1);
    // The writer assigned later works on the same rows.
    okno.Powiaz(true, false);
    okno.Panel->OdswiezParametry();
    ASSERT_TRUE(cb->isEnabled());
    // Up and Down move between fields in these windows, so the choice comes from the drop-down.
    cb->setCurrentIndex(0);
    // A change of index made in code does not emit activated, so the test emits it as a user's
    // pick would. The index is set first, so that the row finds id 10 chosen.
    emit cb->activated(0);
    EXPECT_EQ(okno.Wartosci[5], 10);
}

TEST_F(PanelParametrow, ARangeRowKeepsItsValueWithinTheBounds)
{
    okno.Panel->DodajParametrZakresu(4, QStringLiteral("Wzrost"), 1, 10);
    okno.Panel->UlozParametry(false);
    okno.Wartosci[4] = 3;
    okno.Powiaz(false, false);
    okno.Panel->OdswiezParametry();
    auto* ed = Kontrolka<TMEditor>(0, "MEdWartosc");
    auto* gora = Kontrolka<QToolButton>(0, "SbUp");
    EXPECT_EQ(ed->text(), QStringLiteral("3"));
    EXPECT_FALSE(ed->isEnabled());
    EXPECT_FALSE(gora->isEnabled());
    // Disabled buttons: Ctrl+Up changes nothing.
    QTest::keyClick(ed, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(okno.Wartosci[4], 3);

    okno.Powiaz(true, false);
    okno.Panel->OdswiezParametry();
    ASSERT_TRUE(ed->isEnabled());
    struct TWpis {
        const char* Tekst;
        int Wynik;
    };
    // The order of the entries matters: "x" is no number and leaves the earlier value, which is 10
    // only because 25 was just cut down to the upper bound.
    for (const TWpis w : {TWpis{"25", 10}, {"x", 10}, {"-3", 1}, {"7", 7}}) {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, QString::fromLatin1(w.Tekst));
        // The typed text is stored when the focus leaves the editor, which then shows the stored
        // value.
        okno.Pole->setFocus();
        EXPECT_EQ(okno.Wartosci[4], w.Wynik) << w.Tekst;
        EXPECT_EQ(ed->text(), QString::number(w.Wynik)) << w.Tekst;
    }
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(okno.Wartosci[4], 8);
    // With Shift held as well the shortcut does not apply, so the value stays at 8.
    QTest::keyClick(ed, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(okno.Wartosci[4], 8);
    // The map is changed without a refresh, so the editor still shows 8. A step down from that
    // would give 7; the expected 1 means the button starts from the host's value and stops at the
    // lower bound.
    okno.Wartosci[4] = 1;
    Kontrolka<QToolButton>(0, "SbDown")->click();
    EXPECT_EQ(okno.Wartosci[4], 1);
    EXPECT_EQ(okno.focusWidget(), ed);
}

TEST_F(PanelParametrow, ATextRowChoosesThroughItsHost)
{
    okno.Panel->DodajParametrFiltra(8, QStringLiteral("Marka"));
    okno.Panel->DodajParametrFiltra(9, QStringLiteral("Sezon"));
    okno.Panel->UlozParametry(false);
    okno.Teksty[8] = QStringLiteral("<bez filtrowania>");
    okno.Powiaz(false, false);
    okno.Panel->OdswiezParametry();
    auto* ed = Kontrolka<QLineEdit>(0, "EdFiltr");
    EXPECT_EQ(ed->text(), QStringLiteral("<bez filtrowania>"));
    // The button depends on OnWybierz being bound, not on the writer.
    EXPECT_FALSE(Kontrolka<QToolButton>(0, "SbFiltr")->isEnabled());
    ed->setFocus();
    OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    EXPECT_EQ(okno.Wybory, 0);
    EXPECT_EQ(okno.focusWidget(), ed);

    okno.Powiaz(false, true);
    okno.Panel->OdswiezParametry();
    EXPECT_TRUE(Kontrolka<QToolButton>(0, "SbFiltr")->isEnabled());
    // A cancelled choice keeps the focus; Ctrl+Enter never moves it; a plain Enter after a change does.
    OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    EXPECT_EQ(okno.Wybory, 1);
    EXPECT_EQ(okno.focusWidget(), ed);
    okno.ZmianaWyboru = true;
    OknaTestowe::Klawisz(&okno, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(okno.Wybory, 2);
    EXPECT_EQ(okno.focusWidget(), ed);
    // The new text appears without a call to OdswiezParametry: the row reads it again after a
    // confirmed change.
    EXPECT_EQ(ed->text(), QStringLiteral("wybrane"));
    OknaTestowe::Klawisz(&okno, Qt::Key_Return);
    EXPECT_EQ(okno.Wybory, 3);
    EXPECT_EQ(okno.focusWidget(), Kontrolka<QLineEdit>(1, "EdFiltr"));
    okno.Teksty[9] = QStringLiteral("stare");
    // ZmianaWyboru is still true, so the button's click replaces the old text just as Enter does.
    Kontrolka<QToolButton>(1, "SbFiltr")->click();
    EXPECT_EQ(Kontrolka<QLineEdit>(1, "EdFiltr")->text(), QStringLiteral("wybrane"));
}

} // namespace PanelParametrowTest
