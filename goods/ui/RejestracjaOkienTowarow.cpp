#include "goods/ui/RejestracjaOkienTowarow.h"

#include "documents/QORListaPrtMag.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORKlonowanieTowarow.h"
#include "goods/ui/MenuAkcjiGrupowych.h"
#include "goods/ui/RejestracjaSlownikowTowarow.h"
#include "goods/ui/UslugiKartyTowaru.h"

void ZarejestrujOknaTowarow()
{
    ZarejestrujMenuAkcjiGrupowych();
    TFmQORFormularzTowaru::Zarejestruj();
    TFmQORKlonowanieTowarow::Zarejestruj();
    ZarejestrujOknaSlownikowTowarow();
    // The card's lots are the lot list's: its chooser, on the lots that still hold a quantity or a
    // reservation.
    TUslugiKartyTowaru::Biezace().PokazPartie = [](TDmQORWDWykazy* wykazy, int towId, int magId) {
        TQORListaPrtMag lista(wykazy, towId);
        lista.FiltrMagazynu = magId;
        lista.FiltrStatusu = 1;
        lista.PokazWOknieWyboru(-1);
    };
}
