#pragma once

#include <array>

class TDateTime;

// A goods item's sales per day of the week, Sunday first.
using TSprzedazTygodnia = std::array<double, 7>;

// The number of days from `dzis` on after which the quantity is used up at these sales, at most 366.
int PodajLiczbeDniZapasu(const TSprzedazTygodnia& sprzedaz, double ilosc, const TDateTime& dzis);
// The same from the system clock's today.
int PodajLiczbeDniZapasu(const TSprzedazTygodnia& sprzedaz, double ilosc);
double PodajSredniaDzienna(const TSprzedazTygodnia& sprzedaz);
