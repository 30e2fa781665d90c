#pragma once

#include "platform/korvel/Currency.h"

#include <QString>

class TQORBazaDanych;

// A second database of the suite that holds a goods catalogue: a new goods item may take its name, prices,
// VAT rate, package quantity and unit from there by its code.

// How the outside goods database is reached: installation settings "ZewnBazaTowarow/Baza" (a database name as
// the log-in takes it), "Uzytkownik", "Haslo" (enciphered under the installation's key; a plain one is
// enciphered at its first read where no other account reads the settings file, else kept as written) and
// "Tryb" (0 the card reads it itself, 1 a handler of the host).
struct TKonfZewnBazyTowarow {
    bool Jest = false;
    QString Nazwa;
    QString Uzytkownik;
    QString Haslo;
    int Tryb = 0;
};
TKonfZewnBazyTowarow OdczytajKonfPolaczeniaZewnBazyTowarow();

// One goods item as the outside database holds it, with its unit's name and precision.
struct TZewnTowar {
    QString Nazwa;
    Currency CenaDet;
    Currency CenaEw;
    int Stawka = -1;
    int JMId = -1;
    QString JmNazwa;
    int JmPrecyzja = 0;
    Currency IleWCalosci;
};
// The first goods item whose main code or one of whose extra codes is the code; false when there is none.
bool CzytajZewnTowar(TQORBazaDanych& baza, const QString& kod, TZewnTowar& towar);
// The unit whose name, in lower case, is the name given (which the caller lowers); -1 when there is none.
int ZnajdzJednostkeWgNazwy(TQORBazaDanych& baza, const QString& nazwa);
