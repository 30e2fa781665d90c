#pragma once

#include "platform/korvel/Currency.h"

#include <functional>

// What the quantity-and-price question shows and gives back: the quantity in the goods' units and the net
// unit price.
struct TIloscICena {
    Currency Ilosc;
    // 1 a template in purchase prices, otherwise one in sale prices.
    int RodzajWzorca = 0;
    bool PrawoZmianyCenyZakupu = false;
    // The decimals of the goods' unit quantities.
    int Precyzja = 0;
    // The price is shown and typed gross by the VAT rate `Stawka` (hundredths of a percent).
    bool CenyBrutto = false;
    int Stawka = 0;
    Currency IleWZgrzewce;
    // Net, per unit.
    Currency Cena;
};

// Asks for the quantity (in packs when the pack size is above 1) and the price through the window the
// window library registers; false when the user cancels or no window is registered, and only on true do the
// quantity and the price change.
bool PodajIloscICene(TIloscICena& dane);
using TOknoIlosciICeny = std::function<bool(TIloscICena& dane)>;
// Gives the previous window back.
TOknoIlosciICeny UstawOknoIlosciICeny(TOknoIlosciICeny okno);
