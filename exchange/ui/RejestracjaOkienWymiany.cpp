/*
 * Runs the registration routines of the exchange windows one after another, some of them static
 * methods of a window class and some free functions; it holds no state and passes nothing between
 * them.
 */
#include "exchange/ui/RejestracjaOkienWymiany.h"

#include "exchange/ui/FQorImpXls.h"
#include "exchange/ui/FmQORCzyPrzywrocic.h"
#include "exchange/ui/FmQORImportParagonu.h"
#include "exchange/ui/FmQORStaraPrtMag.h"
#include "exchange/ui/FmQORWybPrtMag.h"
#include "exchange/ui/ImportWeryfikacjiZInwentaryzatora.h"
#include "exchange/ui/OknaImportuEDI.h"
#include "exchange/ui/OknoZapisuEdiQt.h"

void ZarejestrujOknaWymiany()
{
    TFQorImpXls::Zarejestruj();
    ZarejestrujPytaniaImportu();
    ZarejestrujOknaImportuEDI();
    TFmQORImportParagonu::Zarejestruj();
    TFmQORWybPrtMag::Zarejestruj();
    TFmQORStaraPrtMag::Zarejestruj();
    ZarejestrujOknoZapisuEDI();
    ZarejestrujImportWeryfikacji();
}
