#include "app/ui/frm_progress.h"
#include "app/engine/QorAktual.h"
#include "app/ui/LProgressView.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

QStringList Wiersze(const TLProgressView& widok)
{
    QStringList wiersze;
    for (int i = 0; i < widok.topLevelItemCount(); ++i)
        wiersze.append(widok.topLevelItem(i)->text(0) + u'|' + widok.topLevelItem(i)->text(1));
    return wiersze;
}

TEST(frm_progress, StopIsAskedForThenDeclinedAndTheEndTurnsTheButtonIntoZamknij)
{
    TObslugaTestowa obsluga;
    TQorAktual praca(nullptr, nullptr, obsluga);
    praca.UstawStan(TQorAktual::StanPraca);
    Tfrm_progress okno;
    bool sprawdzono = false;
    QTimer::singleShot(0, &okno, [&] {
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(okno.windowTitle(), u"Postęp aktualizacji kontrahentów"_s);
        EXPECT_EQ(okno.button->text(), u"Przerwij"_s);
        // While the run goes on the window cannot be closed, by its box or by Esc.
        okno.close();
        QTest::keyClick(&okno, Qt::Key_Escape);
        EXPECT_TRUE(okno.isVisible());

        okno.button->click();
        EXPECT_EQ(praca.PodajStan(), TQorAktual::StanPrzerwij);
        EXPECT_EQ(okno.button->text(), u"Czekaj"_s);
        EXPECT_FALSE(okno.button->isEnabled());
        okno.buttonClick();
        EXPECT_EQ(praca.PodajStan(), TQorAktual::StanPrzerwij);

        // The operator answered No to the run's question: within a tick the stop can be asked for again.
        praca.UstawStan(TQorAktual::StanPraca);
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.button->isEnabled(); }, 5000));
        EXPECT_EQ(okno.button->text(), u"Przerwij"_s);

        okno.tlp->AddMessage(1, u"Wstępne przeglądanie pliku"_s, 2, 200);
        okno.tlp->AddMessage(3, {}, 2, 50);
        okno.tlp->AddMessage(3, {}, 2, 100);
        // Positions show as the share of the step's total, the latest one only.
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.tlp->topLevelItemCount() == 1; }, 5000));
        EXPECT_EQ(okno.tlp->topLevelItem(0)->text(1), u"50%"_s);
        okno.tlp->AddMessage(2, {}, 0, 100);
        okno.tlp->AddMessage(1, u"Liczba dodanych kontrahentów "_s, 3, 100);
        okno.tlp->AddMessage(3, {}, 4, 17);
        okno.tlp->AddMessage(1, u"zamykanie pliku importu"_s, 4, 100);
        okno.tlp->AddMessage(2, {}, 1, 100);
        praca.UstawStan(TQorAktual::StanKoniec);
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.button->text() == u"Zamknij"_s; }, 5000));
        EXPECT_EQ(Wiersze(*okno.tlp),
                  (QStringList{u"Wstępne przeglądanie pliku|Ok"_s, u"Liczba dodanych kontrahentów |17"_s,
                               u"zamykanie pliku importu|Błąd"_s}));
        // Nothing closes by itself outside batch mode.
        QTest::qWait(250);
        EXPECT_TRUE(okno.isVisible());
        sprawdzono = true;
        okno.button->click();
    });
    okno.Pokaz(praca, u"Postęp aktualizacji kontrahentów"_s, false);
    EXPECT_TRUE(sprawdzono);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(okno.timer->isActive());

    okno.tlp->Wyczysc();
    EXPECT_EQ(okno.tlp->topLevelItemCount(), 0);
}

// The stop is asked of a running run only, in one step with the look at its state: a run that has just
// ended stays ended, or its window, which closes only then, would stay open for good.
TEST(frm_progress, AStopTurnsOnlyARunningRunIntoOneAskedToStop)
{
    TObslugaTestowa obsluga;
    TQorAktual praca(nullptr, nullptr, obsluga);
    praca.UstawStan(TQorAktual::StanPraca);
    EXPECT_TRUE(praca.ZadajPrzerwania());
    EXPECT_EQ(praca.PodajStan(), TQorAktual::StanPrzerwij);
    EXPECT_FALSE(praca.ZadajPrzerwania());
    praca.UstawStan(TQorAktual::StanKoniec);
    EXPECT_FALSE(praca.ZadajPrzerwania());
    EXPECT_EQ(praca.PodajStan(), TQorAktual::StanKoniec);
}

TEST(frm_progress, RunFinishedBeforeTheFirstTickShowsZamknijAndClosesByTheSystemBox)
{
    TObslugaTestowa obsluga;
    TQorAktual praca(nullptr, nullptr, obsluga);
    praca.UstawStan(TQorAktual::StanKoniec);
    Tfrm_progress okno;
    QTimer::singleShot(0, &okno, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.button->text() == u"Zamknij"_s; }, 5000));
        okno.close();
    });
    okno.Pokaz(praca, u"Postęp eksportu towarów"_s, false);
    EXPECT_FALSE(okno.isVisible());
}

