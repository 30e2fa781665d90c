#include "config/KonwersjeWartosci.h"

#include <cmath>

namespace KonwersjeWartosci_detail
{

// Whole seconds of the time of day, the fraction dropped. Rounding to the
// millisecond first lets a value stored as a fraction of a day read back
// exactly (13:45:50 is 49549.99999... seconds as a double).
int SekundyDnia(TDateTime czas)
{
    return int(std::llround(czas.Time().Value() * 86400000.0) / 1000) % 86400;
}

} // namespace KonwersjeWartosci_detail

TDateTime ZamienMinutyNaGodzineDnia(int minuty)
{
    minuty = qBound(0, minuty, 1439);
    return TDateTime::EncodeTime(minuty / 60, minuty % 60, 0);
}

TDateTime ZamienMinutyNaCzas(int minuty)
{
    minuty = qMax(0, minuty);
    return TDateTime((minuty / 60) / 24.0 + (minuty % 60) / 1440.0);
}

int ZamienCzasNaMinuty(TDateTime czas)
{
    return KonwersjeWartosci_detail::SekundyDnia(czas) / 60;
}

TDateTime ZamienSekundyNaCzas(int sekundy)
{
    sekundy = qMax(0, sekundy);
    return TDateTime((sekundy / 3600) / 24.0 + ((sekundy / 60) % 60) / 1440.0 + (sekundy % 60) / 86400.0);
}

int ZamienCzasNaSekundy(TDateTime czas)
{
    return KonwersjeWartosci_detail::SekundyDnia(czas);
}

QString PrzytnijTekst(const QString& tekst, int dlugosc)
{
    qsizetype poczatek = 0;
    while (poczatek < tekst.size() && tekst.at(poczatek).isSpace())
        ++poczatek;
    return tekst.mid(poczatek, qMax(0, dlugosc));
}
