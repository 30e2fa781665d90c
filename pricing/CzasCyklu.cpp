/*
 * Turns a minute of the week into weekday, hour and minute and back, by integer arithmetic alone.
 */
#include "pricing/CzasCyklu.h"

#include "pricing/QORHarmCykl.h"

#include <algorithm>

void RozbijCzasCyklu(int wartosc, int& dzienTygodnia, int& godzina, int& minuta)
{
    wartosc = TQORHarmCykl::Ogranicz(wartosc);
    dzienTygodnia = std::clamp(wartosc / 1440 + 1, 1, 7);
    const int reszta = std::max(wartosc - (dzienTygodnia - 1) * 1440, 0);
    godzina = std::clamp(reszta / 60, 0, 23);
    // Should 10080 reach here, it reads as weekday 7, 23:59, as each part is clamped.
    minuta = std::clamp(reszta - godzina * 60, 0, 59);
}

int ZlozCzasCyklu(int dzienTygodnia, int godzina, int minuta)
{
    return (std::clamp(dzienTygodnia, 1, 7) - 1) * 1440 + std::clamp(godzina, 0, 23) * 60 +
           std::clamp(minuta, 0, 59);
}
