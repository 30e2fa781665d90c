#include "documents/DmQORDokument.h"

#include "documents/DmQORRegulyDok.h"
#include "documents/DmQORRozbicieDok.h"
#include "documents/DmQORSzczegFPlatDok.h"
#include "documents/PozycjeParagonow.h"

TQORDodatkoweDaneDok::TQORDodatkoweDaneDok() = default;
TQORDodatkoweDaneDok::~TQORDodatkoweDaneDok() = default;

TDmQORRozbicieDok* TDmQORDokument::PodajRozbicieDok()
{
    if (!FRozbicie) {
        FRozbicie = Utworz<TDmQORRozbicieDok>(nullptr, Wykazy);
        if (CzyKopiaSklepu())
            FRozbicie->WczytajKopieSklepu(IdSklepu, IdKopii);
        else if (!CzyNowy())
            FRozbicie->Wczytaj(PodajId());
    }
    return FRozbicie.get();
}

TDmQORSzczegFPlatDok* TDmQORDokument::PodajSzczegFPlatDok()
{
    if (!FSzczegFPlat) {
        FSzczegFPlat = Utworz<TDmQORSzczegFPlatDok>(nullptr, Wykazy);
        if (CzyKopiaSklepu())
            FSzczegFPlat->WczytajKopieSklepu(IdSklepu, IdKopii);
        else
            FSzczegFPlat->Wczytaj(PodajId());
    }
    return FSzczegFPlat.get();
}

TDmQORRegulyDok* TDmQORDokument::PodajRegulyDok()
{
    if (!FReguly) {
        FReguly = Utworz<TDmQORRegulyDok>(nullptr, Wykazy);
        if (CzyKopiaSklepu())
            FReguly->WczytajKopieSklepu(IdSklepu, IdKopii);
        else if (!CzyNowy())
            FReguly->Wczytaj(PodajId());
    }
    return FReguly.get();
}

void TDmQORDokument::ZapiszOpisyDokumentu(int dokId, bool nowy)
{
    if (FRozbicie)
        FRozbicie->Zapisz(dokId, nowy);
    if (FReguly)
        FReguly->Zapisz(dokId, nowy);
    if (FSzczegFPlat)
        FSzczegFPlat->Zapisz(dokId, nowy);
}

TQORPozycjeParagonow* TDmQORDokument::PodajPozycjeParagonow()
{
    TQORDodatkoweDaneDok* dane = PodajDodatkoweDane();
    if (!dane->PozycjeParagonow)
        dane->PozycjeParagonow = std::make_unique<TQORPozycjeParagonow>(this);
    return dane->PozycjeParagonow.get();
}
