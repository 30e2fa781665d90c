/*
 * Keeps one replaceable dialog callback for the cloning loss percentage and passes the question on
 * to it.
 */
#include "goods/KlonowanieTowarow.h"

#include "platform/korvel/PunktyRejestracji.h"

namespace
{

TWyborProcentuStraty& Wybor()
{
    static TWyborProcentuStraty wybor;
    return wybor;
}

[[maybe_unused]] const bool ZgloszonyPunktWybor = PunktyRejestracji::Zglos(
    QStringLiteral("UstawWyborProcentuStratyKlonowania"), [] { return bool(Wybor()); });

} // namespace

void UstawWyborProcentuStratyKlonowania(TWyborProcentuStraty wybor)
{
    Wybor() = std::move(wybor);
}

bool WybierzProcentStratyKlonowania(int& procent, int liczbaTowarow)
{
    // The left test prevents calling an empty std::function, which would throw; `procent` is then
    // untouched.
    return Wybor() && Wybor()(procent, liczbaTowarow);
}
