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

// Writes a till receipt's tax id and saves the receipt at once; the till folder registers the writer. Raises
// data-module error 2001 when no receipt has the id, and when no writer is registered.
using TZapisNIPParagonuKasowego = std::function<void(TDmQORWDWykazy& wykazy, int parId, const QString& nip)>;
// Replaces the registered writer; gives the one before.
TZapisNIPParagonuKasowego UstawZapisNIPParagonuKasowego(TZapisNIPParagonuKasowego zapis);
void ZapiszNIPParagonuKasowego(TDmQORWDWykazy& wykazy, int parId, const QString& nip);

// The first active till receipt of the device on the day carrying the features T, Z and P (each only when 0
// or more); -1 when none or when all three are below 0. The till folder registers the search; without it none
// is found.
using TSzukanieParagonuKasowego = std::function<int(TDmQORWDWykazy& wykazy, int kasaId, int numerT,
                                                    TDateTime dzien, int numerZ, int numerP)>;
TSzukanieParagonuKasowego UstawSzukanieParagonuKasowego(TSzukanieParagonuKasowego szukanie);
int ZnajdzParagonWgCech(TDmQORWDWykazy& wykazy, int kasaId, int numerT, TDateTime dzien, int numerZ,
                        int numerP);
