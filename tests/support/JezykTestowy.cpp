/*
 * Writes the lines to a temporary file and loads it, closing it first so buffered text is on disk;
 * destruction unloads it.
 */
#include "tests/support/JezykTestowy.h"

#include "platform/korvel/MLgTools.h"

#include <QFile>

TJezykTestowy::TJezykTestowy(const QByteArray& wiersze)
{
    const QString plik = FKatalog.filePath(QStringLiteral("jezyk.txt"));
    QFile f(plik);
    if (f.open(QIODevice::WriteOnly) && f.write(wiersze) == wiersze.size()) {
        f.close();
        FWczytany = TMLgTools::LoadLanguage(plik);
    }
}

TJezykTestowy::~TJezykTestowy()
{
    TMLgTools::UnloadLanguage();
}
