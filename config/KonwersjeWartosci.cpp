#include "config/KonwersjeWartosci.h"

#include <cmath>

namespace KonwersjeWartosci_detail
{

// Seconds of the time of day, rounded so that a value stored as a fraction of a day reads back exactly.
int SekundyDnia(TDateTime czas)
{
    return int(std::lround(czas.Time().Value() * 86400.0)) % 86400;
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
