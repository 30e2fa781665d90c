#pragma once

#include "documents/SzczegolyPartii.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TDmQORWDWykazy;

class TQORPrtMag;

// What a line knows of a lot that saving is to found: number, expiry date, purchase price (0 or less: the
// line's price is taken) and details by kind, the list of which exists only once asked for.
struct TQORDaneNowejPrtMag {
    TQORDaneNowejPrtMag();
    ~TQORDaneNowejPrtMag();
    TQORDaneNowejPrtMag(TQORDaneNowejPrtMag&&) noexcept;
    TQORDaneNowejPrtMag& operator=(TQORDaneNowejPrtMag&&) noexcept;

    std::unique_ptr<TListaSzczegolowPartii> Szczegoly;
    QString NrPartii;
    TDateTime DataWazn;
    Currency CenaZak;

    // The trimmed text of the detail kind; an empty text removes the detail.
    void UstawSzczegolPartii(int rodzaj, const QString& tekst);
};

// The details list; created empty when absent and `utworz` is set, else none when absent.
TListaSzczegolowPartii* PodajSzczegolyNowejPartii(TQORDaneNowejPrtMag& dane, bool utworz);

// One lot a line takes from or gives to (PMId below 0: a lot the document founds), signed as the stock moves,
// with the sums of what is already stored for the line and lot.
struct TQORRozPrtMagJednejPoz {
    TQORRozPrtMagJednejPoz(TDmQORWDWykazy* wykazy, int towId, int pmId);
    ~TQORRozPrtMagJednejPoz();
    TQORRozPrtMagJednejPoz(TQORRozPrtMagJednejPoz&&) noexcept;
    TQORRozPrtMagJednejPoz& operator=(TQORRozPrtMagJednejPoz&&) noexcept;

    TDmQORWDWykazy* Wykazy = nullptr;
    int SklepId = -1;
    int TowId = -1;
    int PMId = -1;
    Currency Ilosc;
    TDateTime Dzien;
    Currency DrugaIlosc;
    // Stored meanings 0 and 2, 5, and 6 of the line and lot; each flag tells whether any row was added.
    Currency ZapisanyRuch;
    bool JestZapisanyRuch = false;
    Currency ZapisanaRezerwacja;
    bool JestZapisanaRezerwacja = false;
    Currency ZapisanaSprzedaz;
    bool JestZapisanaSprzedaz = false;
    void WyczyscSumyZapisane();
    void DodajZapisanyRuch(Currency ilosc);
    void DodajZapisanaRezerwacje(Currency ilosc);
    void DodajZapisanaSprzedaz(Currency ilosc);
    std::unique_ptr<TQORDaneNowejPrtMag> NowaPartia;

    TQORDaneNowejPrtMag& PodajNowaPartie();
    // The lot, loaded on the first call (from the shop's replica for a shop id of 0 or more) and kept: a load
    // that fails raises, and the object it left is what later calls return, without loading again.
    TQORPrtMag& PodajPartie();

private:
    std::unique_ptr<TQORPrtMag> FPartia;
};

using TListaRozPrtMagJednejPoz = std::vector<TQORRozPrtMagJednejPoz>;

// Each returns the index of the entry appended.
int DodajNowaPartie(TListaRozPrtMagJednejPoz& lista, TDmQORWDWykazy* wykazy, int towId);
int DodajPartie(TListaRozPrtMagJednejPoz& lista, TDmQORWDWykazy* wykazy, int towId, int pmId);
int DodajPartieSklepu(TListaRozPrtMagJednejPoz& lista, TDmQORWDWykazy* wykazy, int sklepId, int towId, int pmId);
// An own lot only: a shop's replica with the same ids is not it. -1 when none.
int ZnajdzPartie(const TListaRozPrtMagJednejPoz& lista, int towId, int pmId);
int ZnajdzPartieSklepu(const TListaRozPrtMagJednejPoz& lista, int sklepId, int towId, int pmId);
// None outside the list.
TQORRozPrtMagJednejPoz* PodajElementListy(TListaRozPrtMagJednejPoz& lista, int indeks);
void UsunPartie(TListaRozPrtMagJednejPoz& lista, int indeks);
void WyczyscPartie(TListaRozPrtMagJednejPoz& lista);
// Fits the entries to the line's signed quantity `ilosc` for the lot-movement kind; what the entries still
// lack comes back in `ilosc`.
void DopasujPartieDoIlosci(TListaRozPrtMagJednejPoz& lista, Currency& ilosc, bool uzupelnijOstatnie,
                           int rodzajRuchu);

// The plain lot quantities of a line (goods id, lot id, quantity) that the EDI export reads.
struct TRekordProstyPartii {
    int TowId = -1;
    int PMId = -1;
    Currency Ilosc;
};
using TListaRekordowProstych = std::vector<TRekordProstyPartii>;
void ZwolnijRekordyProste(TListaRekordowProstych& lista);
// None outside the list.
const TRekordProstyPartii* PodajRekordProsty(const TListaRekordowProstych& lista, int indeks);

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
