/*
 * Compares a schedule start with the present by day, hour and minute, ignoring seconds, and
 * rewrites it in place when it lies behind.
 */
#include "pricing/PrzeszlyPoczatekHZC.h"

#include <QDate>
#include <QTime>

bool PrzesunPrzeszlyPoczatek(TDateTime& poczatek, TDateTime teraz)
{
    const QDate dzis = teraz.ToQDate();
    const QTime czas = teraz.ToQTime();
    const QDate dzien = poczatek.ToQDate();
    const QTime godzina = poczatek.ToQTime();
    const int h = czas.hour(), m = czas.minute();
    const bool przeszly =
        dzien < dzis ||
        (dzien == dzis && (godzina.hour() < h || (godzina.hour() == h && godzina.minute() < m)));
    if (!przeszly)
        return false;
    // 14:20 gives 14:21 and 14:59 gives 15:00; 23:59 is kept, as h + 1 would be hour 24.
    const QTime nowy = h == 23 && m == 59 ? QTime(23, 59) : m == 59 ? QTime(h + 1, 0) : QTime(h, m + 1);
    poczatek = TDateTime::FromQDate(dzis) + TDateTime::EncodeTime(nowy.hour(), nowy.minute(), 0).Value();
    return true;
}
