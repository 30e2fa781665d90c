// The text grid's in-place editors offscreen: the up/down editor steps its cell through the window's
// button event and stays open, while Up and Down in a plain editor still take the text and move on.

#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QLineEdit>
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

    void SetUp() override
    {
        auto* uklad = new QVBoxLayout(&Okno);
        uklad->addWidget(Naglowek);
        uklad->addWidget(Siatka);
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
        Okno.show();
        Siatka->setFocus();
    }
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

} // namespace
