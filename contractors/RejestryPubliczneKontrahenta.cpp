/*
 * Hands register questions on: availability is membership in the set of configured registers, and
 * the import goes to ImportujDaneKontrahenta.
 */
#include "contractors/RejestryPubliczneKontrahenta.h"

#include "contractors/DmQORPrzetwarzanieImpDanychKontr.h"
#include "contractors/QORKonfImpKontr.h"
#include "platform/korvel/MacSetOfIntegers.h"

bool TRejestryPubliczneKontrahenta::CzyRejestrDostepny(TDmQORWDWykazy* wykazy, int rejestr)
{
    // Built anew for each question; this class keeps nothing between calls.
    TMacSetOfIntegers rejestry;
    PodajSkonfigurowaneRejestry(wykazy, rejestry);
    return rejestry.Contains(rejestr);
}

bool TRejestryPubliczneKontrahenta::PobierzDaneKontrahentaZRejestrow(TDmQORKontrahent& kontrahent, const QString& nip)
{
    return ImportujDaneKontrahenta(kontrahent, nip, QString(), false);
}
