// A day in a shop, told in order on one fresh database of each engine: the head office takes in its
// contractors and goods as its users do it (the unattended run a scheduler starts, the goods import the main
// window starts), then buys and sells through the document module the document window drives. Every step
// checks the rows it left behind.

#include "tests/app/dzien/DzienWSklepie.h"

namespace
{

TEST_P(DzienWSklepie, FromTheMorningImportsToTheEveningExports)
{
    CentralaPrzyjmujeKontrahentowITowary();
    if (HasFatalFailure())
        return;
    ZakupPrzyjmujeTowarNaPartie();
    if (HasFatalFailure())
        return;
    SprzedazRozliczaPartieFifo();
    ZwrotIKorektaSprzedazy();
    GrupowaZmianaStawkiVat();
    if (HasFatalFailure())
        return;
    GrupowaZmianaStawkiVatZWykazuTowarow();
    WydrukEtykietNieDocieraDoSerwera();
    WydrukSprzedazyDoPdf();
    KontoLojalnoscioweKlientaSprzedazy();
    RolaBezPrawaDoSprzedazy();
    EksportyWracajaNaTrzeciaBaze();
}

TRELVO_NA_OBU_SILNIKACH(DzienWSklepie);

} // namespace
