#include "contractors/ui/RejestracjaOkienKontrahentow.h"

#include "contractors/ui/FmQORFormularzKontrahenta.h"

void ZarejestrujOknaKontrahentow()
{
    TFmQORFormularzKontrahenta::Zarejestruj();
}
