#include "contractors/ui/RejestracjaOkienKontrahentow.h"

#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/RejestracjaOkienWalutIKrajow.h"

void ZarejestrujOknaKontrahentow()
{
    TFmQORFormularzKontrahenta::Zarejestruj();
    ZarejestrujOknaWalutIKrajow();
}
