#include "goods/ui/RejestracjaOkienTowarow.h"

#include "documents/QORListaPrtMag.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/QORGrupowaZmianaJednostkiMiary.h"
#include "goods/QORGrupowaZmianaKodCN.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORGrupowaZmianaGrupyGTU.h"
#include "goods/ui/FmQORGrupowaZmianaJednostkiMiary.h"
#include "goods/ui/FmQORGrupowaZmianaKodCN.h"
#include "goods/ui/FmQORGrupowaZmianaMPP.h"
#include "goods/ui/FmQORGrupowaZmianaStatusuTowaru.h"
#include "goods/ui/FmQORKlonowanieTowarow.h"
#include "goods/ui/MenuAkcjiGrupowych.h"
#include "goods/ui/UslugiKartyTowaru.h"

namespace
{

// A goods group change behind its menu item: the goods list reloads when the operator confirmed it.
template <class TOkno> void ZarejestrujZmianeGrupowa(int akcja)
{
    TDmQORListaTowarow::UstawOperacje(akcja, [](TDmQORListaTowarow& lista) {
        if (TOkno::PokazIWykonaj(lista.PodajWykazy(), lista.ZaznaczoneTowary))
            lista.Wczytaj();
    });
}

} // namespace

void ZarejestrujOknaTowarow()
{
    ZarejestrujMenuAkcjiGrupowych();
    TFmQORFormularzTowaru::Zarejestruj();
    TFmQORKlonowanieTowarow::Zarejestruj();
    ZarejestrujZmianeGrupowa<TFmQORGrupowaZmianaGrupyGTU>(agZmianaGTU);
    ZarejestrujZmianeGrupowa<TFmQORGrupowaZmianaMPP>(agZmianaMPP);
    ZarejestrujZmianeGrupowa<TFmQORGrupowaZmianaStatusuTowaru>(agZmianaStatusu);
    ZarejestrujZmianeGrupowa<TQORGrupowaZmianaJednostkiMiary>(agZmianaJednoskiMiary);
    TFmQORGrupowaZmianaJednostkiMiary::Zarejestruj();
    ZarejestrujZmianeGrupowa<TQORGrupowaZmianaKodCN>(agZmianaKodCNAkcyza);
    TFmQORGrupowaZmianaKodCN::Zarejestruj();
    // The card's lots are the lot list's: its chooser, on the lots that still hold a quantity or a
    // reservation.
    TUslugiKartyTowaru::Biezace().PokazPartie = [](TDmQORWDWykazy* wykazy, int towId, int magId) {
        TQORListaPrtMag lista(wykazy, towId);
        lista.FiltrMagazynu = magId;
        lista.FiltrStatusu = 1;
        lista.PokazWOknieWyboru(-1);
    };
}
