#include "customers/ui/RejestracjaOkienKlientow.h"

#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/DmQORRabatyKasowe.h"
#include "customers/ui/FmQORFormularzKontaLoj.h"
#include "customers/ui/FmQORWykazKontLojalnosciowych.h"
#include "customers/ui/KontaLojKlientow.h"
#include "exchange/ui/FmQORKodTowaru.h"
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
    // Where the settings scan cards wherever a goods code is typed (and the special rules are off), a code is
    // tried as a card first; only a code of no card layout goes on as goods.
    TFmQORKodTowaru::UstawSprawdzenieKarty([](TDmQORRabatyKasowe& rabaty, QString& kod) {
        return rabaty.CzySkanowacKarteWszedzie() && !rabaty.ZasadySpecjalne &&
               rabaty.SprawdzKarteZKomunikatem(kod, false, true, false);
    });
}
