#pragma once

#include "platform/korvel/Currency.h"

#include <cstdint>
#include <memory>
#include <vector>

class TDmQORWDWykazy;
class TKMQuery;

// One reservation (meaning 5) of an invoice line on a lot, as a warehouse issue that settles the invoice takes
// it over: what is still reserved and what the issue has already taken.
struct TQORRoFaRezerwacjaNaFakturze {
    int TowId = -1;
    int Kolejnosc = -1;
    int PMId = -1;
    Currency Cena;
    int16_t Stawka = 0;
    bool CenyBrutto = false;
    Currency Zarezerwowano;
    Currency Pobrano;

    void DodajRezerwowane(Currency ilosc);
    void PobierzZRezerwacji(Currency ilosc);
};

// Sorted by goods id, line number and lot id, one record per key.
using TListaRezerwacjiNaFakturze = std::vector<std::unique_ptr<TQORRoFaRezerwacjaNaFakturze>>;

// True with the record's index when found, else false with the index where it belongs.
bool SzukajRezerwacji(const TListaRezerwacjiNaFakturze& lista, int towId, int kolejnosc, int pmId, int& pozycja);
// -1 when the goods has none.
int ZnajdzPierwszaRezerwacjeTowaru(const TListaRezerwacjiNaFakturze& lista, int towId);
// A new record takes the price, rate and gross flag; an existing one keeps its own.
TQORRoFaRezerwacjaNaFakturze* ZnajdzLubDodajRezerwacje(TListaRezerwacjiNaFakturze& lista, int towId, int kolejnosc,
                                                        int pmId, bool cenyBrutto, int16_t stawka, Currency cena);
int PodajLiczbeRezerwacji(const TListaRezerwacjiNaFakturze& lista);
TQORRoFaRezerwacjaNaFakturze* PodajRezerwacje(const TListaRezerwacjiNaFakturze& lista, int indeks);
void WyczyscRezerwacje(TListaRezerwacjiNaFakturze& lista);

// The reservations on the warehouse's lots of the active customer invoice that the warehouse document settles;
// none when there is no such invoice or no reservation qualifies. `fakturaId` is set only when the invoice is
// found.
std::unique_ptr<TListaRezerwacjiNaFakturze> WczytajRezerwacjeFaktury(TDmQORWDWykazy* wykazy, int dokId, int magId,
                                                                     int& fakturaId);

// The active invoice or earlier correction (of the two types given) that the document corrects: true with its
// id in `dokId` and its type; false with `dokId` -1 and the type left as the correction type.
bool PodajPoprzedniDokument(TKMQuery& q, int& dokId, int& typDok, int typKorekty, int typFaktury);
