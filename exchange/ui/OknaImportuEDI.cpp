#include "exchange/ui/OknaImportuEDI.h"

#include "exchange/ui/FmQORImportEdiZFtp.h"
#include "exchange/ui/FmQORListaEDI.h"
#include "exchange/ui/FmQORPorownanieEDI.h"

void ZarejestrujOknaImportuEDI()
{
    TFmQORImportEdiZFtp::Zarejestruj();
    TFmQORListaEDI::Zarejestruj();
    TFmQORPorownanieEDI::Zarejestruj();
}
