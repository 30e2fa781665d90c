/*
 * Keeps one factory for the parameter panel in a static created on first use; a later registration
 * replaces the earlier one, and registering an empty factory makes Utworz return null again.
 */
#include "goods/ui/PanelParametrow.h"

#include "platform/korvel/PunktyRejestracji.h"

namespace
{

TPanelParametrow::TFabryka& Fabryka()
{
    static TPanelParametrow::TFabryka fabryka;
    return fabryka;
}

[[maybe_unused]] const bool ZgloszonyPunktFabryka =
    PunktyRejestracji::Zglos(QStringLiteral("TPanelParametrow::Zarejestruj"), [] { return bool(Fabryka()); });

} // namespace

void TPanelParametrow::Zarejestruj(TFabryka fabryka)
{
    Fabryka() = std::move(fabryka);
}

TPanelParametrow* TPanelParametrow::Utworz(QWidget* rodzic)
{
    return Fabryka() ? Fabryka()(rodzic) : nullptr;
}
