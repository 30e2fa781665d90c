#include "exchange/ui/OknaImportuEDI.h"

#include "exchange/FabrykiOkienEDI.h"
#include "exchange/ui/FmQORImportEdiZFtp.h"
#include "exchange/ui/FmQORListaEDI.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "exchange/ui/FmQORWyborEDI.h"
#include "exchange/ui/FmQORWyszukiwarkaEDI.h"

void ZarejestrujOknaImportuEDI()
{
    TFmQORImportEdiZFtp::Zarejestruj();
    TFmQORListaEDI::Zarejestruj();
    TFmQORPorownanieEDI::Zarejestruj();
    TFmQORPorownanieEDI::UstawWyszukiwarke(&TFmQORWyszukiwarkaEDI::PokazFm);
    TOknaImportuEDI::UstawWyborKonwertera(&TFmQORWyborEDI::PokazFm);
}
