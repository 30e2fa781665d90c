/*
 * Turns numbers and date parts into text for number formats; an unknown letter leaves the result
 * unchanged.
 */
#include "documents/FormatNumeru.h"

QString Cyfry(int wartosc, int szerokosc)
{
    return QString::number(wartosc).rightJustified(szerokosc, u'0');
}

bool DopiszDateNumeru(QChar litera, QDate dzien, QString& wynik)
{
    switch (litera.unicode()) {
    case u'R':
        wynik += QString::number(dzien.year());
        return true;
    case u'r':
        // The remainder loses its leading zero and the padding restores it: 2005 gives 5, then
        // "05".
        wynik += Cyfry(dzien.year() % 100, 2);
        return true;
    case u'M':
        wynik += Cyfry(dzien.month(), 2);
        return true;
    case u'D':
        wynik += Cyfry(dzien.day(), 2);
        return true;
    case u'\\':
        wynik += u'\\';
        return true;
    default:
        return false;
    }
}
