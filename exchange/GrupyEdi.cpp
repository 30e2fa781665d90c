/*
 * Splits a line value into brace groups and tests the text before a brace for a field name, with
 * or without a number behind it.
 */
#include "exchange/GrupyEdi.h"

void PrzejdzGrupyEdi(const QString& wartosc,
                     const std::function<void(QStringView przed, const QString& wartosc)>& grupa)
{
    qsizetype otwarcie = wartosc.indexOf(u'{');
    while (otwarcie >= 0) {
        const qsizetype zamkniecie = wartosc.indexOf(u'}', otwarcie + 1);
        if (zamkniecie < 0)
            return;
        grupa(QStringView(wartosc).left(otwarcie), wartosc.mid(otwarcie + 1, zamkniecie - otwarcie - 1).trimmed());
        otwarcie = wartosc.indexOf(u'{', otwarcie + 1);
    }
}

bool KonczySieNazwa(QStringView przed, QStringView nazwa)
{
    return przed.endsWith(nazwa, Qt::CaseInsensitive);
}

int KonczySieNazwaZNumerem(QStringView przed, QStringView nazwa)
{
    // Tries the shortest tail first. For "LP12" and the name "LP", one character leaves "LP1",
    // which does not match; two leave "LP", and "12" is all digits, so the result is 1.
    for (qsizetype n = 1; n <= 3 && n < przed.size(); ++n) {
        if (!przed.left(przed.size() - n).endsWith(nazwa, Qt::CaseInsensitive))
            continue;
        for (QChar z : przed.right(n))
            if (!z.isDigit())
                return -1;
        return 1;
    }
    return 0;
}
