#pragma once

#include "platform/korvel/Currency.h"

#include <QList>
#include <QString>
#include <array>

class TQORBazaDanych;

// The goods row as it is stored now, read before an edited copy overwrites it.
struct TZapisaneDaneTowaru {
    QString Nazwa;
    // Retail, wholesale, night and additional, net.
    std::array<Currency, 4> Ceny{};
};

// False when the goods has no stored row.
bool WczytajZapisaneDaneTowaru(TQORBazaDanych& baza, int towId, TZapisaneDaneTowaru& dane);
// The ids of every goods of an article, in the order the database returns them.
QList<int> PodajTowaryArtykulu(TQORBazaDanych& baza, int artId);
