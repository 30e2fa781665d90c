#include "app/ui/frm_progress.h"
#include "app/engine/QorAktual.h"
#include "app/ui/LProgressView.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/support/RozmiarOkna.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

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

// A failed step and the counters of a large file show whole in whatever font the window got: the state
// column holds "Błąd" and a seven-digit record number, the operation column the steps' names, and neither
// needs the list's scroll bar.
TEST(frm_progress, AFailedStepAndALargeFilesCountersShowWhole)
{
    Tfrm_progress okno;
    okno.tlp->AddMessage(1, u"przygotowanie bufora NIP-ów"_s, 0, 0);
    okno.tlp->AddMessage(2, {}, 1, 0);
    okno.tlp->AddMessage(1, u"Liczba rekordów do przetworzenia "_s, 3, 0);
    okno.tlp->AddMessage(3, {}, 4, 2500000);
    okno.tlp->AddMessage(1, u"Numer aktualnego rekordu "_s, 3, 0);
    okno.tlp->AddMessage(3, {}, 4, 1999999);
    okno.tlp->CheckMessages();
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ZachowajZdjecie(okno, u"frm_progress_blad"_s);
    EXPECT_EQ(Wiersze(*okno.tlp), (QStringList{u"przygotowanie bufora NIP-ów|Błąd"_s,
                                               u"Liczba rekordów do przetworzenia |2500000"_s,
                                               u"Numer aktualnego rekordu |1999999"_s}));
    QStyleOptionViewItem opcja;
    opcja.initFrom(okno.tlp->viewport());
    opcja.font = okno.tlp->font();
    opcja.features = QStyleOptionViewItem::HasDisplay;
    for (int wiersz = 0; wiersz < okno.tlp->topLevelItemCount(); ++wiersz)
        for (int kolumna : {0, 1}) {
            const QModelIndex komorka = okno.tlp->model()->index(wiersz, kolumna);
            EXPECT_GE(okno.tlp->columnWidth(kolumna),
                      okno.tlp->itemDelegate()->sizeHint(opcja, komorka).width())
                << komorka.data().toString().toStdString();
        }
    EXPECT_LE(okno.tlp->columnWidth(0) + okno.tlp->columnWidth(1), okno.tlp->viewport()->width());
    okno.hide();
}

} // namespace
