#include "customers/ui/RejestracjaOkienKlientow.h"

#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/ui/FmQORFormularzKontaLoj.h"
#include "customers/ui/FmQORWykazKontLojalnosciowych.h"
#include "customers/ui/KontaLojKlientow.h"
#include "framework/DmQORElement.h"
#include "framework/ui/FmQORWykazElementow.h"

#include <memory>

void ZarejestrujOknaKlientow()
{
    TDmQORElement::ZarejestrujFormularz<TDmQORKontoLoj>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzKontaLoj>(nullptr, static_cast<TDmQORKontoLoj*>(&element));
        });
    ZarejestrujOknoWykazu<TDmQORListaKontLoj, TFmQORWykazKontLojalnosciowych>();
    ZarejestrujKontaLojKlientow();
}
