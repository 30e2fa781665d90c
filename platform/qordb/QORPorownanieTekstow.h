#pragma once

#include <QString>

struct sqlite3;
class TQORBazaDanych;

// The order in which lists sort texts, one table for both engines: letter case does not count and the
// Polish letters follow their base letters (A, Ą, B, C, Ć, ...). Find-as-you-type compares letters by the
// same values, so it narrows the rows exactly as the database ordered them.
class TQORPorownanieTekstow
{
public:
    // The collation value of one character: equal values are the same letter.
    static int WartoscZnaku(char32_t znak);
    // Compares two texts by the values of their characters; a text that ends first comes first.
    static int Porownaj(const QString& a, const QString& b);
    // The expression to put after ORDER BY for a text column, so that the engine sorts it in this order:
    // SQLite through the collation registered on each connection, PostgreSQL by the characters mapped
    // onto their values under the byte order.
    static QString WyrazenieSortowania(const TQORBazaDanych& baza, const QString& kolumna);
    // Whether texts equal in this order are all the texts that compare equal without regard to letter case
    // (QString::toCaseFolded): no character of it has other cases than the order's table folds together.
    static bool CzyRownoscBezWielkosciLiter(const QString& tekst);
    // The collation of SQLite, "QORPL".
    static void ZarejestrujWSQLite(sqlite3* baza);
};
