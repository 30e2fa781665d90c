#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Runs scripts/demo as CI runs it: no display, the programs already built (the including test names them in
// TRELVO_PROGRAM and TRELVO_DEMO_TOWARY, the sources in TRELVO_ZRODLA). The program runs from `katalog`, so
// that its run log and skipped-records files land there; the demo's folder is `katalog`/demo. Gives the exit
// code, -1 when the demo did not end in time, with what it wrote in `wyjscie`.
inline int UruchomDemo(const QString& katalog, QString& wyjscie)
{
    const QString program = QDir(katalog).filePath(QStringLiteral("trelvo"));
    if (!QFile::copy(QStringLiteral(TRELVO_PROGRAM), program))
        return -1;
    QProcess demo;
    QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
    otoczenie.insert(QStringLiteral("TRELVO_DEMO_GOTOWE"), QStringLiteral("1"));
    otoczenie.insert(QStringLiteral("TRELVO"), program);
    otoczenie.insert(QStringLiteral("TRELVO_DEMO_TOWARY"), QStringLiteral(TRELVO_DEMO_TOWARY));
    otoczenie.insert(QStringLiteral("DEMO_DIR"), QDir(katalog).filePath(QStringLiteral("demo")));
    otoczenie.remove(QStringLiteral("DISPLAY"));
    otoczenie.remove(QStringLiteral("WAYLAND_DISPLAY"));
    otoczenie.remove(QStringLiteral("TRELVO_HASLO"));
    demo.setProcessEnvironment(otoczenie);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(QStringLiteral("bash"), {QStringLiteral(TRELVO_ZRODLA "/scripts/demo")});
    const bool skonczone = demo.waitForFinished(240000);
    wyjscie = QString::fromUtf8(demo.readAll());
    return skonczone ? demo.exitCode() : -1;
}
