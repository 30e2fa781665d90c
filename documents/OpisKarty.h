#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

// A customer card as a receipt records it (document text 33): number;name;kind;date-time.
struct TOpisKarty {
    QString Numer;
    QString Nazwa;
    int Rodzaj = 0;
    TDateTime Data;
};
// Clears `karta`, then splits the text; false when the number is empty. A kind outside 0..9 reads 0; an
// empty name reads as the number.
bool RozbierzOpisKarty(const QString& tekst, TOpisKarty& karta);
// Empty when the trimmed number is empty.
QString ZbudujOpisKarty(const TOpisKarty& karta);
