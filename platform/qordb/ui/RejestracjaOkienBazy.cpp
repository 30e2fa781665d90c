/*
 * Gives start-up one call that runs the static Zarejestruj of four database dialogs in a fixed
 * order and reports no result.
 */
#include "platform/qordb/ui/RejestracjaOkienBazy.h"

#include "platform/qordb/ui/FmQORCzekanieNaZapis.h"
#include "platform/qordb/ui/FmQORDBZmianaHasla.h"
#include "platform/qordb/ui/FmQORHasloSerwisowe.h"
#include "platform/qordb/ui/FmQORLogowanie.h"

void ZarejestrujOknaBazy()
{
    TFmQORLogowanie::Zarejestruj();
    TFmQORHasloSerwisowe::Zarejestruj();
    TFmQORDBZmianaHasla::Zarejestruj();
    TFmQORCzekanieNaZapis::Zarejestruj();
}
