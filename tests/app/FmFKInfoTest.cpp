/*
 * Checks the program information window: where its two title lines end up for given font sizes,
 * the texts it shows, and that Enter and Esc close it. The window is filled with Wypelnij before
 * it is measured or shown.
 */
#include "app/ui/FmFKInfo.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(FmFKInfo, SmallerLinesMoveDownAndTheTextsAreShown)
{
    struct Przypadek {
        // Each line moves down by the points it lacks to 12, and the second also by the first
        // one's shift. Sizes 10 and 9 give 2 and 2 + 3 = 5; sizes above 12 move nothing.
        int s1, s2, dol1, dol2;
    } przypadki[] = {{12, 12, 0, 0}, {10, 12, 2, 2}, {10, 9, 2, 5}, {12, 10, 0, 2}, {14, 16, 0, 0}};
    for (const Przypadek& p : przypadki) {
        TFmFKInfo okno;
        const int y1 = okno.LblProgram1->y();
        const int y2 = okno.LblProgram2->y();
        okno.Wypelnij(u"Import/Eksport"_s, u"elementów bazy Qorvana"_s, u"1.2.3"_s, p.s1, p.s2);
        EXPECT_EQ(okno.LblProgram1->y() - y1, p.dol1) << p.s1 << " " << p.s2;
        EXPECT_EQ(okno.LblProgram2->y() - y2, p.dol2) << p.s1 << " " << p.s2;
        EXPECT_EQ(okno.LblProgram1->font().pointSize(), p.s1);
        EXPECT_EQ(okno.LblProgram2->font().pointSize(), p.s2);
        EXPECT_EQ(okno.LblWersja->text(), u"wersja 1.2.3"_s);
        EXPECT_EQ(okno.LblProgram2->text(), u"elementów bazy Qorvana"_s);
        EXPECT_EQ(okno.LblGrupaProgramow->text(), u"program z serii Qorvana 7"_s);
    }
}

TEST(FmFKInfo, EnterAndEscBothClose)
{
    for (Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Escape}) {
        TFmFKInfo okno;
        okno.Wypelnij(u"A"_s, u"B"_s, u"1"_s, 12, 12);
        // ShowModal blocks, so the key press is queued beforehand and arrives once its event loop
        // runs.
        QTimer::singleShot(0, &okno, [&] {
            QWidget* cel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &okno;
            QTest::keyClick(cel, klawisz);
        });
        EXPECT_EQ(okno.ShowModal(), 2) << klawisz;
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(okno.windowTitle(), u"Informacja o programie"_s);
    }
}

} // namespace
