#pragma once

#include <QString>
#include <QStringList>

// The standard field catalogue of the two record kinds. A field code is at
// once the caption's index here, the worker's slot of the field and the
// column of the own file (code c is the (c+1)-th TAB-separated field).
class TKatalogPol
{
public:
    static constexpr int RodzajTowary = 0;
    static constexpr int LiczbaPolTowarow = 79;
    static constexpr int LiczbaPolKontrahentow = 115;

    // Field count of a kind (0 goods, any other value contractors); the same
    // number is the code of a column that is read and dropped.
    static int LiczbaPol(int rodzaj);
    // Captions indexed by field code; marked (composite) fields have their
    // caption between asterisks.
    static const QStringList& Nazwy(int rodzaj);
    // Caption of a code; the not-interpreted code gets its own caption, any
    // other code outside the catalogue an empty text.
    static QString NazwaPola(int rodzaj, int kod);
    static bool CzyPoleOznaczone(int rodzaj, int kod);
    // A code as it heads a field-list entry ("%03d").
    static QString KodPola(int kod);

    static QString NazwaPolaNieinterpretowanego();
};

// The explanation of a marked field, lines joined by CR LF; "?" for a code
// without one.
QString PodajWyjasnieniePola(int rodzaj, int kod);
