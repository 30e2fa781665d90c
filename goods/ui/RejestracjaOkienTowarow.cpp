#include "goods/ui/RejestracjaOkienTowarow.h"

#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORKlonowanieTowarow.h"
#include "goods/ui/MenuAkcjiGrupowych.h"

void ZarejestrujOknaTowarow()
{
    ZarejestrujMenuAkcjiGrupowych();
    TFmQORFormularzTowaru::Zarejestruj();
    TFmQORKlonowanieTowarow::Zarejestruj();
}
