/*
 * Gathers the operations on stock lots behind one object that hands its FWykazy to the free
 * functions doing the work, or to a TQORPrtMag record when a lot is read. The methods shown keep
 * only the lot profiles between calls: FProfile is filled on demand and reused by the question
 * about open periods.
 */
#include "documents/UslugiPartiiMagazynowych.h"

#include "config/DmQORWDWykazy.h"
#include "documents/OdswiezaniePartii.h"
#include "documents/PartiePozycji.h"
#include "documents/QORPrtMag.h"
#include "documents/ZapisyPartii.h"
#include "framework/QORWDError.h"

TUslugiPartiiMagazynowych::TUslugiPartiiMagazynowych(TDmQORWDWykazy* wykazy) : FWykazy(wykazy) {}

// Reads the profiles anew on each call and replaces the held ones, so it also serves to refresh
// them.
bool TUslugiPartiiMagazynowych::CzySaProfilePrtMag()
{
    FProfile = WczytajProfilePrtMag(*FWykazy);
    return FProfile != nullptr;
}

bool TUslugiPartiiMagazynowych::CzyPartieWOkresieOtwartym(int profil)
{
    // Profiles already held are not read again here, so a later change to the stored ones shows
    // only after CzySaProfilePrtMag. When none can be had the answer is false, and the next call
    // tries the read again.
    if (!FProfile && !CzySaProfilePrtMag())
        return false;
    return PodajProfilPrtMagWgIndeksu(*FProfile, profil).PartieWOkresieOtwartym;
}

// dane is filled only once the read has succeeded, so on false it keeps what the caller had in it.
bool TUslugiPartiiMagazynowych::WczytajPartie(int towId, int pmId, TDanePartiiMagazynowej& dane)
{
    TQORPrtMag partia(FWykazy, towId, pmId);
    try {
        partia.Wczytaj(towId, pmId);
    } catch (const EQORWDError& e) {
        // 2048: the lot is not stored; anything else is a real failure of the read.
        if (e.MacCode() != 2048)
            throw;
        return false;
    }
    dane.Status = partia.Status;
    dane.MagId = partia.MagId;
    dane.Stawka = partia.Stawka;
    dane.CenaZak = partia.CenaZak;
    dane.KontrId = partia.KontrId;
    return true;
}

int TUslugiPartiiMagazynowych::ZalozPartieDostawy(int towId, int magId, Currency cenaZak, int stawka,
                                                  TDateTime data, int kolejnyWDniu, const QString& nrPartii,
                                                  TDateTime dataWazn, bool odzyskiwanie, int dokId, int kolejnosc,
                                                  TDateTime dzien, bool* znaleziona)
{
    // The nullptr fills a parameter that this service does not offer its callers.
    return UtworzPartieMagazynowa(FWykazy, towId, magId, cenaZak, stawka, data, kolejnyWDniu, nrPartii, dataWazn,
                                  odzyskiwanie, dokId, kolejnosc, dzien, nullptr, znaleziona);
}

void TUslugiPartiiMagazynowych::DodajPowiazaniePartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc,
                                                      Currency ilosc, TDateTime dzien)
{
    DodajRozliczeniePartii(FWykazy, towId, pmId, znaczenie, dokId, kolejnosc, ilosc, dzien);
}

void TUslugiPartiiMagazynowych::UsunPowiazaniePartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc)
{
    UsunRozliczeniePartii(FWykazy, towId, pmId, znaczenie, dokId, kolejnosc);
}

void TUslugiPartiiMagazynowych::ZmienIloscPowiazaniaPartii(int towId, int pmId, int znaczenie, int dokId,
                                                           int kolejnosc, Currency ilosc)
{
    UstawIloscRozliczeniaPartii(FWykazy, towId, pmId, znaczenie, dokId, kolejnosc, ilosc);
}

// A lot taken back by a line saved again already has the texts the line gives it: the line's text replaces
// the stored one instead of colliding with it.
void TUslugiPartiiMagazynowych::DodajSzczegolPartii(int towId, int pmId, int typDanych, const QString& tekst)
{
    // Removal has to come before the addition. The leading :: of that next call is needed too:
    // inside the class the bare name finds this method, which hides the free function.
    UsunSzczegolPartii(FWykazy, towId, pmId, typDanych);
    ::DodajSzczegolPartii(FWykazy, towId, pmId, typDanych, tekst);
}

void TUslugiPartiiMagazynowych::PrzeliczPartie(int towId, int pmId, bool naglowki, bool dostarczono, bool status)
{
    // The default date and the closing false are fixed here; callers choose only the three flags.
    OdswiezDanePartii(FWykazy, towId, pmId, naglowki, dostarczono, status, TDateTime(), false);
}

void TUslugiPartiiMagazynowych::OdswiezNaglowkiPartiiDokumentu(int dokId)
{
    OdswiezDaneDostawyPartiiDokumentu(FWykazy, dokId);
}
