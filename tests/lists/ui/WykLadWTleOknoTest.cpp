/*
 * Drives the background-loading list window through its grid, header, status bar and keyboard,
 * over a table of generated rows. Lista rebuilds that table and creates the list on it;
 * PodczasOkna is then given a callback, and PokazOkno opens the window in which the callback runs
 * and returns once a button has closed it. Loading is asynchronous, so checks first wait on the
 * title through Wczytane and then, where cell texts matter, on the cell itself. User settings
 * persist from one window to the next within a test and are cleared in SetUp.
 */
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "lists/ui/ListyUi.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/lists/WykazTestowy.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RozmiarOkna.h"

#include <QPixmap>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
class WykLadWTleOkno : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Ustawienia::Uzytkownika()->remove(QStringLiteral("WykLadWTle"));
        ZarejestrujListyUi();
    }
    // Replaces WykTest with ile rows where Id and Kwota equal i and Nazwa is 'N' followed by i;
    // for ile 3 the recursion yields (1, N1, 1) to (3, N3, 3). It starts from 1 before the limit
    // is checked, so ile 0 would still give one row. A second call in a test drops the table under
    // the earlier list, which must no longer be in use.
    TDmQORWDBase::TModul<TWykazTestowy> Lista(int ile)
    {
        Baza().ExecSQL(QStringLiteral("drop table if exists WykTest"));
        TWykazTestowy::UtworzTabele(Baza(), 0, false);
        Baza().ExecSQL(
            QStringLiteral("insert into WykTest (Id, Nazwa, Kwota) with recursive n(i) as (select 1 "
                           "union all select i + 1 from n where i < %1) select i, 'N' || i, i from n")
                .arg(ile));
        return TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), false);
    }
    // Reads what the grid would show, by displayed column position rather than column id. A cell
    // without data reads as an empty string, so callers poll until the expected text appears.
    static QString Komorka(TMTextGrid* g, int wiersz, int kolumna)
    {
        return g->model()->data(g->model()->index(wiersz, kolumna)).toString();
    }
    // Waits up to 20 seconds for the title to carry the row count. The cell texts may still be
    // missing when this returns true.
    static bool Wczytane(TFmQORWykLadWTleOkno& o, int ile)
    {
        return QTest::qWaitFor(
            [&] { return o.windowTitle() == QStringLiteral("Wykaz testowy (%1)").arg(ile); }, 20000);
    }
};

TEST_P(WykLadWTleOkno, PrzegladanieSortowanieIZapisKolumn)
{
    auto lista = Lista(100);
    int widzetow10 = 0;
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        auto* grid = o.findChild<TMTextGrid*>(QStringLiteral("GrTabela"));
        ASSERT_NE(grid, nullptr);
        EXPECT_NE(o.findChild<TMHeader*>(QStringLiteral("HdTabela")), nullptr);
        EXPECT_NE(o.findChild<TMTextGrid*>(QStringLiteral("GrSumy")), nullptr);
        EXPECT_NE(o.findChild<QWidget*>(QStringLiteral("PanGora")), nullptr);
        EXPECT_NE(o.findChild<QWidget*>(QStringLiteral("StatBar")), nullptr);
        EXPECT_TRUE(Wczytane(o, 100));
        EXPECT_EQ(grid->GetRowCount(), 100);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Komorka(grid, 0, 1) == QStringLiteral("N1"); }, 5000));
        widzetow10 = int(o.findChildren<QWidget*>().size());
        ZachowajZdjecie(o, QStringLiteral("WykLadWTleOkno"));
        // A click on the sorted column's header turns its order round.
        o.HdTabelaSectionClick(o.HdTabela->GetSections().Find(QStringLiteral("Id")));
        // Descending order puts id 100 in the first row.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Komorka(grid, 0, 0) == QStringLiteral("100"); }, 10000));
        o.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->click();
    });
    EXPECT_FALSE(lista->PokazOkno());
    auto s = Ustawienia::Uzytkownika();
    // Leaving with Cancel does not discard the column settings: sorted by Id, Order 0 for the
    // reversed direction, and Nazwa in position 1 after Id.
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Columns/Sort")).toString(), QStringLiteral("Id"));
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Columns/Order")).toInt(), 0);
    EXPECT_EQ(s->value(QStringLiteral("WykLadWTle/Test/Columns/Nazwa/Index")).toInt(), 1);

    // As many widgets for 100,000 rows as for 100, and the stored order comes back.
    auto duza = Lista(100000);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        auto* grid = o.findChild<TMTextGrid*>(QStringLiteral("GrTabela"));
        EXPECT_TRUE(Wczytane(o, 100000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Komorka(grid, 0, 0) == QStringLiteral("100000"); }, 10000));
        // Equal counts mean that rows are drawn by the grid and get no widgets of their own.
        EXPECT_EQ(int(o.findChildren<QWidget*>().size()), widzetow10);
        o.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->click();
    });
    EXPECT_FALSE(duza->PokazOkno());
}

