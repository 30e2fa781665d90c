#include "platform/korvel/MException.h"
#include "platform/korvel/MThread.h"
#include "platform/korvel/xTools.h"

#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>

TEST(TMThread, RunsItsProcedureUntilAskedToEndAndRunsAgain)
{
    std::atomic<int> runs{0};
    std::atomic<bool> otherThread{false};
    QThread* main = QThread::currentThread();
    TMThread t([&](TMThread& self) {
        ++runs;
        otherThread = QThread::currentThread() != main;
        while (!self.GetShouldEnd())
            QThread::msleep(1);
    });
    EXPECT_FALSE(t.GetAlive());
    t.SetAlive(true);
    EXPECT_TRUE(t.GetAlive());
    t.SetAlive(true); // already running: no second run
    QThread::msleep(20);
    EXPECT_TRUE(t.GetAlive()) << "runs until asked to end";
    t.SetAlive(false);
    while (t.GetAlive())
        QThread::msleep(5);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(otherThread);
    EXPECT_FALSE(t.ShowExitError());

    t.SetAlive(true);
    t.SetAlive(false);
    t.WaitFor();
    EXPECT_EQ(runs, 2);
}

TEST(TMThread, AnErrorThatEndsARunIsShownOnce)
{
    QString shown;
    auto previous = TxTools::UstawObslugeMsgBox([&](const QString& text, const QString&, int) {
        shown = text;
        return TxTools::idOK;
    });
    TMThread t([](TMThread&) { throw EMException(QStringLiteral("Brak połączenia z bazą")); });
    t.SetAlive(true);
    t.WaitFor();
    EXPECT_FALSE(t.GetAlive());
    EXPECT_TRUE(t.ShowExitError());
    EXPECT_EQ(shown, "Brak połączenia z bazą");
    EXPECT_FALSE(t.ShowExitError()) << "shown once";

    t.SetAlive(true);
    t.WaitFor();
    EXPECT_THROW(t.ShowExitError(true), EMException);
    TxTools::UstawObslugeMsgBox(previous);
}

// A run that was waited for may still be ending in the system; the wait for the other threads lasts until
// it has, and names a thread that is still running.
TEST(TMThread, TheWaitForTheOtherThreadsEndsWhenTheyHaveGone)
{
    // Idle threads an earlier test left in the shared pool would count as others: the pool lets them go.
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 20; ++i) {
        TMThread t([](TMThread&) {});
        t.SetAlive(true);
        t.WaitFor();
    }
    EXPECT_EQ(TMThread::CzekajNaKoniecInnychWatkow(10000).join(u',').toStdString(), "");

    TMThread dziala([](TMThread& self) {
        while (!self.GetShouldEnd())
            QThread::msleep(1);
    });
    dziala.SetAlive(true);
    EXPECT_EQ(TMThread::CzekajNaKoniecInnychWatkow(50).size(), 1);
    dziala.SetAlive(false);
    dziala.WaitFor();
    EXPECT_EQ(TMThread::CzekajNaKoniecInnychWatkow(10000).join(u',').toStdString(), "");
}
