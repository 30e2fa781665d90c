#include "dialogs/ui/RejestracjaOkienDialogow.h"

#include "dialogs/ui/FmQORZakresDat.h"

void ZarejestrujOknaDialogow()
{
    TFmQORZakresDat::Zarejestruj();
}
