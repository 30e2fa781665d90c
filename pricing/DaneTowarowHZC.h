#pragma once

#include "goods/QORTowStareCeny.h"
#include "platform/korvel/Currency.h"

#include <QHash>
#include <QString>

class TQORBazaDanych;

// What a schedule entry's price grid shows of a goods item beyond the goods buffer: the codes, descriptions
// and names the buffer does not keep, the stock, the sale-price mode, the order status, the kind, whether
// the goods is active and the regular prices its notes keep under a promotion. Each goods item is read once,
// in one statement, and kept until the window refreshes.
class TDaneTowarowHZC
{
public:
    struct TDaneTowaru {
        bool Jest = false;
        QString SWW, PKWiU, Asortyment, Opis1, Opis2, Opis3, Opis4, NazwaProducenta;
        // As stored, blanks kept; empty without a category.
        QString Kategoria;
        Currency Ilosc;
        // The unit's quantity decimals; 3 without a unit.
        int Precyzja = 3;
        int CenaOtwarta = 0;
        int StatusZam = 0;
        bool Nowosc = false;
        int TypTowaru = 0;
        bool Aktywny = true;
        // Empty records (not valid) when the notes hold none.
        TQORTowStareCeny StareCeny;
        TQORTowStaraCenaZak StaraCenaZak;
    };

    explicit TDaneTowarowHZC(TQORBazaDanych* baza) : Baza(baza) {}

    // A goods item that is not stored reads as an empty record (`Jest` false).
    const TDaneTowaru& Podaj(int towId);
    // The next read of every goods item goes to the database again.
    void Wyczysc() { Dane.clear(); }

private:
    TQORBazaDanych* Baza;
    QHash<int, TDaneTowaru> Dane;
};
