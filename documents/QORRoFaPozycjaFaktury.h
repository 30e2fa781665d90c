#pragma once

#include "platform/korvel/Currency.h"

#include <cstdint>
#include <memory>
#include <vector>

// What one invoice line holds of one lot: the sale (meaning 6) and reservation (meaning 5) stored, each with
// a flag telling whether any row was added, and what the settlement means to store.
struct TQORRoFaRozliczeniePozycjiFaktury {
    int PMId = -1;
    Currency ZapisanaSprzedaz;
    bool JestZapisanaSprzedaz = false;
    Currency ZapisanaRezerwacja;
    bool JestZapisanaRezerwacja = false;
    Currency NowaSprzedaz;
    Currency NowaRezerwacja;

    void DodajZapisanaSprzedaz(Currency ilosc);
    void DodajZapisanaRezerwacje(Currency ilosc);
};

// One line of an invoice being settled by lots, with its settlements in the order the lots were met.
class TQORRoFaPozycjaFaktury
{
public:
    TQORRoFaPozycjaFaktury(int kolejnosc, int towId, Currency cenaPoRab, Currency cenaMag, int16_t stawka,
                           bool partiami, Currency ilosc);

    // The settlement of the lot; appended with zero quantities when absent and `utworz` is set, else none.
    TQORRoFaRozliczeniePozycjiFaktury* ZnajdzRozliczenie(int pmId, bool utworz);
    int PodajLiczbeRozliczen() const { return FRozliczenia ? int(FRozliczenia->size()) : 0; }
    // None outside the list.
    TQORRoFaRozliczeniePozycjiFaktury* PodajRozliczenie(int indeks) const;
    void WyczyscRozliczenia();
    // What the new sales leave of the line's quantity; 0 for a line not settled by lots.
    Currency PodajNiesprzedane() const;
    // The new sales and reservations of every lot.
    Currency PodajRozliczone() const;

    int Kolejnosc;
    int TowId;
    Currency CenaPoRab;
    Currency CenaMag;
    int16_t Stawka;
    bool Partiami;
    // IloscPlus less IloscMinus, 3 decimals.
    Currency Ilosc;

private:
    std::unique_ptr<std::vector<std::unique_ptr<TQORRoFaRozliczeniePozycjiFaktury>>> FRozliczenia;
};

using TListaPozycjiFaktury = std::vector<std::unique_ptr<TQORRoFaPozycjaFaktury>>;

// Appends the line unless one with its number is listed; true when it appended.
bool DodajPozycjeFaktury(TListaPozycjiFaktury& lista, int kolejnosc, int towId, Currency cenaPoRab, Currency cenaMag,
                         int16_t stawka, bool partiami, Currency ilosc);
TQORRoFaPozycjaFaktury* ZnajdzPozycjeFaktury(const TListaPozycjiFaktury& lista, int kolejnosc);
TQORRoFaPozycjaFaktury* PodajPozycjeFaktury(const TListaPozycjiFaktury& lista, int indeks);
int PodajLiczbePozycjiFaktury(const TListaPozycjiFaktury& lista);
void WyczyscPozycjeFaktury(TListaPozycjiFaktury& lista);
