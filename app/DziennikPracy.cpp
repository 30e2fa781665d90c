#include "app/DziennikPracy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTime>

TDziennikPracy::TDziennikPracy(const QString& katalog) : FSciezka(QDir(katalog).filePath(NazwaPliku)) {}

bool TDziennikPracy::Dopisz(const QString& tekst) const
{
    QFile plik(FSciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QString linia = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + u'\t' + tekst;
    // The system's 8-bit code page here is UTF-8.
    QByteArray bajty = linia.toUtf8();
    bajty.append("\r\n");
    return plik.write(bajty) == bajty.size();
}

QString TDziennikPracy::KatalogDomyslny(const QString& katalogProgramu)
{
    const QString programu =
        katalogProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : katalogProgramu;
    QFileInfo info(programu);
    if (!programu.isEmpty() && info.isDir() && info.isWritable())
        return programu;
    QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dane.isEmpty())
        dane = QDir::homePath();
    QDir().mkpath(dane);
    return dane;
}
