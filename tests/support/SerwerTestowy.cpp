/*
 * Runs a Python script as a child process, takes its port from the first line of its output and
 * reads its events back from the log file.
 */
#include "tests/support/SerwerTestowy.h"

#include <QFile>
#include <QJsonDocument>

TSerwerTestowy::TSerwerTestowy(const QString& skrypt, const QString& log, const QStringList& argumenty) : FLog(log)
{
    // A log left by an earlier run would mix its events with the new ones.
    QFile::remove(FLog);
    FProces.start(QStringLiteral("/usr/bin/python3"), QStringList{skrypt, QStringLiteral("--log"), FLog} + argumenty);
    // With no output within 15 seconds Port stays 0, which shows that the server did not come up.
    if (FProces.waitForReadyRead(15000))
        Port = FProces.readLine().trimmed().toInt();
}

TSerwerTestowy::~TSerwerTestowy()
{
    // The closed input tells the script to stop by itself; it is killed only if it still runs
    // after five seconds.
    FProces.closeWriteChannel();
    if (!FProces.waitForFinished(5000))
        FProces.kill();
    FProces.waitForFinished(2000);
}

// Reads the whole log again at each call; a log that cannot be opened gives an empty list.
QList<QJsonObject> TSerwerTestowy::Zdarzenia() const
{
    QFile f(FLog);
    QList<QJsonObject> wynik;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& linia : f.readAll().split('\n'))
            if (!linia.trimmed().isEmpty())
                wynik << QJsonDocument::fromJson(linia).object();
    return wynik;
}
