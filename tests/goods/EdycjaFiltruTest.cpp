/*
 * Drives the dialog that WybierzWartosciFiltru opens for picking filter values of a parameter,
 * once as a range with two ends and once as a list of named values. The call returns only after
 * the window closes, so a test first queues its action with PodczasOkna and then makes the call;
 * the action works inside the open window and closes it with OK or Anuluj. The set passed to the
 * call carries the starting selection in and the chosen numbers out.
 */
#include "goods/DmQORParametr.h"
#include "goods/ui/FmQOREdycjaFiltru.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/goods/SlownikiTest.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QList<int> Wartosci(const TMacSetOfIntegers& z)
{
    QList<int> w;
    for (int i = 0; i < z.GetCount(); ++i)
        w << z.GetValues(i);
    return w;
}

// Runs the action once the dialog is on screen.
void PodczasOkna(std::function<void(TFmQOREdycjaFiltru&)> akcja)
{
    // A zero timer fires only once an event loop runs, here the dialog's own. The action must
    // therefore be queued before the dialog is opened, as the opening call does not return while
    // the window is up.
    QTimer::singleShot(0, [akcja] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* okno = dynamic_cast<TFmQOREdycjaFiltru*>(w); okno != nullptr && okno->isVisible()) {
                akcja(*okno);
                return;
            }
        ADD_FAILURE() << "no dialog";
    });
}

class EdycjaFiltru : public SlownikiTest
{
protected:
    // List values are numbered from 1 in the order added, so biały is 1, czarny 2 and zielony 3.
    // The parameter is handed over unsaved.
    TDmQORWDBase::TModul<TDmQORParametr> Parametr(bool zakres)
    {
        auto p = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, &Wykazy());
        p->UstawNazwe(u"Kolor"_s);
        if (zakres) {
            p->UstawZakres(true);
            p->UstawWartMin(1);
            p->UstawWartMax(100);
        } else {
            for (const QString& t : {u"biały"_s, u"czarny"_s, u"zielony"_s})
                p->DodajWartosc(t);
        }
        return p;
    }
    // Setting text from code emits neither textEdited nor editingFinished, so the window's change
    // handler is called by hand.
    static void Wpisz(TFmQOREdycjaFiltru& okno, QLineEdit* pole, const QString& tekst)
    {
        pole->setText(tekst);
        okno.ZmianaKontrolki(pole);
    }
};

INSTANTIATE_TEST_SUITE_P(SQLite, EdycjaFiltru, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

TEST_P(EdycjaFiltru, ZakresOdIDo)
{
    auto p = Parametr(true);
    TMacSetOfIntegers wybor;
    PodczasOkna([](TFmQOREdycjaFiltru& okno) {
        EXPECT_EQ(okno.EdOd->text(), u"1"_s);
        EXPECT_EQ(okno.EdDo->text(), u"100"_s);
        // The steps build on one another, starting from 1 to 100. 150 is cut to the maximum 100; 5
        // in the upper field pulls the lower one down with it; abc restores the 5; 0 is raised to
        // 1 and again takes the lower field along; 40 leaves 1 to 40.
        const struct {
            QLineEdit* Pole;
            QString Tekst;
            QString Od, Do;
        } kroki[] = {
            {okno.EdOd, u"150"_s, u"100"_s, u"100"_s},
            {okno.EdDo, u"5"_s, u"5"_s, u"5"_s},
            {okno.EdDo, u"abc"_s, u"5"_s, u"5"_s},
            {okno.EdDo, u"0"_s, u"1"_s, u"1"_s},
            {okno.EdDo, u"40"_s, u"1"_s, u"40"_s},
        };
        for (const auto& k : kroki) {
            Wpisz(okno, k.Pole, k.Tekst);
            EXPECT_EQ(okno.EdOd->text(), k.Od) << k.Tekst.toStdString();
            EXPECT_EQ(okno.EdDo->text(), k.Do) << k.Tekst.toStdString();
        }
        // The keypad keys and the two buttons do nothing for a range.
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"Wszystko"_s).DoClick());
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(WybierzWartosciFiltru(wybor, *p));
    // A range comes back as its two ends, not as the forty numbers between them.
    EXPECT_EQ(Wartosci(wybor), (QList<int>{1, 40}));
}

TEST_P(EdycjaFiltru, ListaWartosci)
{
    auto p = Parametr(false);
    TMacSetOfIntegers wybor;
    wybor.Add(1);
    wybor.Add(7);
    // A number that is no value goes before the dialog shows, even when it is cancelled.
    PodczasOkna([](TFmQOREdycjaFiltru& okno) {
        EXPECT_TRUE(okno.PanZakres->isHidden());
        okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).DoClick();
    });
    EXPECT_FALSE(WybierzWartosciFiltru(wybor, *p));
    EXPECT_EQ(Wartosci(wybor), QList<int>{1});

    PodczasOkna([](TFmQOREdycjaFiltru& okno) {
        ASSERT_EQ(okno.GrWartosci->count(), 3);
        okno.GrWartosci->setFocus();
        okno.GrWartosci->setCurrentRow(0);
        QTest::keyClick(okno.GrWartosci, Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier);
        EXPECT_EQ(okno.Wybrane.GetCount(), 3);
        QTest::keyClick(okno.GrWartosci, Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier);
        EXPECT_EQ(okno.Wybrane.GetCount(), 0);
        // Without Shift the keypad plus marks only row 0, value 1, and moves down; the asterisk
        // then adds row 1, value 2, which gives the final {1, 2}.
        QTest::keyClick(okno.GrWartosci, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(okno.GrWartosci->currentRow(), 1);
        QTest::keyClick(okno.GrWartosci, Qt::Key_Asterisk, Qt::KeypadModifier);
        okno.PodajStatBar()->ButtonByName(u"OK"_s).DoClick();
    });
    ASSERT_TRUE(WybierzWartosciFiltru(wybor, *p));
    EXPECT_EQ(Wartosci(wybor), (QList<int>{1, 2}));
}

} // namespace
