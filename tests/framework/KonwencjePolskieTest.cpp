#include "framework/ui/KonwencjePolskie.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The test programs start as the program does; this one also runs under the C locale (framework/c-locale),
// where what a window shows must still be Polish.
TEST(KonwencjePolskie, WindowsShowPolishDatesNumbersAndQtTextsUnderTheMachinesCLocale)
{
    if (QLocale::system().name() != u"C"_s)
        GTEST_SKIP() << "run under the C locale by framework/c-locale";

    // Every date edit shows the program's one date format once polished; a window's own format stays.
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* data = new QDateEdit(QDate(2027, 1, 19), &okno);
    auto* inna = new QDateEdit(QDate(2027, 1, 19), &okno);
    inna->setDisplayFormat(u"dd.MM.yy"_s);
    auto* kalendarz = new QCalendarWidget(&okno);
    uklad->addWidget(data);
    uklad->addWidget(inna);
    uklad->addWidget(kalendarz);
    okno.show();
    EXPECT_EQ(data->text(), u"2027-01-19"_s);
    EXPECT_EQ(data->displayFormat(), TKonwencjePolskie::FormatDaty);
    EXPECT_EQ(inna->text(), u"19.01.27"_s);
    EXPECT_EQ(kalendarz->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(kalendarz->locale().monthName(1, QLocale::LongFormat), QLocale(QLocale::Polish).monthName(1));
    EXPECT_EQ(QLocale().toString(12345.5, 'f', 2), u"12\u00A0345,50"_s);

    // Qt's own dialogs speak Polish.
    QDialogButtonBox przyciski(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Open)->text(), u"Otwórz"_s);
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Cancel)->text(), u"Anuluj"_s);
    QFileDialog plik;
    plik.setOption(QFileDialog::DontUseNativeDialog);
    const auto* nazwa = plik.findChild<QLabel*>(u"fileNameLabel"_s);
    ASSERT_NE(nazwa, nullptr);
    EXPECT_EQ(nazwa->text(), u"Nazwa &pliku:"_s);
    const auto* szukaj = plik.findChild<QLabel*>(u"lookInLabel"_s);
    ASSERT_NE(szukaj, nullptr);
    EXPECT_NE(szukaj->text(), u"Look in:"_s);
}