TEST_P(WykLadWTleOkno, WyborJednegoIOpoznionePrzeladowanie)
{
    auto lista = Lista(30);
    lista->PodajDzialanieOkna().UstawWyborJednego(false);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        EXPECT_TRUE(Wczytane(o, 30));
        const int numer = lista->PodajNumerZlecenia();
        o.ZaplanujPrzeladowanie();
        QTest::qWait(500);
        // Half a second after the request nothing has been ordered yet; the number then goes up by
        // exactly one, so the reload is delayed, not dropped.
        EXPECT_EQ(lista->PodajNumerZlecenia(), numer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return lista->PodajNumerZlecenia() == numer + 1; }, 3000));
        EXPECT_TRUE(Wczytane(o, 30));
        o.GrTabela->SetRow(4);
        o.PodajStatBar()->FindButton(QStringLiteral("OK"))->click();
    });
    EXPECT_TRUE(lista->PokazOkno());
    // Row 4 counted from 0 holds id 5.
    EXPECT_EQ(lista->PodajDzialanieOkna().WybranyId, 5);
}

// What the window asks of the list for each painted cell in choose-many mode: the check box in the first
// shown column, the step-back colour of unmarked rows, the row pictures, the sort mark and, while Ctrl alone
// is held on the grid, the digits of the sortable headers; the hourglass lasts while the index loads.
TEST_P(WykLadWTleOkno, ZnacznikiCtrlSortowanieObrazkiIZaznaczenie)
{
    auto lista = Lista(20);
    lista->Obrazki = true;
    lista->Podsumowania = true;
    lista->PodajDzialanieOkna().UstawWyborWielu();
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        TMTextGrid* g = o.GrTabela;
        QAbstractItemModel* m = g->model();
        TMSections& sekcje = o.HdTabela->GetSections();
        // Checked before the first wait, while the index is still loading; afterwards the shape
        // could already be back to the arrow.
        EXPECT_EQ(g->viewport()->cursor().shape(), Qt::BusyCursor);
        EXPECT_TRUE(Wczytane(o, 20));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return g->viewport()->cursor().shape() == Qt::ArrowCursor; }, 2000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Komorka(g, 1, 1) == QStringLiteral("N2"); }, 5000));
        // The summary row under the amount column, in the header's columns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Komorka(o.GrSumy, 0, 2) == QStringLiteral("210"); }, 5000));
        EXPECT_TRUE(o.GrSumy->isVisible());
        EXPECT_EQ(Komorka(o.GrSumy, 0, 1), QString());
        // Sections carry the column ids: moved, each still shows its own column.
        EXPECT_EQ(sekcje.Find(QStringLiteral("Kwota"))->GetTag(), int(TWykazTestowy::KolKwota));
        // Moves Kwota to the front, giving the order Kwota, Id, Nazwa; row 1 then reads 2, 2, N2.
        // The second Move puts it back, because the checks that follow address columns by
        // position.
        sekcje.Move(2, 0);
        EXPECT_EQ(Komorka(g, 1, 0), QStringLiteral("2"));
        EXPECT_EQ(Komorka(g, 1, 1), QStringLiteral("2"));
        EXPECT_EQ(Komorka(g, 1, 2), QStringLiteral("N2"));
        sekcje.Move(0, 2);

        EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        EXPECT_FALSE(m->data(m->index(1, 1), Qt::CheckStateRole).isValid());
        // Row 3 is unmarked and gets a text colour of its own; a marked row, like row 1 below,
        // returns no colour and so keeps the default.
        const QVariant szary = m->data(m->index(3, 1), Qt::ForegroundRole);
        EXPECT_TRUE(szary.isValid());
        lista->ZaznaczJeden(1);
        EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        EXPECT_FALSE(m->data(m->index(1, 1), Qt::ForegroundRole).isValid());
        EXPECT_TRUE(m->flags(m->index(1, 0)) & Qt::ItemIsUserCheckable);

        // Pictures in the first shown column of the rows that have one.
        EXPECT_FALSE(m->data(m->index(1, 0), Qt::DecorationRole).value<QPixmap>().isNull());
        EXPECT_TRUE(m->data(m->index(0, 0), Qt::DecorationRole).isNull());
        EXPECT_TRUE(m->data(m->index(1, 1), Qt::DecorationRole).isNull());

        TMSection* id = sekcje.Find(QStringLiteral("Id"));
        TMSection* nazwa = sekcje.Find(QStringLiteral("Nazwa"));
        // The list starts sorted by Id. The click changes its mark from 10 to 11, and -1 on Nazwa
        // means no mark.
        EXPECT_EQ(id->GetSecondImageIndex(), 10);
        o.HdTabelaSectionClick(id);
        EXPECT_EQ(id->GetSecondImageIndex(), 11);
        EXPECT_EQ(nazwa->GetSecondImageIndex(), -1);
        EXPECT_TRUE(Wczytane(o, 20));

        const auto Znaczniki = [&] {
            return QList<int>{id->GetImageIndex(), nazwa->GetImageIndex(),
                              sekcje.Find(QStringLiteral("Kwota"))->GetImageIndex()};
        };
        o.activateWindow();
        g->setFocus();
        // The badges depend on the focus being in the grid, so the keys are sent only once the
        // window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
        QTest::keyPress(o.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return o.CzyZnacznikiCtrl(); }, 2000));
        EXPECT_EQ(Znaczniki(), (QList<int>{1, 2, 3}));
        ZachowajZdjecie(o, QStringLiteral("WykLadWTleOkno_ctrl"));
        // Ctrl is no longer held alone: Shift clears the badges, and releasing it while Ctrl stays
        // down brings them back.
        QTest::keyPress(o.windowHandle(), Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !o.CzyZnacznikiCtrl(); }, 2000));
        EXPECT_EQ(Znaczniki(), (QList<int>{-1, -1, -1}));
        QTest::keyRelease(o.windowHandle(), Qt::Key_Shift, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return o.CzyZnacznikiCtrl(); }, 2000));
        // The switch off: no badges whatever is held.
        lista->PodajDzialanieOkna().ZnacznikiCtrl = false;
        // Ctrl is still down here, so only the switch can have removed the badges.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !o.CzyZnacznikiCtrl(); }, 2000));
        QTest::keyRelease(o.windowHandle(), Qt::Key_Control, Qt::NoModifier);
        ZachowajZdjecie(o, QStringLiteral("WykLadWTleOkno_wiele"));
        o.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->click();
    });
    EXPECT_FALSE(lista->PokazOkno());
}

