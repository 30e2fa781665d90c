#include "exchange/WydrukZPodgladem.h"

#include "platform/korvel/MException.h"

namespace
{
std::function<void(TDmQORWDWykazy&, const TZlecenieWydruku&)>& Drukarka()
{
    static std::function<void(TDmQORWDWykazy&, const TZlecenieWydruku&)> drukuj;
    return drukuj;
}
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
