#include "tests/support/PomocnikTestu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

void UruchomPomocnika(QProcess& proces, const QString& test, QProcessEnvironment srodowisko)
{
    for (const char* zmienna : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        srodowisko.remove(QString::fromLatin1(zmienna));
    proces.setProcessEnvironment(srodowisko);
    proces.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
}
