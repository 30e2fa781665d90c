/*
 * Checks the arithmetic of a time within the week and the two dialogs of a schedule entry, one
 * asking for such a time and one for the parts of the entry to copy or paste. Most dialog tests
 * first hand PodczasOkna a lambda that works on the window, then call the function that opens it.
 * The lambda ends by closing the window with OK, Anuluj or F2, and only after that are the
 * function's result and the caller's variable checked. The title test builds its window directly
 * and never opens it.
 */
#include "framework/ui/MEditor.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "pricing/CzasCyklu.h"
#include "pricing/ui/FmQORHarmWpisCykl.h"
#include "pricing/ui/FmQORHarmWpisKopiowanie.h"
#include "tests/framework/OknaTestowe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;

namespace DialogiWpisuHZCTest_detail
{

TEST(CzasCykluWpisu, RozbicieIZlozenieOgraniczaja)
{
    struct Przypadek {
        int wartosc;
        int dzien, godzina, minuta;
        int zlozona;
    };
    // The value counts minutes from Monday 00:00 with days numbered from 1, so the last one is 7 *
    // 1440 - 1 = 10079. 1441 is one whole day and one minute, that is day 2, 00:01, and 2879 is
    // the last minute of day 2. -5 and 20000 lie outside the week and are pulled to its ends, so
    // composing the parts again gives 0 and 10079, not the input.
    for (const Przypadek& p : {Przypadek{-5, 1, 0, 0, 0},
                               {20000, 7, 23, 59, 10079},
                               {1441, 2, 0, 1, 1441},
                               {10079, 7, 23, 59, 10079},
                               {2879, 2, 23, 59, 2879}}) {
        SCOPED_TRACE(p.wartosc);
        int d = 0, g = 0, m = 0;
        RozbijCzasCyklu(p.wartosc, d, g, m);
        EXPECT_EQ(std::tie(d, g, m), std::tie(p.dzien, p.godzina, p.minuta));
        EXPECT_EQ(ZlozCzasCyklu(d, g, m), p.zlozona);
    }
    // Parts beyond their ranges must not leave the week either: 9, 30, 75 ends at its last minute
    // and 0, -1, -1 at its first.
    EXPECT_EQ(ZlozCzasCyklu(9, 30, 75), 10079);
    EXPECT_EQ(ZlozCzasCyklu(0, -1, -1), 0);
}

TEST(CzasCykluWpisu, OknoPodajeDzienICzas)
{
    // One day and one minute after Monday 00:00, which the window must show as Tuesday with "01"
    // in the minutes.
    int wartosc = 1441;
    PodczasOkna<TFmQORHarmWpisCykl>([](TFmQORHarmWpisCykl& okno) {
        EXPECT_EQ(okno.LblDataCzas->text(), u"Koniec promocji:"_s);
        EXPECT_EQ(okno.CbDzienTyg->currentText(), u"wtorek"_s);
        EXPECT_EQ(okno.MEdMin->text(), u"01"_s);
        okno.CbDzienTyg->setCurrentIndex(6);
        // Changing a control from code is followed by AkceptujKontrolke, which takes the control's
        // value into the window's own fields, such as Godzina.
        okno.AkceptujKontrolke(okno.CbDzienTyg);
        // Out-of-range input is clamped, letters leave the part as it was, arrows stop at the ends.
        for (const auto& [tekst, godzina] : {std::pair{u"25"_s, 23}, {u"x"_s, 23}, {u" 7"_s, 7}}) {
            okno.MEdGodz->setText(tekst);
            okno.AkceptujKontrolke(okno.MEdGodz);
            EXPECT_EQ(okno.Godzina, godzina);
        }
        okno.MEdMin->setText(u"75"_s);
        okno.AkceptujKontrolke(okno.MEdMin);
        // The minutes were cut from 75 to 59, and the arrow must leave them there and not wrap
        // round to 0.
        okno.MEdMinButtonClick(true);
        EXPECT_EQ(okno.Minuta, 59);
        // This hour is deliberately not accepted before OK. Godzina still holds 7 from the loop,
        // so if OK did not take the editor's text the result would be 6 * 1440 + 7 * 60 + 59 =
        // 9119 and not 10079.
        okno.MEdGodz->setText(u"23"_s);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(PodajCzasCyklu(1, wartosc));
    EXPECT_EQ(wartosc, 10079);

    // The window shows the out-of-range value as Monday, but Anuluj leaves the caller's variable
    // at -5, without the limit applied and without the typed hour.
    wartosc = -5;
    PodczasOkna<TFmQORHarmWpisCykl>([](TFmQORHarmWpisCykl& okno) {
        EXPECT_EQ(okno.LblDataCzas->text(), u"Czas ustawienia cen:"_s);
        EXPECT_EQ(okno.CbDzienTyg->currentText(), u"poniedziałek"_s);
        okno.MEdGodz->setText(u"12"_s);
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(PodajCzasCyklu(2, wartosc));
    EXPECT_EQ(wartosc, -5);
    // The same -5 accepted with no edits comes back limited to 0.
    PodczasOkna<TFmQORHarmWpisCykl>(
        [](TFmQORHarmWpisCykl& okno) { okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick(); });
    EXPECT_TRUE(PodajCzasCyklu(0, wartosc));
    EXPECT_EQ(wartosc, 0);
}

TEST(CzasCykluWpisu, DwukropekPoGodziniePrzechodziDoMinut)
{
    int wartosc = 0;
    // Filled inside the lambda and checked after the window has closed.
    QString fokus;
    QString godzina;
    PodczasOkna<TFmQORHarmWpisCykl>([&](TFmQORHarmWpisCykl& okno) {
        okno.activateWindow();
        // Keyboard focus moves reliably only in an active window, so the test waits for that
        // before typing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        okno.MEdGodz->setFocus();
        // Two digits fill the hour editor: the ":" after them must still go on to the minutes.
        QTest::keyClicks(okno.MEdGodz, u"12:"_s);
        QWidget* dalej = okno.focusWidget();
        fokus = dalej != nullptr ? dalej->objectName() : QString();
        godzina = okno.MEdGodz->text();
        // The digits go to whichever control has the focus after the colon. Only if that is the
        // minutes editor does the result become 12 * 60 + 30 = 750.
        if (dalej != nullptr)
            QTest::keyClicks(dalej, u"30"_s);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    EXPECT_TRUE(PodajCzasCyklu(2, wartosc));
    EXPECT_EQ(godzina, u"12"_s);
    EXPECT_EQ(fokus, u"MEdMin"_s);
    EXPECT_EQ(wartosc, 12 * 60 + 30);
}

TEST(KopiowanieWpisuHZC, TytulyWgTrybuIRodzaju)
{
    struct Przypadek {
        bool wklejanie;
        int rodzaj;
        QString tytul;
        QString okres;
    };
    // Six set bits, one for each part of an entry.
    const CzesciWpisuHZC wszystkie = 0x3f;
    // The title depends on the mode alone. The label of part 1 depends on the kind as well: when
    // pasting, kinds 0 and 1 share one wording, while kind 2 reads the same in both modes.
    for (const Przypadek& p :
         {Przypadek{false, 1, u"Kopiowanie danych wpisu HZC do schowka"_s, u"data i czas zmiany cen"_s},
          {false, 0, u"Kopiowanie danych wpisu HZC do schowka"_s, u"początek i koniec promocji"_s},
          {true, 0, u"Nadpisywanie danych wpisu HZC danymi ze schowka"_s,
           u"początek i koniec promocji lub czas zmiany cen"_s},
          {true, 1, u"Nadpisywanie danych wpisu HZC danymi ze schowka"_s,
           u"początek i koniec promocji lub czas zmiany cen"_s},
          {false, 2, u"Kopiowanie danych wpisu HZC do schowka"_s, u"okres ważności wpisu cyklicznego"_s},
          {true, 2, u"Nadpisywanie danych wpisu HZC danymi ze schowka"_s,
           u"okres ważności wpisu cyklicznego"_s}}) {
        CzesciWpisuHZC wybrane = wszystkie;
        TFmQORHarmWpisKopiowanie okno(nullptr, p.rodzaj, p.wklejanie, wszystkie, wybrane);
        EXPECT_EQ(okno.windowTitle(), p.tytul);
        EXPECT_EQ(okno.Czesci[1]->text(), p.okres);
    }
}

TEST(KopiowanieWpisuHZC, NiedostepnaCzescZachowujeStan)
{
    // The entry's parts 2 and 5 are not available: 2 is proposed ticked, 5 unticked, and neither changes.
    const CzesciWpisuHZC dostepne = 0b011011;
    // Bit n stands for part n, so parts 0 to 4 are proposed and 0, 1, 3 and 4 may be changed.
    CzesciWpisuHZC wybrane = 0b011111;
    PodczasOkna<TFmQORHarmWpisKopiowanie>([](TFmQORHarmWpisKopiowanie& okno) {
        EXPECT_FALSE(okno.Czesci[2]->isEnabled());
        EXPECT_TRUE(okno.Czesci[2]->isChecked());
        // setChecked works on a disabled box too, so this also unticks box 2. Its bit must still
        // survive in the result.
        for (QCheckBox* c : okno.Czesci)
            c->setChecked(false);
        okno.Czesci[4]->setFocus();
        okno.Czesci[4]->setChecked(true);
        // F2 takes the state of the box in focus too.
        QTest::keyClick(okno.Czesci[4], Qt::Key_F2);
    });
    EXPECT_TRUE(WybierzDaneWpisuHZC(wybrane, dostepne, false, 0));
    // Bit 4 comes from the box ticked last and bit 2 is kept from the proposal because that part
    // is not available: 0b010000 | 0b000100.
    EXPECT_EQ(wybrane, CzesciWpisuHZC(0b010100));

    PodczasOkna<TFmQORHarmWpisKopiowanie>([](TFmQORHarmWpisKopiowanie& okno) {
        // Part 0 is available and unticked, so one click adds bit 0 and turns 0b010100 into
        // 0b010101.
        okno.Czesci[0]->click();
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(WybierzDaneWpisuHZC(wybrane, dostepne, true, 1));
    // The set follows the clicks, so a cancelled caller ignores it.
    EXPECT_EQ(wybrane, CzesciWpisuHZC(0b010101));

    // Nothing chosen is no error: OK takes the empty set.
    PodczasOkna<TFmQORHarmWpisKopiowanie>([](TFmQORHarmWpisKopiowanie& okno) {
        // A click toggles, so only the ticked boxes are clicked. All six parts are available here,
        // which lets the set reach zero.
        for (QCheckBox* c : okno.Czesci)
            if (c->isChecked())
                c->click();
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    const CzesciWpisuHZC wszystkie = 0x3f;
    wybrane = wszystkie;
    EXPECT_TRUE(WybierzDaneWpisuHZC(wybrane, wszystkie, false, 1));
    EXPECT_EQ(wybrane, CzesciWpisuHZC(0));
}

} // namespace DialogiWpisuHZCTest_detail
