#include "devices/ui/RejestracjaOkienUrzadzen.h"

#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/DmQORListaKas.h"
#include "devices/ui/FmQORFormularzFormyPlatnosci.h"
#include "devices/ui/FmQORFormularzKasy.h"
#include "devices/ui/FmQORFormularzMagazynu.h"
#include "devices/ui/FmQORWykazFormPlatnosciKASIX.h"
#include "devices/ui/FmQORWykazKas.h"
#include "devices/ui/FmQORWykazKodowWazonych.h"
#include "framework/ui/FmQORWykazElementow.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORMagazyn.h"

#include <memory>

void ZarejestrujOknaUrzadzen()
{
    ZarejestrujOknoWykazu<TDmQORListaFormPlatnosciKASIX, TFmQORWykazFormPlatnosciKASIX>();
    TDmQORElement::ZarejestrujFormularz<TDmQORFormaPlatnosciKASIX>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzFormyPlatnosci>(
                nullptr, static_cast<TDmQORFormaPlatnosciKASIX*>(&element));
        });
    TDmQORElement::ZarejestrujFormularz<TDmQORKasa>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzKasy>(nullptr, static_cast<TDmQORKasa*>(&element));
        });
    ZarejestrujOknoWykazu<TDmQORListaKas, TFmQORWykazKas>();
    ZarejestrujOknoWykazu<TDmQORListaKodowWazonych, TFmQORWykazKodowWazonych>();
    TDmQORElement::ZarejestrujFormularz<TDmQORMagazyn>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzMagazynu>(nullptr, static_cast<TDmQORMagazyn*>(&element));
        });
}
