/*
 * Delegates to one call, which also registers countries and bank accounts.
 */
#include "contractors/RejestracjaKontrahentow.h"

#include "contractors/SlownikiKonfiguracjiKontrahentow.h"

void ZarejestrujUslugiKontrahentow()
{
    ZarejestrujSlownikiKonfiguracjiKontrahentow();
}
