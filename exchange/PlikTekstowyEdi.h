#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// EDI texts and the converter's list files hold one byte per character in Windows-1250, lines ended by CR
// LF. A file that cannot be read raises EMException.
QStringList CzytajLiniePlikuEdi(const QString& sciezka);
// The lines with the byte position at which each ends, for progress by position.
struct TLiniePlikuEdi {
    QStringList Linie;
    QList<qint64> Pozycje;
    qint64 Rozmiar = 0;
};
TLiniePlikuEdi CzytajPlikEdi(const QString& sciezka);
QByteArray TekstEdiNaBajty(const QString& tekst);
