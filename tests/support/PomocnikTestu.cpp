/*
 * Launches the running test binary again in the caller's QProcess, limited to one test, either
 * directly or through setpriv under another account. It does not wait, so the caller waits for the
 * process and reads its outcome.
 */
#include "tests/support/PomocnikTestu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <pwd.h>

void UruchomPomocnika(QProcess& proces, const QString& test, QProcessEnvironment srodowisko,
                      const QString& konto)
{
    // With the sharding variables kept, the named test could fall to another shard and not run;
    // with GTEST_OUTPUT kept, the helper could write over this run's report.
    for (const char* zmienna : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        srodowisko.remove(QString::fromLatin1(zmienna));
    proces.setProcessEnvironment(srodowisko);
    QStringList argumenty{QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + test,
                          QStringLiteral("--gtest_also_run_disabled_tests")};
    // setpriv keeps the environment given, HOME included, where runuser and su set the account's own.
    if (!konto.isEmpty()) {
        const passwd* p = ::getpwnam(konto.toLocal8Bit().constData());
        // For an unknown account nothing is started, so the caller's wait for the start fails.
        if (p == nullptr)
            return;
        argumenty = QStringList{QStringLiteral("--reuid=%1").arg(p->pw_uid),
                                QStringLiteral("--regid=%1").arg(p->pw_gid), QStringLiteral("--clear-groups"),
                                QStringLiteral("--")} +
                    argumenty;
    }
    const QString program = konto.isEmpty() ? argumenty.takeFirst() : QStringLiteral("/usr/bin/setpriv");
    proces.start(program, argumenty);
}
