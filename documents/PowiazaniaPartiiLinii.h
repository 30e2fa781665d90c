#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TDmQORWDWykazy;

// What a line knows of a lot it founds itself: number, expiry date, purchase price and details by kind.
struct TDaneNowejPartiiLinii {
    QList<std::pair<int, QString>> Szczegoly;
    QString NrPartii;
    TDateTime DataWazn;
    Currency CenaZak;

    // The trimmed text of the detail kind; an empty text removes the detail.
    void UstawSzczegolPartii(int rodzaj, const QString& tekst);
};

// One lot a line takes from or gives to (PMId below 0: a lot the document founds), with what is stored of it.
struct TPowiazaniePartiiLinii {
    int SklepId = -1;
    int TowId = -1;
    int PMId = -1;
    Currency Ilosc;
    TDateTime Dzien;
    Currency ZapisanaIlosc;
    bool JestZapisanaIlosc = false;
    Currency ZapisanaRezerwacja;
    bool JestZapisanaRezerwacja = false;
    Currency ZapisaneWydanie;
    bool JestZapisaneWydanie = false;
    void WyczyscZapisane();
    void DodajZapisanaIlosc(Currency ilosc);
    void DodajZapisanaRezerwacje(Currency ilosc);
    void DodajZapisaneWydanie(Currency ilosc);
    std::shared_ptr<TDaneNowejPartiiLinii> NowaPartia;

    TDaneNowejPartiiLinii& PodajNowaPartie();
};

using TListaPowiazanPartiiLinii = std::vector<TPowiazaniePartiiLinii>;

int DodajDoListyPowiazanPartii(TListaPowiazanPartiiLinii& lista, int towId, int pmId);
int DodajDoListyPowiazanPartiiSklepu(TListaPowiazanPartiiLinii& lista, int sklepId, int pmId, int towId);
int SzukajWLisciePowiazaniaPartii(const TListaPowiazanPartiiLinii& lista, int towId, int pmId);
int SzukajWLiscieSklepuPowiazaniaPartii(const TListaPowiazanPartiiLinii& lista, int sklepId, int towId,
                                        int pmId);
// Fits the links to the line's quantity `ilosc`; what cannot be placed comes back in `ilosc`.
void BilansujPowiazaniaPartii(TListaPowiazanPartiiLinii& lista, Currency& ilosc, bool uzupelnijOstatnie,
                              int rodzajRuchu);

// The PrtMag columns a lot check reads.
struct TDanePartiiMagazynowej {
    int Status = 0;
    int MagId = -1;
    int Stawka = 0;
    Currency CenaZak;
    int KontrId = -1;
};

// The lot unit as the lines module calls it: reading a lot and the writes of lots and lot links. The lot
// module installs its implementation; without one the lines keep their lot data in memory and write none.
class TQORUslugiPartii
{
public:
    virtual ~TQORUslugiPartii() = default;
    // Whether the database works with lots; the configuration's answer unless the lot unit knows better.
    virtual bool CzyPracaZPartiami(TDmQORWDWykazy* wykazy);
    // Whether the database has lot-handling profiles, and whether the profile of the number (the first one
    // for a number outside the list) founds lots in the open period.
    virtual bool CzySaProfilePrtMag() { return false; }
    virtual bool CzyPartieWOkresieOtwartym(int /*profil*/) { return false; }
    virtual bool WczytajPartie(int towId, int pmId, TDanePartiiMagazynowej& dane) = 0;
    virtual int ZalozPartieDostawy(int towId, int magId, Currency cenaZak, int stawka, TDateTime data,
                                   int kolejnyWDniu, const QString& nrPartii, TDateTime dataWazn,
                                   bool odzyskiwanie, int dokId, int kolejnosc, TDateTime dzien,
                                   bool* znaleziona) = 0;
    virtual void DodajPowiazaniePartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc,
                                       Currency ilosc, TDateTime dzien) = 0;
    virtual void UsunPowiazaniePartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc) = 0;
    virtual void ZmienIloscPowiazaniaPartii(int towId, int pmId, int znaczenie, int dokId, int kolejnosc,
                                            Currency ilosc) = 0;
    virtual void DodajSzczegolPartii(int towId, int pmId, int typDanych, const QString& tekst) = 0;
    virtual void PrzeliczPartie(int towId, int pmId, bool naglowki, bool dostarczono, bool status) = 0;
    virtual void OdswiezNaglowkiPartiiDokumentu(int dokId) = 0;
};

TQORUslugiPartii* PodajUslugiPartii();
// Whether lot work is on: asked of the installed lot unit, else of the configuration.
bool CzyPracaZPartiami(TDmQORWDWykazy* wykazy);
// Installs the lot unit (not owned); nullptr removes it.
void UstawUslugiPartii(TQORUslugiPartii* uslugi);
