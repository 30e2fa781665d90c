#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

// Texts that tie a document to the receipts it was made from.

// The reference a document line keeps (line text 11) to the receipt line it was taken from: "P" (till
// receipt) or "D" (receipt document), the id, the line number (one less for a till receipt), and four fields;
// empty when the id or the line number is negative.
QString ZbudujDaneParagonu(bool zParagonu, int id, int numerPozycji, const QString& pole4, TDateTime data,
                           const QString& pole6, const QString& pole7);

// A customer card as a receipt records it (document text 33): number;name;kind;date-time.
struct TOpisKarty {
    QString Numer;
    QString Nazwa;
    int Rodzaj = 0;
    TDateTime Data;
};
// Clears `karta`, then splits the text; false when the number is empty. A kind outside 0..9 reads 0.
bool RozbierzOpisKarty(const QString& tekst, TOpisKarty& karta);
// Empty when the trimmed number is empty.
QString ZbudujOpisKarty(const TOpisKarty& karta);
