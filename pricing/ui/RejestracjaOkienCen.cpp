#include "pricing/ui/RejestracjaOkienCen.h"

#include "framework/DmQORElement.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include <memory>

void ZarejestrujOknaCen()
{
    TDmQORElement::ZarejestrujFormularz<TDmQORHarmWpis>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzHarmWpisu>(nullptr,
                                                              static_cast<TDmQORHarmWpis*>(&element));
        });
}
