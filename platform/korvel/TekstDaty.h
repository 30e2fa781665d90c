#pragma once

#include <QDateTime>
#include <QString>

// A date-time as "yyyy-MM-dd HH:mm:ss" with ".zzz" when asked for, as QDateTime::toString writes it with that
// format. Rows read and values bound carry a date-time each, and the format's general way (through the
// locale and the calendar) costs more than a short row's other cells together; years of four digits are
// written here, others take the general way.
inline QString TekstDatyCzasu(const QDateTime& dt, bool milisekundy)
{
    const QString format = milisekundy ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    if (!dt.isValid())
        return dt.toString(format);
    const QDate d = dt.date();
    if (d.year() < 0 || d.year() > 9999)
        return dt.toString(format);
    const QTime t = dt.time();
    QString tekst(milisekundy ? 23 : 19, Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(tekst.data());
    const auto cyfry = [&z](int liczba, int ile) {
        for (int i = ile - 1; i >= 0; --i, liczba /= 10)
            z[i] = char16_t(u'0' + liczba % 10);
        z += ile;
    };
    const auto znak = [&z](char16_t c) { *z++ = c; };
    cyfry(d.year(), 4);
    znak(u'-');
    cyfry(d.month(), 2);
    znak(u'-');
    cyfry(d.day(), 2);
    znak(u' ');
    cyfry(t.hour(), 2);
    znak(u':');
    cyfry(t.minute(), 2);
    znak(u':');
    cyfry(t.second(), 2);
    if (milisekundy) {
        znak(u'.');
        cyfry(t.msec(), 3);
    }
    return tekst;
}
