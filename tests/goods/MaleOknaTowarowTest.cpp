/*
 * Opens nine goods dialogs in turn, each through a callback handed to SprawdzOknoModalne together
 * with the window's name. Five take the configuration and the marked goods directly, two take an
 * operation object built just before, and the last two ask for a loss percentage and show one
 * product's losses. All of them share the goods added at the start of the test.
 */
#include "tests/goods/GrupowaZmianaTest.h"

#include "goods/DmQORTowar.h"
#include "goods/QORGrupowaZmianaJednostkiMiary.h"
#include "goods/QORGrupowaZmianaKodCN.h"
#include "goods/ui/FmQORGrupowaZmianaDomyslnaKolejnoscWydruku.h"
#include "goods/ui/FmQORGrupowaZmianaDrukarkiKuchennej.h"
#include "goods/ui/FmQORGrupowaZmianaGrupyGTU.h"
#include "goods/ui/FmQORGrupowaZmianaJednostkiMiary.h"
#include "goods/ui/FmQORGrupowaZmianaKodCN.h"
#include "goods/ui/FmQORGrupowaZmianaMPP.h"
#include "goods/ui/FmQORGrupowaZmianaStatusuTowaru.h"
#include "goods/ui/FmQORKlonowanieTowarow.h"
#include "goods/ui/FmQORStratyTowaru.h"
#include "tests/support/RozmiarOkna.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The goods group changes' dialogs and the goods' small dialogs, each opened as the goods list or the goods
// card opens it, in whatever font the machine draws "Arial" in.
class MaleOknaTowarow : public GrupowaZmianaTest
{
};

TRELVO_NA_OBU_SILNIKACH(MaleOknaTowarow);

TEST_P(MaleOknaTowarow, EveryDialogShowsItsTextsWhole)
{
    // The goods must exist before the dialogs open: the loss window at the end loads the one with
    // id 1.
    Towary(3);
    TMacSetOfIntegers zaznaczone = Zbior(1, 3);
    SprawdzOknoModalne("FmQORGrupowaZmianaGrupyGTU",
                       [&] { TFmQORGrupowaZmianaGrupyGTU::PokazIWykonaj(&Wykazy(), zaznaczone); });
    SprawdzOknoModalne("FmQORGrupowaZmianaMPP",
                       [&] { TFmQORGrupowaZmianaMPP::PokazIWykonaj(&Wykazy(), zaznaczone); });
    SprawdzOknoModalne("FmQORGrupowaZmianaStatusuTowaru",
                       [&] { TFmQORGrupowaZmianaStatusuTowaru::PokazIWykonaj(&Wykazy(), zaznaczone); });
    SprawdzOknoModalne("FmQORGrupowaZmianaDrukarkiKuchennej",
                       [&] { TFmQORGrupowaZmianaDrukarkiKuchennej::PokazIWykonaj(&Wykazy(), zaznaczone); });
    SprawdzOknoModalne("FmQORGrupowaZmianaDomyslnaKolejnoscWydruku", [&] {
        TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku::PokazIWykonaj(&Wykazy(), zaznaczone);
    });
    SprawdzOknoModalne("FmQORGrupowaZmianaJednostkiMiary", [&] {
        // The operation is handed over by pointer, so it is a local of the callback and lives
        // until Pokaz returns.
        TQORGrupowaZmianaJednostkiMiary zmiana(&Wykazy(), zaznaczone);
        TFmQORGrupowaZmianaJednostkiMiary::Pokaz(&zmiana);
    });
    SprawdzOknoModalne("FmQORGrupowaZmianaKodCN", [&] {
        TQORGrupowaZmianaKodCN zmiana(&Wykazy(), zaznaczone);
        TFmQORGrupowaZmianaKodCN::Pokaz(&zmiana);
    });
    SprawdzOknoModalne("FmQORKlonowanieTowarow", [] {
        // Passed by address because the dialog asks for it; the test does not read it afterwards.
        int procent = 0;
        TFmQORKlonowanieTowarow::PodajProcentStraty(&procent, 3);
    });
    SprawdzOknoModalne("FmQORStratyTowaru", [&] {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy());
        // Loaded before Pokaz, which takes the module itself and not an id.
        towar->Wczytaj(1);
        TFmQORStratyTowaru::Pokaz(*towar, 0, true, nullptr);
    });
}

} // namespace
