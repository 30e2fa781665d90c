/*
 * Checks the window that lists the fields of a file and lets the user choose which ones are
 * interpreted. The window works on the caller's list of flags, so a toggle shows in that list at
 * once, and Zapisz merely calls ZapiszOpcje to store it. The last constructor argument picks the
 * file kind, and the list needs one flag per row of that kind. Tests drive the grid through its
 * model or its click handlers and replace the message box handler where a box would open.
 */
#include "app/ui/Frm_PolaStd.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Frm_PolaStdTest_detail
{

// All flags start at 1, so a 0 found later comes from a click in the test.
TMacListOfIntegers Flagi(int liczba)
{
    TMacListOfIntegers flagi;
    for (int i = 0; i < liczba; ++i)
        flagi.Add(1);
    return flagi;
}

} // namespace Frm_PolaStdTest_detail

using namespace Frm_PolaStdTest_detail;

TEST(Frm_PolaStd, FlagsToggleExceptTheGoodsCodeAndUnavailableRows)
{
    // One flag for each of the 79 rows of the goods list. The list is declared before the window,
    // which keeps using it, and so outlives it.
    TMacListOfIntegers flagi = Flagi(79);
    TFrm_PolaStd okno(nullptr, flagi, 0);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), "Lista pól pliku towarów");
    QAbstractItemModel* model = okno.GridPol->model();
    ASSERT_EQ(model->rowCount(), 79);
    EXPECT_EQ(okno.GridPol->horizontalHeader()->objectName(), "HeaderPolaStd");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Interpretować?");
    // The header reads whole, and both columns fit the window.
    QHeaderView* naglowek = okno.GridPol->horizontalHeader();
    EXPECT_GE(naglowek->sectionSize(1), naglowek->fontMetrics().horizontalAdvance(u"Interpretować?"_s));
    EXPECT_LE(naglowek->sectionSize(0) + naglowek->sectionSize(1), okno.GridPol->viewport()->width());

    // Sends the same value each time, yet the second click on row 5 brings "TAK" back: the model
    // takes the call as a press that flips the flag, not as a value to store.
    auto kliknij = [&](int r) { model->setData(model->index(r, 1), Qt::Unchecked, Qt::CheckStateRole); };
    // Row 0 is the goods code: the press is ignored and its flag stays 1.
    kliknij(0);
    EXPECT_EQ(flagi.GetValues(0), 1);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEnabled);
    kliknij(5);
    EXPECT_EQ(flagi.GetValues(5), 0);
    EXPECT_EQ(model->data(model->index(5, 1)).toString(), "NIE");
    kliknij(5);
    EXPECT_EQ(model->data(model->index(5, 1)).toString(), "TAK");

    // Without the online-shop link row 072 is silver, empty and cannot be pressed.
    const QModelIndex sklep = model->index(72, 1);
    EXPECT_EQ(model->data(sklep).toString(), "");
    EXPECT_FALSE(model->flags(sklep) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(model->data(sklep, Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    kliknij(72);
    EXPECT_EQ(flagi.GetValues(72), 1);
    // The row conditions can change while the window is open, and the model follows at once; row
    // 73 stays empty under the 0.
    okno.UstawWarunkiWierszy(true, 0);
    EXPECT_TRUE(model->flags(sklep) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(model->data(model->index(73, 1)).toString(), "");

    EXPECT_EQ(model->data(model->index(10, 0), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(model->data(model->index(11, 0), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
}

TEST(Frm_PolaStd, OnlyMarkedCaptionsHoldTheCursorAndExplainThemselves)
{
    TMacListOfIntegers flagi = Flagi(115);
    TFrm_PolaStd okno(nullptr, flagi, 2);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), "Lista pól pliku kontrahentów");
    QAbstractItemModel* model = okno.GridPol->model();
    // Row 1 has no explanation, so the cursor is sent on to column 1; row 21 has one and may keep
    // it in column 0.
    okno.GridPol->setCurrentIndex(model->index(1, 0));
    EXPECT_EQ(okno.GridPol->currentIndex().column(), 1);
    okno.GridPol->setCurrentIndex(model->index(21, 0));
    EXPECT_EQ(okno.GridPol->currentIndex().column(), 0);

    QStringList pokazane;
    // The replaced handler records the text instead of opening a box that would wait for a user.
    // It returns the previous handler, which is set again after the clicks.
    auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        pokazane << tytul + QStringLiteral(": ") + tekst;
        return 1;
    });
    // Three clicks but one message: row 22 has no explanation, and column 1 of row 21 is the flag,
    // not the caption.
    okno.GridPolCellClick(model->index(21, 0));
    okno.GridPolCellClick(model->index(22, 0));
    okno.GridPolCellClick(model->index(21, 1));
    TxTools::UstawObslugeMsgBox(poprzednia);
    ASSERT_EQ(pokazane.size(), 1);
    EXPECT_TRUE(pokazane[0].startsWith(QStringLiteral("Wyjaśnienie: Rodzaj kontktów\r\n0 - tymczasowe")));
}

TEST(Frm_PolaStd, SaveStoresTheOptionsAndExitKeepsTheToggles)
{
    TMacListOfIntegers flagi = Flagi(79);
    int zapisy = 0;
    {
        // The inner block destroys the first window before the second opens, so the toggle can
        // survive just in flagi.
        TFrm_PolaStd okno(nullptr, flagi, 0);
        okno.ZapiszOpcje = [&] { ++zapisy; };
        okno.show();
        okno.GridPolButtonClick(3, 1);
        // Leaving this way rejects the dialog and stores nothing, but does not undo the toggle:
        // flag 3 is still 0 below.
        okno.MStatusButtonBar1->ButtonByName(QStringLiteral("Wyjscie")).DoClick();
        EXPECT_EQ(okno.result(), QDialog::Rejected);
    }
    EXPECT_EQ(zapisy, 0);
    EXPECT_EQ(flagi.GetValues(3), 0);
    TFrm_PolaStd okno(nullptr, flagi, 0);
    okno.ZapiszOpcje = [&] { ++zapisy; };
    okno.show();
    okno.MStatusButtonBar1->ButtonByName(QStringLiteral("Zapisz")).DoClick();
    EXPECT_EQ(zapisy, 1);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
}

TEST(Frm_PolaStd, AFailedSaveIsShownAndTheWindowStaysOpen)
{
    TMacListOfIntegers flagi = Flagi(115);
    TFrm_PolaStd okno(nullptr, flagi, 1);
    QStringList pokazane;
    const TxTools::TObslugaMsgBox poprzednia =
        TxTools::UstawObslugeMsgBox([&pokazane](const QString& tekst, const QString&, int) {
            pokazane << tekst;
            return TxTools::idOK;
        });
    // Stands for a store that fails. The exception must not leave the button's handler: its text
    // goes to the message box, and the window stays open so that the user can try again.
    okno.ZapiszOpcje = [] { throw EMException(QStringLiteral("Zapis nie powiódł się")); };
    okno.show();
    okno.MStatusButtonBar1->FindButton(QStringLiteral("Zapisz"))->DoClick();
    TxTools::UstawObslugeMsgBox(poprzednia);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(pokazane, QStringList{QStringLiteral("Zapis nie powiódł się")});
}
