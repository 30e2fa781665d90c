#include "goods/ui/PanelParametrow.h"

namespace
{

TPanelParametrow::TFabryka& Fabryka()
{
    static TPanelParametrow::TFabryka fabryka;
    return fabryka;
}

} // namespace

void TPanelParametrow::Zarejestruj(TFabryka fabryka)
{
    Fabryka() = std::move(fabryka);
}

TPanelParametrow* TPanelParametrow::Utworz(QWidget* rodzic)
{
    return Fabryka() ? Fabryka()(rodzic) : nullptr;
}
