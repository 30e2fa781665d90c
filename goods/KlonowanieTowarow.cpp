#include "goods/KlonowanieTowarow.h"

namespace
{

TWyborProcentuStraty& Wybor()
{
    static TWyborProcentuStraty wybor;
    return wybor;
}

} // namespace

void UstawWyborProcentuStratyKlonowania(TWyborProcentuStraty wybor)
{
    Wybor() = std::move(wybor);
}

bool WybierzProcentStratyKlonowania(int& procent, int liczbaTowarow)
{
    return Wybor() && Wybor()(procent, liczbaTowarow);
}
