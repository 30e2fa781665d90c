#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

// A document line's link to the till receipt or document position it was taken from (line text 11):
// "P" or "D";id;position;text;date;text;text. A "P" text holds the receipt position one lower than its
// number, which the parser adds back.
struct TQORTekstPozycjiParagonu {
    bool ZParagonu = false;
    int Id = -1;
    int Pozycja = -1;
    QString Tekst4;
    TDateTime Data;
    QString Tekst6;
    QString Tekst7;
};

// True when the id and the position are both 0 or more; both are -1 for a text of fewer than seven fields.
bool RozbierzTekstPozycjiParagonu(const QString& tekst, TQORTekstPozycjiParagonu& wynik);
