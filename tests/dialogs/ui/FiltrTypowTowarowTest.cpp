/*
 * Checks the filter of goods kinds on three levels: the row model, the popup window around it and
 * the type field of the goods list window. The model is loaded from a goods list with Wczytaj,
 * changed by row number, and written back with Zapisz. The popup does the same from clicks and
 * keeps its collapsed state and current row in a TStanTypow that the caller holds between
 * openings. The fixture makes a new goods list for each test, and the tests set its mode, groups
 * and kind flags directly.
 */
#include "dialogs/QORFiltrTypowTowarow.h"
#include "dialogs/ui/FmQORFiltrTypyTowarow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORWykazTowarow.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/MacShiftColor.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QLineEdit>

namespace
{

using namespace OknaTestowe;

class FiltrTypowTowarow : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        // A skip in the base SetUp does not end this method by itself. Without the return the list
        // would be built on a fixture that was not set up.
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        FLista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, &Wykazy());
        FLista->UstawWlasnyFiltrRodzajow(true);
    }
    void TearDown() override
    {
        // The list was made over the base fixture's Wykazy(), so it goes before the base is torn
        // down. After a skipped SetUp the pointer is simply empty.
        FLista.reset();
        TowarTest::TearDown();
    }
    TDmQORListaTowarow& L() { return *FLista; }
    QString Opis(bool& czesc) { return TQORFiltrTypowTowarow::OpisFiltru(L(), czesc); }
    // Gives "<brak>" for a row the filter does not have, so a wrong row number shows up as a
    // failed comparison.
    QString Tekst(const TQORFiltrTypowTowarow& f, int wiersz)
    {
        TQORFiltrTypowTowarow::TWiersz w;
        return f.PodajWiersz(wiersz, w) ? w.Tekst : u"<brak>"_s;
    }

private:
    TDmQORWDBase::TModul<TDmQORListaTowarow> FLista;
};

TRELVO_NA_OBU_SILNIKACH(FiltrTypowTowarow);

TEST_P(FiltrTypowTowarow, TheFirstRowCountsTheStockKindsAndSetsThemAll)
{
    // Four of the seven stock kinds go off, which leaves the "3 z 7" of the first row.
    L().RodzajPrasa = L().RodzajPaliwa = L().RodzajKartony = L().RodzajWiniety = false;
    TQORFiltrTypowTowarow f;
    f.Wczytaj(L());
    TQORFiltrTypowTowarow::TWiersz w;
    ASSERT_TRUE(f.PodajWiersz(0, w));
    EXPECT_EQ(w.Tekst, u"Towary (3 z 7)"_s);
    EXPECT_EQ(w.Stan, 0) << "partly, drawn grey";
    // Row 0 is the "Towary" branch, rows 1 to 7 are its stock kinds and rows 8 to 10 the other
    // groups: 1 + 7 + 3 = 11. Collapsed, the seven kinds drop out and 4 rows remain.
    EXPECT_EQ(f.PodajLiczbeWierszy(), 11);
    EXPECT_EQ(Tekst(f, 6), u"zestawy"_s);
    EXPECT_EQ(Tekst(f, 9), u"Opakowania"_s);
    EXPECT_FALSE(f.PodajWiersz(11, w));
    f.UstawZaznaczenie(0, true);
    EXPECT_EQ(Tekst(f, 0), u"Towary (wszystkie)"_s);
    // Collapsing moves a current stock kind onto "Towary" and keeps "Opakowania" current.
    EXPECT_EQ(f.Zwin(6), 0);
    EXPECT_EQ(f.PodajLiczbeWierszy(), 4);
    EXPECT_EQ(Tekst(f, 2), u"Opakowania"_s);
    // Opens the branch again without moving a row, so that the next Zwin starts from the full
    // numbering.
    f.Zwiniete = false;
    // Zwin and Rozwin return the new number of the row they are given. Row 9 lies below the seven
    // hidden kinds and becomes 9 - 7 = 2; expanding adds the seven back.
    EXPECT_EQ(f.Zwin(9), 2);
    EXPECT_EQ(f.Rozwin(2), 9);
}

