#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <functional>
#include <vector>

class TDmQORWDWykazy;

// One line of a till receipt as the receipt import reads it.
struct TQORPozycjaParagonuKasowego {
    int TowId = -1;
    // 0..3: 1 and 2 packaging, 3 service, else goods.
    int TypPozPar = 0;
    int Stawka = 0;
    Currency Ilosc;
    Currency RabatKwot;
    Currency WartoscBrutto;
};

// A till receipt with what the receipt import needs of it. The till folder owns the full record; until its
// reader is registered the receipt is read from the columns the schema holds.
struct TQORParagonKasowy {
    int ParId = -1;
    QString CechyPar;
    // The moment of the receipt; the current one when the receipt has none.
    TDateTime DataCzas;
    Currency Brutto;
    Currency Gotowka;
    Currency Czek;
    Currency Karta;
    Currency Bony;
    Currency Waluty;
    QString NIP;
    QString KodKarty;
    // Receipt kinds without lines have none to read.
    bool MaPozycje = true;
    std::vector<TQORPozycjaParagonuKasowego> Pozycje;
};

// Raises data-module error 2001 when no receipt has the id.
using TCzytnikParagonuKasowego = std::function<TQORParagonKasowy(TDmQORWDWykazy& wykazy, int parId)>;
// Replaces the registered reader; gives the one before. An empty reader restores the schema's.
TCzytnikParagonuKasowego UstawCzytnikParagonuKasowego(TCzytnikParagonuKasowego czytnik);
TQORParagonKasowy WczytajParagonKasowy(TDmQORWDWykazy& wykazy, int parId);
