// The text grid offscreen: the up/down editor steps its cell through the window's button event and stays
// open, while Up and Down in a plain editor still take the text and move on; a typed text stays when the cell
// is left by Tab or a click, Tab steps through the cells, and Paste opens an editor; the colours a window gives for its
// cells show on the selected row too when the window asks for it, while other grids keep the style's
// highlight.

#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// Column 0 holds a number stepped by the up/down editor, column 1 a plain text.
struct TextGridTest : ::testing::Test {
    QWidget Okno;
    TMHeader* Naglowek = new TMHeader(&Okno);
    TMTextGrid* Siatka = new TMTextGrid(&Okno, Naglowek, QStringLiteral("Siatka"));
    std::vector<int> Liczby{10, 20, 30};
    QStringList Teksty{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QStringList Zdarzenia;
    // The control after the grid in the tab order.
    QLineEdit* Dalej = new QLineEdit(&Okno);

    void SetUp() override
    {
        auto* uklad = new QVBoxLayout(&Okno);
        uklad->addWidget(Naglowek);
        uklad->addWidget(Siatka);
        uklad->addWidget(Dalej);
        Naglowek->GetSections().Add(QStringLiteral("Liczba"), QStringLiteral("Liczba"), 80);
        Naglowek->GetSections().Add(QStringLiteral("Tekst"), QStringLiteral("Tekst"), 80);
        Siatka->OnGetEditStyle = [](int c, int) {
            return c == 0 ? TMTextGrid::esUpDown : TMTextGrid::esSimple;
        };
        Siatka->OnGetText = [this](int c, int r, QString& t) {
            t = c == 0 ? QString::number(Liczby[r]) : Teksty[r];
        };
        Siatka->OnGetEditText = Siatka->OnGetText;
        Siatka->OnButtonClick = [this](int c, int r, bool dol) {
            Zdarzenia << QStringLiteral("krok %1 %2 %3").arg(c).arg(r).arg(dol ? u"dol" : u"gora");
            Liczby[r] += dol ? -1 : 1;
        };
        Siatka->OnAcceptText = [this](int c, int r, const QString& t, int) {
            Zdarzenia << QStringLiteral("tekst %1 %2 %3").arg(c).arg(r).arg(t);
            if (c == 0)
                Liczby[r] = t.toInt();
            else
                Teksty[r] = t;
        };
        Siatka->SetRowCount(3);
        Okno.resize(300, 200);
        Okno.show();
        QApplication::setActiveWindow(&Okno);
        Siatka->setFocus();
    }
    QPoint Srodek(int c, int r) const { return Siatka->visualRect(Siatka->model()->index(r, c)).center(); }
    QLineEdit* Edytor() const
    {
        return Siatka->GetEditor()->findChild<QLineEdit*>(QStringLiteral("TekstKomorki"));
    }
};

TEST_F(TextGridTest, KrokiEdytoraLiczbyIdaDoOknaAEdytorZostaje)
{
    Siatka->SetCell(0, 1);
    ASSERT_TRUE(Siatka->ShowEditor());
    QTest::keyClick(Edytor(), Qt::Key_Up);
    QTest::keyClick(Edytor(), Qt::Key_Up);
    QTest::keyClick(Edytor(), Qt::Key_Down);
    EXPECT_EQ(Zdarzenia, QStringList({QStringLiteral("krok 0 1 gora"), QStringLiteral("krok 0 1 gora"),
                                      QStringLiteral("krok 0 1 dol")}))
        << "untouched text is not handed over before a step";
    EXPECT_EQ(Edytor()->text(), QStringLiteral("21"));
    EXPECT_EQ(Siatka->GetRow(), 1);

    Zdarzenia.clear();
    QTest::keyClicks(Edytor(), QStringLiteral("5"));
    QTest::mouseClick(Siatka->GetEditor()->findChild<QWidget*>(QStringLiteral("PrzyciskWDol")),
                      Qt::LeftButton);
    EXPECT_EQ(Zdarzenia, QStringList({QStringLiteral("tekst 0 1 5"), QStringLiteral("krok 0 1 dol")}));
    EXPECT_EQ(Liczby[1], 4);
    EXPECT_EQ(Edytor()->text(), QStringLiteral("4"));
}

TEST_F(TextGridTest, StrzalkaWZwyklymEdytorzeBierzeTekstIPrzesuwa)
{
    Siatka->SetCell(1, 1);
    ASSERT_TRUE(Siatka->ShowEditor());
    QTest::keyClicks(Edytor(), QStringLiteral("x"));
    QTest::keyClick(Edytor(), Qt::Key_Up);
    EXPECT_FALSE(Siatka->GetEditing());
    EXPECT_EQ(Teksty[1], QStringLiteral("bx"));
    EXPECT_EQ(Siatka->GetRow(), 0);
}

// What is typed into a cell stays when the user leaves it by Tab or by a click on another cell, whose own
// editor then opens on a double click; only Esc drops it.
TEST_F(TextGridTest, TekstKomorkiZostajePoWyjsciuZNiej)
{
    Siatka->SetCell(1, 0);
    ASSERT_TRUE(Siatka->ShowEditor());
    QTest::keyClicks(Edytor(), QStringLiteral("x"));
    QTest::keyClick(Edytor(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(Siatka->GetEditing());
    EXPECT_EQ(Teksty[0], QStringLiteral("ax"));
    // The closed editor shows nothing more over its cell.
    for (QWidget* e : Siatka->findChildren<QWidget*>(QStringLiteral("EdytorKomorki")))
        EXPECT_FALSE(e->isVisible());

    Siatka->setFocus();
    Siatka->SetCell(1, 1);
    ASSERT_TRUE(Siatka->ShowEditor());
    QTest::keyClicks(Edytor(), QStringLiteral("y"));
    QTest::mouseDClick(Siatka->viewport(), Qt::LeftButton, {}, Srodek(1, 2));
    EXPECT_EQ(Teksty[1], QStringLiteral("by"));
    ASSERT_TRUE(Siatka->GetEditing());
    EXPECT_EQ(Siatka->GetRow(), 2);
    QTest::keyClicks(Edytor(), QStringLiteral("z"));
    QTest::keyClick(Edytor(), Qt::Key_Return);
    EXPECT_EQ(Teksty[2], QStringLiteral("cz"));

    Zdarzenia.clear();
    ASSERT_TRUE(Siatka->ShowEditor());
    QTest::keyClicks(Edytor(), QStringLiteral("!"));
    QTest::keyClick(Edytor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(Siatka->GetEditing());
    EXPECT_TRUE(Zdarzenia.isEmpty()) << Zdarzenia.join(u',').toStdString();
    EXPECT_EQ(Teksty[2], QStringLiteral("cz"));
}

// Tab and Shift+Tab in a grid that takes typed text step through its cells, the editor open or not, so that
// the next digit typed goes into the next cell and never into the window's next field, and stay where no other
// cell is open to them; a grid that takes no text hands the focus on.
TEST_F(TextGridTest, TabPrzechodziDoNastepnejKomorki)
{
    Dalej->setText(QStringLiteral("nazwa"));
    Siatka->SetCell(0, 0);
    QTest::keyClicks(Siatka, QStringLiteral("5"));
    ASSERT_TRUE(Siatka->GetEditing());
    QTest::keyClick(Edytor(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(Liczby[0], 5);
    EXPECT_EQ(QApplication::focusWidget(), Siatka);
    EXPECT_EQ(Siatka->GetColumn(), 1);
    EXPECT_EQ(Siatka->GetRow(), 0);
    QTest::keyClicks(Siatka, QStringLiteral("7"));
    ASSERT_TRUE(Siatka->GetEditing());
    QTest::keyClick(Edytor(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(Teksty[0], QStringLiteral("7"));
    // Past the row's last cell to the next row's first.
    EXPECT_EQ(Siatka->GetColumn(), 0);
    EXPECT_EQ(Siatka->GetRow(), 1);
    QTest::keyClick(Siatka, Qt::Key_Tab);
    EXPECT_EQ(Siatka->GetColumn(), 1);
    QTest::keyClick(Siatka, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(Siatka, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Siatka->GetColumn(), 1);
    EXPECT_EQ(Siatka->GetRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Siatka);
    EXPECT_EQ(Dalej->text(), QStringLiteral("nazwa"));

    // A cell the window lets no step leave (as an adding row keeps its one open column) keeps the focus too.
    Siatka->OnNavigation = [](int& c, int& r) {
        c = 1;
        r = 2;
    };
    Siatka->SetCell(1, 2);
    QTest::keyClick(Siatka, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Siatka);
    EXPECT_EQ(Siatka->GetColumn(), 1);
    Siatka->OnNavigation = nullptr;

    Siatka->OnAcceptText = nullptr;
    QTest::keyClick(Siatka, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Dalej);
}

// The grid's last row and its first are its ends: Tab from the last cell that takes text goes on to the
// adding row the window names (one that takes no typing) and stays where there is none, Shift+Tab from the
// first cell stays, so that the digit typed next never replaces another row's stored value; an editor open or
// not.
TEST_F(TextGridTest, TabNigdyZaOstatniWierszDoWartosciInnegoWiersza)
{
    Siatka->OnGetEditStyle = [](int c, int r) {
        return r >= 3 ? TMTextGrid::esNone : c == 0 ? TMTextGrid::esUpDown : TMTextGrid::esSimple;
    };
    Siatka->OnGetText = [this](int c, int r, QString& t) {
        t = r >= 3   ? (c == 1 ? QStringLiteral("<dodaj>") : QString())
            : c == 0 ? QString::number(Liczby[r])
                     : Teksty[r];
    };
    Siatka->SetRowCount(4);
    struct {
        int Kolumna, Wiersz;
        bool Naprzod, Edytor, Dodawanie;
        int DoKolumny, DoWiersza;
    } const przypadki[] = {
        {1, 2, true, false, true, 0, 3},  {1, 2, true, true, true, 0, 3},   {1, 2, true, false, false, 1, 2},
        {1, 2, true, true, false, 1, 2},  {0, 0, false, false, true, 0, 0}, {0, 0, false, true, true, 0, 0},
        {0, 3, false, false, true, 1, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3%4%5")
                         .arg(p.Kolumna)
                         .arg(p.Wiersz)
                         .arg(p.Naprzod ? u"Tab" : u"Shift+Tab", p.Edytor ? u" in the editor" : u"",
                              p.Dodawanie ? u" with an adding row" : u"")
                         .toStdString());
        Siatka->OnIsAddingRow =
            p.Dodawanie ? TMTextGrid::TOnIsAddingRow([](int r) { return r == 3; }) : nullptr;
        Liczby = {10, 20, 30};
        Teksty = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        Siatka->setFocus();
        Siatka->SetCell(p.Kolumna, p.Wiersz);
        if (p.Edytor)
            QTest::keyClicks(Siatka, QStringLiteral("9"));
        QTest::keyClick(p.Edytor ? static_cast<QWidget*>(Edytor()) : Siatka, Qt::Key_Tab,
                        p.Naprzod ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Siatka);
        EXPECT_EQ(Siatka->GetColumn(), p.DoKolumny);
        EXPECT_EQ(Siatka->GetRow(), p.DoWiersza);
        // The digit typed next lands in the cell the cursor shows, and in no other row's value.
        QTest::keyClicks(Siatka, QStringLiteral("7"));
        if (Siatka->GetEditing())
            QTest::keyClick(Edytor(), Qt::Key_Return);
        QApplication::processEvents();
        for (int r = 0; r < 3; ++r) {
            const bool wpisany = r == p.Wiersz || r == p.DoWiersza;
            if (!wpisany) {
                EXPECT_EQ(Liczby[r], 10 * (r + 1)) << r;
                EXPECT_EQ(Teksty[r], QString(QChar(u'a' + r))) << r;
            }
        }
    }
}

// Paste on a cell not being edited opens its editor with the clipboard's first line; a cell without an editor
// takes nothing.
TEST_F(TextGridTest, WklejenieOtwieraEdytorZTekstemSchowka)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1 234,50\r\n"));
    Siatka->SetCell(1, 1);
    QTest::keyClick(Siatka, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(Siatka->GetEditing());
    EXPECT_EQ(Edytor()->text(), QStringLiteral("1 234,50"));
    QTest::keyClick(Edytor(), Qt::Key_Return);
    EXPECT_EQ(Teksty[1], QStringLiteral("1 234,50"));

    Siatka->OnGetEditStyle = [](int, int) { return TMTextGrid::esNone; };
    QTest::keyClick(Siatka, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(Siatka->GetEditing());
}

} // namespace

namespace TextGridTest_detail
{

TEST(TextGrid, KoloryZaznaczonegoWiersza)
{
    const QColor niebieski(0x00, 0x60, 0xA7), zolty(0xFF, 0xFF, 0xDF);
    for (const bool kolory : {false, true}) {
        QWidget okno;
        auto* naglowek = new TMHeader(&okno);
        naglowek->GetSections().Add(QStringLiteral("A"), QStringLiteral("A"), 80);
        naglowek->GetSections().Add(QStringLiteral("B"), QStringLiteral("B"), 80);
        auto* siatka = new TMTextGrid(&okno, naglowek, QStringLiteral("Siatka"));
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(naglowek);
        uklad->addWidget(siatka);
        // Column 0 of the current row blue, column 1 with nothing given; other rows yellow.
        siatka->OnGetColors = [siatka, niebieski, zolty](int c, int r, QColor& tlo, QColor&) {
            if (r != siatka->GetRow())
                tlo = zolty;
            else if (c == 0)
                tlo = niebieski;
        };
        siatka->SetRowCount(3);
        siatka->SetColorsOverSelection(kolory);
        okno.resize(240, 160);
        okno.show();
        siatka->SetCell(0, 1);
        QApplication::processEvents();
        const QImage obraz = siatka->viewport()->grab().toImage();
        const auto kolor = [&](int c, int r) {
            const QRect k = siatka->visualRect(siatka->model()->index(r, c));
            return QColor(obraz.pixel(k.center() + QPoint(k.width() / 4, 0)));
        };
        const QColor zaznaczenie = siatka->palette().color(
            siatka->isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
        const QColor tloSiatki = siatka->palette().color(QPalette::Base);
        EXPECT_EQ(kolor(0, 0), zolty) << kolory;
        EXPECT_EQ(kolor(1, 2), zolty) << kolory;
        // Without the option the style's highlight covers the row (the current cell has the focus tint too).
        if (kolory) {
            EXPECT_EQ(kolor(0, 1), niebieski);
        }
        EXPECT_EQ(kolor(1, 1), kolory ? tloSiatki : zaznaczenie) << kolory;
    }
}

} // namespace TextGridTest_detail
