#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TQORBazaDanych;

// What the shop table says of a choice of shops: the chosen ids it has, whether the choice holds every shop,
// whether active and inactive shops are among them, and the shop that represents the choice (the first in id
// order unless a later one has a lower positive number).
struct TOpisWybranychSklepow {
    TMacSetOfIntegers Znalezione;
    bool Wszystkie = true;
    bool SaAktywne = false;
    bool SaNieaktywne = false;
    int SklepId = -1;
    QString Nazwa;
    int NrSklepu = 0;
};

TOpisWybranychSklepow OpiszWybraneSklepy(TQORBazaDanych& baza, const TMacSetOfIntegers& wybrane);
