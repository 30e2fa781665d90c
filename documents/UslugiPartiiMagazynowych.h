#pragma once

#include "config/QORProfilPrtMag.h"
#include "documents/PowiazaniaPartiiLinii.h"

#include <memory>

class TDmQORWDWykazy;

// The lot unit behind the lines' lot calls: lots founded and taken back, links and extra texts written and the
// lots recounted through the warehouse-lot writes, all in the caller's transaction. The program installs one
// for its configuration module once that is read.
class TUslugiPartiiMagazynowych : public TQORUslugiPartii
{
public:
    explicit TUslugiPartiiMagazynowych(TDmQORWDWykazy* wykazy);

    // The profiles are read afresh here, once a save, and serve its lines.
    bool CzySaProfilePrtMag() override;
    bool CzyPartieWOkresieOtwartym(int profil) override;
    bool WczytajPartie(int towId, int pmId, TDanePartiiMagazynowej& dane) override;
    int ZalozPartieDostawy(int towId, int magId, Currency cenaZak, int stawka, TDateTime data, int kolejnyWDniu,
                           const QString& nrPartii, TDateTime dataWazn, bool odzyskiwanie, int dokId, int kolejnosc,
                           TDateTime dzien, bool* znaleziona) override;
    void DodajPowiazaniePartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, Currency ilosc,
                               TDateTime dzien) override;
    void UsunPowiazaniePartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc) override;
    void ZmienIloscPowiazaniaPartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc,
                                    Currency ilosc) override;
    void DodajSzczegolPartii(int towId, int pmId, int typDanych, const QString& tekst) override;
    void PrzeliczPartie(int towId, int pmId, bool naglowki, bool dostarczono, bool status) override;
    void OdswiezNaglowkiPartiiDokumentu(int dokId) override;

private:
    TDmQORWDWykazy* FWykazy;
    std::unique_ptr<TListaProfiliPrtMag> FProfile;
};
