#include "goods/ui/RejestracjaOkienTowarow.h"

#include "documents/QORListaPrtMag.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORGrupowaZmianaGrupyGTU.h"
#include "goods/ui/FmQORGrupowaZmianaStatusuTowaru.h"
#include "goods/ui/FmQORKlonowanieTowarow.h"
#include "goods/ui/MenuAkcjiGrupowych.h"
#include "goods/ui/UslugiKartyTowaru.h"

void ZarejestrujOknaTowarow()
{
    ZarejestrujMenuAkcjiGrupowych();
    TFmQORFormularzTowaru::Zarejestruj();
    TFmQORKlonowanieTowarow::Zarejestruj();
    TDmQORListaTowarow::UstawOperacje(agZmianaGTU, [](TDmQORListaTowarow& lista) {
        if (TFmQORGrupowaZmianaGrupyGTU::PokazIWykonaj(lista.PodajWykazy(), lista.ZaznaczoneTowary))
            lista.Wczytaj();
    });
    TDmQORListaTowarow::UstawOperacje(agZmianaStatusu, [](TDmQORListaTowarow& lista) {
        if (TFmQORGrupowaZmianaStatusuTowaru::PokazIWykonaj(lista.PodajWykazy(), lista.ZaznaczoneTowary))
            lista.Wczytaj();
    });
    // The card's lots are the lot list's: its chooser, on the lots that still hold a quantity or a
    // reservation.
    TUslugiKartyTowaru::Biezace().PokazPartie = [](TDmQORWDWykazy* wykazy, int towId, int magId) {
        TQORListaPrtMag lista(wykazy, towId);
        lista.FiltrMagazynu = magId;
        lista.FiltrStatusu = 1;
        lista.PokazWOknieWyboru(-1);
    };
}
