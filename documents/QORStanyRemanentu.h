#pragma once

#include "config/QORProfilPrtMag.h"
#include "documents/QORStanRemTowar.h"

#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TKMQuery;
class TMacSetOfIntegers;

// The lot states of a stock-taking document held in memory, per goods item, lot and line: loaded from the
// document's stored links, read by its settlement (the difference of end and start per lot and line) and by
// the EDI export, and written back to the links when the document's lines are saved.
class TQORStanyRemanentu
{
public:
    // Without `bezProfili` the lot-handling profiles decide which goods get lots; without work with lots
    // there are none and every goods item does.
    TQORStanyRemanentu(TDmQORWDWykazy* wykazy, bool bezProfili);
    ~TQORStanyRemanentu();

    bool CzyBezProfili() const { return FProfile == nullptr; }
    void Wyczysc() { FTowary.clear(); }
    void Wczytaj(int dokId, bool poczatkowy, bool koncowy, int magId);
    // Loads state 3 (start) or 4 (end, with its parts 7 and 8); a load zeroes only that state's quantities.
    void WczytajStan(int dokId, int stan, int magId);
    void WyczyscIlosci(bool poczatkowe, bool koncowe, const TMacSetOfIntegers* towary, bool uzyte);

    int PodajLiczbeTowarow() const { return int(FTowary.size()); }
    TQORStanRemTowar* PodajTowar(int indeks);
    TQORStanRemTowar* ZnajdzTowar(int towId);
    TQORStanRemTowar* DodajTowar(int towId, bool& dodany);
    bool SzukajTowaru(int towId, int& pozycja, int gora, int dol) const;

    // End less start of the lot's entry of the line, the entry marked used; true when not 0.
    bool PodajRoznice(int towId, int pmId, int kolejnosc, Currency& ilosc);
    // The next stored lot, newest first, whose entry of the line is not used yet and differs.
    bool PodajNastepnaRoznice(int towId, int& pmId, int kolejnosc, Currency& ilosc);

    // Brings the document's stored links of the states in line with what is held: lots without id are stored
    // first. True when a link was written. `dzienOtwarcia` is the day of the links of lots created here.
    bool PorownajIZapisz(int dokId, int kolejnyWDniu, TDateTime data, int magId, bool poczatkowy, bool koncowy,
                         TDateTime dzienOtwarcia);
    bool PorownajIZapiszStan(int stan, int dokId, TDateTime dzienOtwarcia, int magId, int kolejnyWDniu,
                             TDateTime data);
    // The price of the newest lot of the goods item in the warehouse delivered up to the document (backwards),
    // or of the oldest delivered after it (forwards); false when none, the price untouched.
    bool PobierzCeneOstatniejPartii(Currency& cena, TKMQuery& q, bool wprzod, int kolejnyWDniu, TDateTime data,
                                    int magId, int towId);

private:
    TDmQORWDWykazy* FWykazy;
    std::unique_ptr<TListaProfiliPrtMag> FProfile;
    std::vector<std::unique_ptr<TQORStanRemTowar>> FTowary;
};
