#pragma once

#include <QString>

class TMField;
class TMPrintField;

// One value a table print-out can show: a field with its caption, value type and alignment.
class TQORDaneKolumnyTabeli
{
public:
    // The name must be a valid field name; an empty caption takes the field name.
    TQORDaneKolumnyTabeli(const QString& nazwaPola, const QString& naglowek, int typ, int wyrownanie,
                          TMField* poleDanych);

    // Same field name as the print-out compares them: letter case and surrounding blanks do not count.
    static bool CzyTaSamaNazwa(const QString& a, const QString& b);

    QString NazwaPola;
    QString Naglowek;
    // Value type code read by the print-out to format the value; 0 plain text.
    int Typ;
    int Wyrownanie;
    // Not owned: the data set field the cells are read through, and the print field built for the value.
    TMField* PoleDanych;
    TMPrintField* PoleWydruku = nullptr;
};
