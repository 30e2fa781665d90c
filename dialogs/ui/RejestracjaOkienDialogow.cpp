#include "dialogs/ui/RejestracjaOkienDialogow.h"

#include "dialogs/ui/FmQORHistoriaDostaw.h"
#include "dialogs/ui/FmQORZakresDat.h"

void ZarejestrujOknaDialogow()
{
    TFmQORHistoriaDostaw::Zarejestruj();
    TFmQORZakresDat::Zarejestruj();
}
