/*
 * Gives access to the optional parts of a document and saves them under its id. A part that was
 * not built has a null pointer and is skipped by the save, so its stored rows stay untouched.
 */
#include "documents/DmQORDokument.h"

#include "documents/DmQORRegulyDok.h"
#include "documents/DmQORRozbicieDok.h"
#include "documents/DmQORSzczegFPlatDok.h"
#include "documents/PozycjeParagonow.h"

// Defaulted here, where the full TQORPozycjeParagonow is included, because the unique_ptr member
// needs a complete type to delete it.
TQORDodatkoweDaneDok::TQORDodatkoweDaneDok() = default;
TQORDodatkoweDaneDok::~TQORDodatkoweDaneDok() = default;

TDmQORRozbicieDok* TDmQORDokument::PodajRozbicie()
{
    return Czesc(FRozbicie);
}

TDmQORSzczegFPlatDok* TDmQORDokument::PodajSzczegolyFPlat()
{
    return Czesc(FSzczegFPlat, true);
}

TDmQORRegulyDok* TDmQORDokument::PodajReguly()
{
    return Czesc(FReguly);
}

void TDmQORDokument::ZapiszRozbicieIReguly(int dokId, bool nowy)
{
    if (FRozbicie)
        FRozbicie->Zapisz(dokId, nowy);
    if (FReguly)
        FReguly->Zapisz(dokId, nowy);
}

void TDmQORDokument::ZapiszSzczegolyPlatnosci(int dokId, bool nowy)
{
    if (FSzczegFPlat)
        FSzczegFPlat->Zapisz(dokId, nowy);
}

TQORPozycjeParagonow* TDmQORDokument::PodajPozycjeParagonow()
{
    // Built on first use and owned by the additional data, so callers must not delete the result.
    TQORDodatkoweDaneDok* dane = PodajDodatkoweDane();
    if (!dane->PozycjeParagonow)
        dane->PozycjeParagonow = std::make_unique<TQORPozycjeParagonow>(this);
    return dane->PozycjeParagonow.get();
}
