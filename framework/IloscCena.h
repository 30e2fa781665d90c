#pragma once

#include "platform/korvel/Currency.h"

#include <functional>

// What the quantity-and-price question shows and gives back. Only `Ilosc` comes back; the price is shown.
struct TIloscICena {
    Currency Ilosc;
    // 1 a template in purchase prices, otherwise one in sale prices.
    int RodzajWzorca = 0;
    bool PrawoZmianyCenyZakupu = false;
    // The precision kind of the goods' unit: 0 whole numbers.
    int Precyzja = 0;
    bool CenyBrutto = false;
    int Stawka = 0;
    Currency IleWZgrzewce;
    Currency Cena;
};

// Asks for the quantity (in packs when the pack size is above 1) through the window the window library
// registers; false when the user cancels or no window is registered.
bool PodajIloscICene(TIloscICena& dane);
using TOknoIlosciICeny = std::function<bool(TIloscICena& dane)>;
// Gives the previous window back.
TOknoIlosciICeny UstawOknoIlosciICeny(TOknoIlosciICeny okno);
