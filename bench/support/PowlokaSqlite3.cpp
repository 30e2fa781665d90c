/*
 * Times a script piped into a sqlite3 shell process, its start and exit included; -1 marks a
 * failure.
 */
#include "bench/support/PowlokaSqlite3.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

double CzasPowlokiSqlite3(const QString& baza, const QString& skrypt, QByteArray& blad)
{
    QProcess powloka;
    QElapsedTimer zegar;
    zegar.start();
    powloka.start(QStringLiteral("sqlite3"), {baza});
    powloka.write(skrypt.toUtf8());
    // Ends the shell's input; without it sqlite3 would keep reading and the unlimited wait below
    // would hang.
    powloka.closeWriteChannel();
    if (!powloka.waitForFinished(-1) || powloka.exitCode() != 0) {
        blad = "the sqlite3 shell failed: " + powloka.readAllStandardError();
        return -1;
    }
    return double(zegar.nsecsElapsed()) / 1e9;
}
