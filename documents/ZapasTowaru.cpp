#include "documents/ZapasTowaru.h"

#include "platform/korvel/DateTime.h"

#include <QDate>

int PodajLiczbeDniZapasu(const TSprzedazTygodnia& sprzedaz, double ilosc, const TDateTime& dzis)
{
    // Qt counts Monday as 1 and Sunday as 7; the week of sales starts on Sunday.
    const int dzienTygodnia = dzis.ToQDate().dayOfWeek() % 7;
    for (int n = 0;; ++n) {
        ilosc -= sprzedaz[size_t((dzienTygodnia + n) % 7)];
        if (ilosc <= 0 || n > 365)
            return n;
    }
}

int PodajLiczbeDniZapasu(const TSprzedazTygodnia& sprzedaz, double ilosc)
{
    return PodajLiczbeDniZapasu(sprzedaz, ilosc, TDateTime::Today());
}

double PodajSredniaDzienna(const TSprzedazTygodnia& sprzedaz)
{
    double suma = 0;
    for (double s : sprzedaz)
        suma += s;
    return suma / 7;
}