// The band above the list holds the line of what the run waits for; the list's header and first rows sit
// below it, none of them covered.
TEST(frm_progress, TheListsFirstRowsSitBelowTheBandOfTheWaitLine)
{
    Tfrm_progress okno;
    okno.tlp->AddMessage(1, u"Wstępne przeglądanie pliku"_s, 4, 0);
    okno.tlp->AddMessage(2, {}, 0, 0);
    okno.tlp->AddMessage(1, u"Import kontrahentów"_s, 2, 10);
    okno.tlp->CheckMessages();
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    const QImage obraz = okno.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("TRELVO_ZRZUTY"))
        obraz.save(qEnvironmentVariable("TRELVO_ZRZUTY") + u"/frm_progress.png"_s);
    const QWidget* pasek = okno.findChild<QWidget*>(u"LbOczekiwanie"_s);
    ASSERT_NE(pasek, nullptr);
    EXPECT_LE(pasek->geometry().bottom(), okno.tlp->geometry().top());
    EXPECT_GE(okno.tlp->geometry().top(), 41 - okno.style()->pixelMetric(QStyle::PM_LayoutTopMargin));
    EXPECT_GT(okno.tlp->viewport()->height(), 3 * okno.fontMetrics().height());
    okno.hide();
}

// Every text a run posts shows whole in whatever font the window got, each state and counter beside it: the
// steps (failed, "Błąd"), the steps with a total (at a position beyond it), every counter of the imports'
// summaries and the two lines of a stopped run, counters at the largest number they hold. The columns widen
// to their texts, the window to its columns within the screen, and neither needs the list's sideways
// scrolling, also once the list holds more rows than it shows.
TEST(frm_progress, EveryTextOfARunShowsWholeBesideItsState)
{
    const int najwiecej = std::numeric_limits<int>::max();
    const QString kroki[] = {u"łączenie z bazą Qorvana"_s, u"przygotowanie bufora towarów"_s,
                             u"zamykanie pliku importu"_s, u"zamykanie pliku eksportu"_s};
    const QString krokiZSuma[] = {u"przygotowanie bufora NIP-ów"_s, u"Wstępne przeglądanie pliku"_s,
                                  u"eksport bazy towarów"_s, u"eksport bazy kontrahentów"_s,
                                  u"eksport asortymentów"_s};
    const QString liczniki[] = {u"Liczba rekordów do przetworzenia "_s,
                                u"Ilość rekordów do przetworzenia "_s,
                                u"Numer aktualnego rekordu "_s,
                                u"Liczba dodanych towarów "_s,
                                u"Liczba poprawionych towarów "_s,
                                u"Liczba pominiętych towarów "_s,
                                u"Liczba towarów bez stawki z pliku "_s,
                                u"Liczba dodanych asortymentów"_s,
                                u"Liczba dodanych asortymentów "_s,
                                u"Liczba poprawionych asortymentów "_s,
                                u"Liczba dodanych artykułów"_s,
                                u"Liczba dodanych artykulów"_s,
                                u"Liczba dodanych jednostek"_s,
                                u"Liczba dodanych stawek"_s,
                                u"Liczba dodanych kategorii"_s,
                                u"Liczba dodanych parametrów"_s,
                                u"Liczba dodanych formatów kodów ważonych"_s,
                                u"Liczba dodanych grup akcyzowych"_s,
                                u"Liczba dodanych kontrahentów "_s,
                                u"Liczba poprawionych kontrahentów "_s,
                                u"Liczba pominiętych kontrahentów "_s};
    const QString przerwania[] = {u"Przerwano z powodu błędu"_s, u"Przerwano na życzenie operatora"_s};

    // The lines come while the window shows, as a run posts them.
    TObslugaTestowa obsluga;
    TQorAktual praca(nullptr, nullptr, obsluga);
    praca.UstawStan(TQorAktual::StanPraca);
    Tfrm_progress okno;
    QStringList oczekiwane;
    bool sprawdzono = false;
    QTimer::singleShot(0, &okno, [&] {
        for (const QString& tekst : kroki) {
            okno.tlp->AddMessage(1, tekst, 4, 100);
            okno.tlp->AddMessage(2, {}, 1, 100);
            oczekiwane << tekst + u"|Błąd"_s;
        }
        for (const QString& tekst : krokiZSuma) {
            // A total of 0 (an empty file) shows the position itself.
            okno.tlp->AddMessage(1, tekst, 2, 0);
            okno.tlp->AddMessage(3, {}, 2, najwiecej);
            oczekiwane << tekst + u'|' + QString::number(najwiecej);
        }
        for (const QString& tekst : liczniki) {
            okno.tlp->AddMessage(1, tekst, 3, 100);
            okno.tlp->AddMessage(3, {}, 4, najwiecej);
            oczekiwane << tekst + u'|' + QString::number(najwiecej);
        }
        for (const QString& tekst : przerwania) {
            okno.tlp->AddMessage(1, tekst, 3, 100);
            oczekiwane << tekst + u'|';
        }
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return okno.tlp->topLevelItemCount() == oczekiwane.size(); }, 5000));
        QApplication::processEvents();
        ZachowajZdjecie(okno, u"frm_progress_teksty"_s);
        EXPECT_EQ(Wiersze(*okno.tlp), oczekiwane);
        EXPECT_TRUE(okno.tlp->verticalScrollBar()->isVisible());
        SprawdzKolumny(*okno.tlp);
        EXPECT_TRUE(okno.screen()->availableGeometry().contains(okno.frameGeometry()));
        sprawdzono = true;
        praca.UstawStan(TQorAktual::StanKoniec);
        EXPECT_TRUE(QTest::qWaitFor([&] { return okno.button->text() == u"Zamknij"_s; }, 5000));
        okno.button->click();
    });
    okno.Pokaz(praca, u"Postęp aktualizacji towarów"_s, false);
    EXPECT_TRUE(sprawdzono);
}

} // namespace
