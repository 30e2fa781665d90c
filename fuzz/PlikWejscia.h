#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The fuzz input as a file of that name in a folder of the run's own, for the readers that take a path; the
// folder is the run's base for any other file too (KatalogWejscia).
inline QTemporaryDir& KatalogWejscia()
{
    static QTemporaryDir* katalog = new QTemporaryDir;
    return *katalog;
}

inline QString PlikWejscia(const uint8_t* dane, size_t rozmiar, const QString& nazwa)
{
    const QString sciezka = KatalogWejscia().filePath(nazwa);
    QFile plik(sciezka);
    plik.open(QIODevice::WriteOnly | QIODevice::Truncate);
    plik.write(reinterpret_cast<const char*>(dane), qint64(rozmiar));
    return sciezka;
}