// A row to locate after a reload pulls the cursor to it once it is loaded, unless the user has moved the
// cursor meanwhile.
TEST_P(WykLadWTleOkno, NawigacjaPrzerywaSzukanieWiersza)
{
    auto lista = Lista(100);
    OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
        TMTextGrid* g = o.GrTabela;
        EXPECT_TRUE(Wczytane(o, 100));
        o.PrzeladujWykaz(false, -1, 90);
        // In id order from 1, id 90 sits in row 89.
        EXPECT_TRUE(QTest::qWaitFor([&] { return g->GetRow() == 89; }, 10000));
        // Back to the top, so that a second jump to row 89 would be noticed.
        g->SetRow(0);
        EXPECT_TRUE(Wczytane(o, 100));
        o.PrzeladujWykaz(false, -1, 90);
        EXPECT_TRUE(lista->PodajDoWyszukania().CzyNiepusta());
        // The key press counts as the user's own move and drops the pending search at once,
        // without waiting for the reload.
        QTest::keyClick(g, Qt::Key_Down);
        EXPECT_FALSE(lista->PodajDoWyszukania().CzyNiepusta());
        EXPECT_TRUE(Wczytane(o, 100));
        // Leaves time for a late jump, which the next line would then catch.
        QTest::qWait(300);
        EXPECT_NE(g->GetRow(), 89);
        o.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->click();
    });
    EXPECT_FALSE(lista->PokazOkno());
}

class TOknoPrzyjmujace : public TFmQORWykLadWTleOkno
{
public:
    using TFmQORWykLadWTleOkno::TFmQORWykLadWTleOkno;
    void UstawAkceptacje(bool tak) { AkceptacjaWszystkich = tak; }
};