TEST_P(FiltrTypowTowarow, InModesTwoAndThreeServicesAndPrepaidStayAsTheyWere)
{
    L().Tryb = 2;
    // Group 3 is out and group 2 still in before loading, so the checks at the end can tell "left
    // as it was" from both "set" and "cleared".
    L().GrupyTypowWybrane.Remove(3);
    TQORFiltrTypowTowarow f;
    f.Wczytaj(L());
    TQORFiltrTypowTowarow::TWiersz w;
    ASSERT_TRUE(f.PodajWiersz(8, w));
    EXPECT_EQ(w.Tekst, u"Usługi"_s);
    EXPECT_FALSE(w.Dostepny);
    EXPECT_EQ(w.Stan, -1);
    // Rows and groups are numbered differently: row 8 is services, group 2, and row 9 is
    // packaging, group 1. The mark on the unavailable row 8 must not matter, while the one on row
    // 9 must take effect.
    f.UstawZaznaczenie(8, true);
    f.UstawZaznaczenie(9, false);
    f.Zapisz(L());
    EXPECT_TRUE(L().GrupyTypowWybrane.Contains(2)) << "services kept";
    EXPECT_FALSE(L().GrupyTypowWybrane.Contains(3)) << "prepaid kept out";
    EXPECT_FALSE(L().GrupyTypowWybrane.Contains(1)) << "packaging taken out";
}

TEST_P(FiltrTypowTowarow, TheFieldTextSaysWhatTheKindsLeave)
{
    const struct {
        int Tryb;
        std::vector<int> Grupy;
        bool Towary;
        const char* Tekst;
        // Whether the text stands for a part of the goods depends on the mode. "towary,
        // opakowania" is the full choice in mode 2, where services and prepaid do not count, but
        // only a part in mode 0.
        bool Czesc;
    } przypadki[] = {
        {0, {0, 1, 2, 3}, true, "<bez filtrowania>", false},
        {2, {0, 1, 2, 3}, true, "towary, opakowania", false},
        {0, {0, 1}, true, "towary, opakowania", true},
        {0, {}, false, "NIC NIE WYBRANO", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Tekst);
        L().Tryb = p.Tryb;
        L().GrupyTypowWybrane.Clear();
        for (int g : p.Grupy)
            L().GrupyTypowWybrane.Add(g);
        for (bool* r : {&L().RodzajZwykle, &L().RodzajPrasa, &L().RodzajPaliwa, &L().RodzajKartony,
                        &L().RodzajWiniety, &L().RodzajZestawy, &L().RodzajReceptury})
            *r = p.Towary;
        // Starts as the opposite of the expected answer, so OpisFiltru has to set it.
        bool czesc = !p.Czesc;
        EXPECT_EQ(Opis(czesc), QString::fromUtf8(p.Tekst));
        EXPECT_EQ(czesc, p.Czesc);
    }
    L().Tryb = 0;
    // The last case left the groups empty and the kinds off. One kind switched on is enough to be
    // named, even without its group.
    L().RodzajZwykle = true;
    bool czesc = false;
    EXPECT_EQ(Opis(czesc), u"zwykłe"_s);
}

