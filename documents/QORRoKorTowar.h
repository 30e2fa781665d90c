#pragma once

#include "documents/QORRoKorPozycja.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

class TQORRozliczenieFaktKorPartiami;

// A quantity of the warehouse document on one lot (-1: on none yet) and line, signed against the stock
// movement: positive takes goods out of the lot, negative puts them back.
struct TQORRoKorWydanie {
    int PMId = -1;
    int Kolejnosc = -1;
    int16_t Stawka = 0;
    Currency Cena;
    Currency Ilosc;
};

// A pairing of an issue with a line, by index, and how well they fit.
struct TQORRoKorPara {
    int Wydanie = -1;
    int Pozycja = -1;
    int Ocena = 0;
};
using TListaParKorekty = std::vector<std::unique_ptr<TQORRoKorPara>>;

// False with both indexes -1 outside the list.
bool PodajPare(const TListaParKorekty& pary, int indeks, int& wydanie, int& pozycja);
void WyczyscPary(TListaParKorekty& pary);
// Higher scores first.
bool PorownajPary(const TQORRoKorPara& a, const TQORRoKorPara& b);

// One goods item of a correction settled by lots: the invoice's lines in both states and the warehouse
// document's issues, each list in the order of adding.
class TQORRoKorTowar
{
public:
    TQORRoKorTowar(TQORRozliczenieFaktKorPartiami* wlasciciel, int towId, TDateTime dzien, bool mozeDodawac);

    int PodajLiczbePozycji() const { return int(FPozycje.size()); }
    TQORRoKorPozycja* PodajPozycje(int indeks) const;
    void WyczyscPozycje();
    int PodajLiczbeWydan() const { return int(FWydania.size()); }
    TQORRoKorWydanie* PodajWydanie(int indeks) const;
    void WyczyscWydania();

    // Appended empty when absent and `utworz` is set, else none.
    TQORRoKorPozycja* ZnajdzPozycje(int kolejnosc, bool utworz);
    TQORRoKorWydanie* ZnajdzWydanie(int pmId, int kolejnosc) const;
    // Adds to the issue of the lot and line, made with this price and rate when absent.
    void DodajWydanie(int pmId, int kolejnosc, Currency ilosc, Currency cena, int16_t stawka);

    // Over every line, for one lot or (-1) every lot.
    Currency PodajSprzedanePrzed(int pmId) const;
    Currency PodajSprzedanePo(int pmId) const;
    Currency PodajZmianeSprzedazy(int pmId) const;
    // The issues of one lot; below 0 every issue.
    Currency PodajWydane(int pmId) const;
    // What the lines' quantities exceed their lots' sales by, with the warehouse price and rate of the first
    // such line (0 and -1 when none).
    Currency PodajNieprzypisanePrzed(Currency& cenaMag, int16_t& stawka) const;
    Currency PodajNieprzypisanePo(Currency& cenaMag, int16_t& stawka) const;

    // Takes off the issues what the lines already sold of their lots: returns with the sales before, issues
    // with the sales after.
    void UwzglednijPrzypisaneWydania(bool ujemne, bool dodatnie);
    // Every fitting (issue, line) pair with its score, best first, equal scores in building order.
    void ZbudujPary(TListaParKorekty& pary, bool ujemne, bool dodatnie) const;

    TQORRozliczenieFaktKorPartiami* const Wlasciciel;
    const int TowId;
    bool MozeDodawac;
    TDateTime Dzien;

private:
    std::vector<std::unique_ptr<TQORRoKorPozycja>> FPozycje;
    std::vector<std::unique_ptr<TQORRoKorWydanie>> FWydania;
};
