#pragma once

#include "platform/korvel/Currency.h"

#include <QString>
#include <optional>
#include <vector>

class TDmQORWDWykazy;
class TQORBazaDanych;

// One numbered notes row of a goods item (the first the server returns); nullopt without one.
std::optional<QString> CzytajWierszNotatekTowaru(const TQORBazaDanych& baza, int towId, int kolejnosc);

// The regular prices a promotion (a price-change schedule entry) replaced, kept in one notes row of the
// goods as "entry id;C or S;price;...": row 2 the four sale prices, row 4 the purchase price. A record with
// an entry id below 0 holds nothing.
class TQORStareCenyTowaru
{
public:
    virtual ~TQORStareCenyTowaru() = default;

    void Wyczysc();
    bool CzyPoprawne() const { return HarmId >= 0; }
    // False and an empty text for a record that holds nothing.
    bool PodajTekst(QString& tekst) const;
    bool WczytajZTekstu(const QString& tekst);
    bool Wczytaj(TDmQORWDWykazy* wykazy, int towId);
    // Replaces the goods' row (an empty record only deletes it); with `oznaczZmiane` the goods is stamped as
    // changed in prices only, for the shops too on a head office.
    void Zapisz(TDmQORWDWykazy* wykazy, int towId, bool oznaczZmiane);

    int HarmId = -1;
    bool ZnacznikC = false;

protected:
    explicit TQORStareCenyTowaru(int wiersz) : Wiersz(wiersz) {}
    TQORStareCenyTowaru(const TQORStareCenyTowaru&) = default;
    TQORStareCenyTowaru& operator=(const TQORStareCenyTowaru&) = default;
    // The prices in the order of the text.
    virtual std::vector<Currency*> Ceny() = 0;
    std::vector<const Currency*> Ceny() const;

private:
    int Wiersz;
};

class TQORTowStareCeny : public TQORStareCenyTowaru
{
public:
    static constexpr int WierszNotatek = 2;
    TQORTowStareCeny() : TQORStareCenyTowaru(WierszNotatek) {}
    TQORTowStareCeny(const TQORTowStareCeny&) = default;
    TQORTowStareCeny& operator=(const TQORTowStareCeny&) = default;

    Currency CenaDet;
    Currency CenaHurt;
    Currency CenaDod;
    Currency CenaNoc;

protected:
    std::vector<Currency*> Ceny() override { return {&CenaDet, &CenaHurt, &CenaDod, &CenaNoc}; }
};

class TQORTowStaraCenaZak : public TQORStareCenyTowaru
{
public:
    static constexpr int WierszNotatek = 4;
    TQORTowStaraCenaZak() : TQORStareCenyTowaru(WierszNotatek) {}
    TQORTowStaraCenaZak(const TQORTowStaraCenaZak&) = default;
    TQORTowStaraCenaZak& operator=(const TQORTowStaraCenaZak&) = default;

    Currency CenaEw;

protected:
    std::vector<Currency*> Ceny() override { return {&CenaEw}; }
};

// The new prices of a goods line of the price-change schedule ("entry id;retail;wholesale;additional;night"),
// each of which may be absent.
class TQORCenyNaMod
{
public:
    void Wyczysc() { *this = TQORCenyNaMod(); }
    bool CzyPoprawne() const { return HarmId >= 0; }
    bool WczytajZTekstu(const QString& tekst);

    int HarmId = -1;
    Currency CenaDet, CenaHurt, CenaDod, CenaNoc;
    bool BrakCenyDet = true, BrakCenyHurt = true, BrakCenyDod = true, BrakCenyNoc = true;
};

// The regular prices of a goods item in one shop (Zasob rows of table 1023) share the text form of a line's
// new prices: "id;retail;wholesale;additional;night".
using TQORTowCenySklepu = TQORCenyNaMod;