TEST_P(FiltrTypowTowarow, OkWritesTheMarksAndAClickOutsideCancels)
{
    TFmQORWykazTowarow::TStanTypow stan;
    // The steps are handed over before the window is opened, because WybierzTypyTowarow returns
    // only after it has closed.
    PodczasOkna<TFmQORFiltrTypyTowarow>([](TFmQORFiltrTypyTowarow& okno) {
        // In the open tree row 2 is the second stock kind, RodzajPrasa, and the click takes its
        // mark off. Collapsing from row 6 then moves the current row to 0, which is what stan must
        // hold afterwards.
        okno.GrTree->OnButtonClick(0, 2, false);
        okno.GrTree->SetRow(6);
        okno.PrzelaczGalaz();
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(TFmQORFiltrTypyTowarow::WybierzTypyTowarow(L(), QPoint(10, 10), 300, stan));
    EXPECT_FALSE(L().RodzajPrasa);
    EXPECT_TRUE(L().RodzajZwykle);
    EXPECT_TRUE(stan.Zwiniete);
    EXPECT_EQ(stan.Wiersz, 0);

    PodczasOkna<TFmQORFiltrTypyTowarow>([](TFmQORFiltrTypyTowarow& okno) {
        EXPECT_EQ(okno.GrTree->GetRowCount(), 4) << "opens as it was left";
        // The same row number now means packaging, since the tree opened collapsed. The mark comes
        // off in the window only, because the press outside closes it without writing.
        okno.GrTree->OnButtonClick(0, 2, false);
        QTest::mousePress(&okno, Qt::LeftButton, {}, QPoint(-5, -5));
    });
    EXPECT_FALSE(TFmQORFiltrTypyTowarow::WybierzTypyTowarow(L(), QPoint(10, 10), 300, stan));
    EXPECT_TRUE(L().GrupyTypowWybrane.Contains(1)) << "packaging still chosen";
}

// The row under the pointer and the current row are shaded toward the selection blue on the button face;
// the six buttons take their texts by number from the panel's section.
TEST_P(FiltrTypowTowarow, TheRowsUnderThePointerAndCurrentAreShadedAndTheButtonsNumbered)
{
    // Loaded before the window is built, so that the buttons find their texts. Only numbers 1 and
    // 5 are given; "Anuluj" has no entry and keeps its own text.
    const TJezykTestowy jezyk("QorWyDok_FQorFTpT\tStatBarButtons1Text_00001\tWstecz\n"
                              "QorWyDok_FQorFTpT\tStatBarButtons1Text_00005\tDalej\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    TFmQORFiltrTypyTowarow okno(nullptr);
    EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"PrevCtrl"_s).GetText(), u"Wstecz"_s);
    EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetText(), u"Dalej"_s);
    EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText(), u"Rezygnacja"_s);
    okno.DostosujWszystkieKontrolki();
    okno.GrTree->SetRow(0);
    okno.show();
    QApplication::processEvents();
    const auto obszar = [&](int wiersz) {
        return okno.GrTree->visualRect(okno.GrTree->model()->index(wiersz, 0));
    };
    const auto tlo = [&](int wiersz) {
        const QRect r = obszar(wiersz);
        // Samples close to the right edge at mid-height, to read the background and not a letter
        // of the row's text.
        return QColor(okno.GrTree->viewport()->grab().toImage().pixel(r.right() - 2, r.center().y()));
    };
    const QColor twarz = okno.GrTree->palette().color(QPalette::Button);
    const QColor niebieski(0, 120, 215);
    // The plain face colour is checked first, so the shade seen after the mouse move is known to
    // come from the pointer.
    EXPECT_EQ(tlo(3), twarz);
    // Sent to the viewport, because an item view gets its mouse events there, in the same
    // coordinates that visualRect returns.
    QMouseEvent ruch(QEvent::MouseMove, QPointF(obszar(3).center()), QPointF(obszar(3).center()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(okno.GrTree->viewport(), &ruch);
    EXPECT_EQ(okno.PodajWierszPodKursorem(), 3);
    EXPECT_EQ(tlo(3), MacShiftColor(twarz, niebieski, 10)) << "the row under the pointer";
    EXPECT_EQ(tlo(0), MacShiftColor(twarz, niebieski, 20)) << "the current row";
    okno.GrTree->SetRow(3);
    // The two shades do not add up: on the current row 20 applies, whether or not the pointer is
    // over it.
    EXPECT_EQ(tlo(3), MacShiftColor(twarz, niebieski, 20)) << "the current row, under the pointer too";
    okno.hide();
}

} // namespace

namespace
{

// The carton copy's goods list (cartons, and vignettes, sets and recipe goods as the filter had them): its
// type field names the kinds from the first, cartons included, however narrow the field.
TEST_P(FiltrTypowTowarow, TheCartonListsTypeFieldShowsItsKindsFromTheFirst)
{
    TFmQORFiltrTypyTowarow::Zarejestruj();
    // Only group 0 stays, with its first three kinds off, so the four kinds left are the ones the
    // field must name.
    L().GrupyTypowWybrane.Clear();
    L().GrupyTypowWybrane.Add(0);
    L().RodzajZwykle = L().RodzajPrasa = L().RodzajPaliwa = false;
    TFmQORWykazTowarow okno(nullptr, &L(), 1);
    okno.DostosujWszystkieKontrolki();
    okno.show();
    QApplication::processEvents();
    auto* pole = okno.findChild<QLineEdit*>(u"EdFiltrTpT"_s);
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->text(), u"kartony, winiety, zestawy, receptury"_s);
    // QLineEdit leaves the cursor at the end after setText, and a narrow field would then show the
    // tail of the text. Position 0 keeps the first kind in view.
    EXPECT_EQ(pole->cursorPosition(), 0) << "the field shows the text's start";
    ZachowajZdjecie(okno, u"wykaz_kartonow"_s);
    okno.hide();
}

} // namespace
