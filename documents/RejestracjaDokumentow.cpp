/*
 * Hands the start-up call on to the stock buffers' own registration function.
 */
#include "documents/RejestracjaDokumentow.h"

#include "documents/BuforyStanowMag.h"

void ZarejestrujUslugiDokumentow()
{
    ZarejestrujBuforyStanowMag();
}
