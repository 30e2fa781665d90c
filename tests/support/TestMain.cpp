// One main for every test binary: windows need a QApplication, tests run offscreen unless the caller
// chose a platform, in the program's Polish conventions and fonts, and settings live in a temporary folder
// of the process's own.
#include "framework/ui/CzcionkiOkien.h"
#include "framework/ui/KonwencjePolskie.h"
#include "platform/korvel/MThread.h"
#include "platform/korvel/ui/MApplication.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QThreadPool>
#include <cstdio>
#include <gtest/gtest.h>

namespace
{
// The windows' fit tests also run under a fontconfig file that leaves one family on the machine
// (TRELVO_CZCIONKA_TESTU names it, FONTCONFIG_FILE points at the file): every window must show its texts
// whole in each family a user's machine may draw "Arial" in. Without that family installed there is nothing
// to check, and every test of the run is skipped with the package it needs.
class TRodzinaCzcionekTestu : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const QString rodzina = qEnvironmentVariable("TRELVO_CZCIONKA_TESTU");
        if (rodzina.isEmpty())
            return;
        if (!QFontDatabase::hasFamily(rodzina))
            GTEST_SKIP() << rodzina.toStdString() << " is not installed (package "
                         << qgetenv("TRELVO_PAKIET_CZCIONKI").toStdString() << ")";
        // Else the windows would be measured in another family than the run's name says. Qt names the
        // family with its foundry ("Nimbus Sans [UKWN]") where two foundries make its faces.
        for (const QFont& czcionka : {QFont(QStringLiteral("Arial")), QApplication::font()}) {
            const QString otrzymana = QFontInfo(czcionka).family();
            ASSERT_EQ(otrzymana.section(QStringLiteral(" ["), 0, 0).toStdString(), rodzina.toStdString())
                << czcionka.family().toStdString();
        }
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int wynik = 0;
    {
        TMApplication app(argc, argv);
        // Windows are tested as the program shows them, whatever the machine's locale and fonts.
        TKonwencjePolskie::Ustaw(app);
        TCzcionkiOkien::Ustaw();
        // Every test program, and every shard of it, keeps its settings in a folder of its own from the
        // first test on: tests without a database write settings too, and must never meet another process's.
        UstawKatalogUstawien();
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::AddGlobalTestEnvironment(new TRodzinaCzcionekTestu);
        wynik = RUN_ALL_TESTS();
        // The pool's tasks end before the application goes, which then stops the pool's idle threads.
        QThreadPool::globalInstance()->waitForDone();
    }
    // A thread still running at the exit is a fault of the test or of the code it drove; one that is only
    // ending would trip LeakSanitizer's tracer under load.
    const QStringList watki = TMThread::CzekajNaKoniecInnychWatkow(10000);
    if (!watki.isEmpty()) {
        std::fprintf(stderr, "Threads still running at exit: %s\n", qPrintable(watki.join(u", ")));
        return wynik != 0 ? wynik : 1;
    }
    return wynik;
}