// While the framework takes in the values of all controls, the timer leaves the grid and the list alone.
TEST_P(WykLadWTleOkno, TimerCzekaNaPrzyjecieKontrolek)
{
    auto lista = Lista(20);
    // The window is built and shown directly instead of through PokazOkno, so the test itself
    // controls when events are processed. The flag goes up right after show, before the test lets
    // the timer run. Declared after lista, the window is also destroyed before it.
    TOknoPrzyjmujace o(nullptr, *lista);
    o.WczytajUstawieniaOkna();
    o.show();
    o.UstawAkceptacje(true);
    QTest::qWait(700);
    EXPECT_FALSE(o.CzyIndeksKompletny());
    EXPECT_NE(o.GrTabela->GetRowCount(), 20);
    o.UstawAkceptacje(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return o.CzyIndeksKompletny(); }, 10000));
    EXPECT_EQ(o.GrTabela->GetRowCount(), 20);
    o.hide();
}

class TWykazZDrzewkiem : public TWykazTestowy
{
public:
    using TWykazTestowy::TWykazTestowy;
    bool CzyMaDrzewko() override { return true; }
};

// The tree panel beside the grid needs both the list's tree and the window behaviour's consent.
TEST_P(WykLadWTleOkno, PanelDrzewkaGdyListaGoMaIDzialanieOknaPozwala)
{
    // Only the table is wanted here; each case below creates its own list over the same five rows.
    Lista(5).reset();
    // Each of the two conditions is switched off once while the other holds, and both hold in the
    // middle case.
    struct {
        bool ZDrzewkiem, Moze, Widoczny;
    } const przypadki[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.ZDrzewkiem << p.Moze);
        TDmQORWDBase::TModul<TWykazTestowy> lista =
            p.ZDrzewkiem ? TDmQORWDBase::Utworz<TWykazZDrzewkiem>(&Baza(), false)
                         : TDmQORWDBase::Utworz<TWykazTestowy>(&Baza(), false);
        lista->PodajDzialanieOkna().MozeDrzewko = p.Moze;
        OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
            EXPECT_TRUE(Wczytane(o, 5));
            auto* panel = o.findChild<QWidget*>(QStringLiteral("PanDrzewko"));
            // The panel exists even when it must stay hidden, so the test looks at visibility and
            // not at presence.
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->isVisible(), p.Widoczny);
            o.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->click();
        });
        EXPECT_FALSE(lista->PokazOkno());
    }
}

class TWykazWgSzablonu : public TWykazTestowy
{
public:
    using TWykazTestowy::TWykazTestowy;
    // Kind 0 alone is allowed, the one asked about below, so the handler is what makes the
    // difference between the two passes.
    bool CzyAkcjaDozwolona(int rodzaj, bool) override { return rodzaj == 0; }
};

// Print by template, though the list allows it, is offered only with a handler to call.
TEST_P(WykLadWTleOkno, DrukWgSzablonuTylkoZObsluga)
{
    Lista(3).reset();
    for (bool zObsluga : {false, true}) {
        SCOPED_TRACE(zObsluga);
        auto lista = TDmQORWDBase::Utworz<TWykazWgSzablonu>(&Baza(), false);
        int wywolania = 0;
        if (zObsluga)
            lista->OnDrukujWgSzablonu = [&](QObject*, const TMacSetOfIntegers*) { ++wywolania; };
        OknaTestowe::PodczasOkna<TFmQORWykLadWTleOkno>([&](TFmQORWykLadWTleOkno& o) {
            EXPECT_TRUE(Wczytane(o, 3));
            EXPECT_EQ(o.CzyDrukowanieDozwolone(0), zObsluga);
            o.PokazMenuDrukowania(nullptr);
            EXPECT_EQ(o.PMIDrukujWgSzablonu->isVisible(), zObsluga);
            EXPECT_EQ(o.PMIDrukujWgSzablonu->isEnabled(), zObsluga);
            o.PodajStatBar()->FindButton(QStringLiteral("Anuluj"))->click();
        });
        EXPECT_FALSE(lista->PokazOkno());
        // Offering the item must not run the handler; nothing in the test triggers it.
        EXPECT_EQ(wywolania, 0);
    }
}

TRELVO_NA_OBU_SILNIKACH(WykLadWTleOkno);
} // namespace
