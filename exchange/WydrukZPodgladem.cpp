/*
 * Passes a print-out with preview to the function last given to UstawWydrukZPodgladem(), or raises
 * a message when there is none.
 */
#include "exchange/WydrukZPodgladem.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/PunktyRejestracji.h"

namespace
{
std::function<void(TDmQORWDWykazy&, const TZlecenieWydruku&)>& Drukarka()
{
    // A static inside the function is built on first use, so calls made during static
    // initialisation find it ready.
    static std::function<void(TDmQORWDWykazy&, const TZlecenieWydruku&)> drukuj;
    return drukuj;
}

[[maybe_unused]] const bool ZgloszonyPunktDrukarka =
    PunktyRejestracji::Zglos(QStringLiteral("UstawWydrukZPodgladem"), [] { return bool(Drukarka()); });
} // namespace

void UstawWydrukZPodgladem(std::function<void(TDmQORWDWykazy&, const TZlecenieWydruku&)> drukuj)
{
    Drukarka() = std::move(drukuj);
}

void DrukujZPodgladem(TDmQORWDWykazy& wykazy, const TZlecenieWydruku& zlecenie)
{
    if (!Drukarka())
        throw EMException(QStringLiteral("Wydruk nie jest dostępny w tym programie"));
    Drukarka()(wykazy, zlecenie);
}
