#pragma once

#include <QString>

// One customer card of a contractor's loyalty account; dates as "RRRRMMDD".
struct TKarta {
    QString KodKarty;
    QString WaznaOd;
    QString WaznaDo;
    QString Uniewazniono;
    QString TypKarty;
    QString Posiadacz;
    QString Opis1;
    QString Opis2;
};
