// One main for every test binary: windows need a QApplication, tests run offscreen unless the caller
// chose a platform, in the program's Polish conventions, and settings live in a temporary folder of the
// process's own.
#include "framework/ui/KonwencjePolskie.h"
#include "platform/korvel/ui/MApplication.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TMApplication app(argc, argv);
    // Windows are tested as the program shows them, whatever the machine's locale.
    TKonwencjePolskie::Ustaw(app);
    // Every test program, and every shard of it, keeps its settings in a folder of its own from the first
    // test on: tests without a database write settings too, and must never meet another process's.
    UstawKatalogUstawien();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
