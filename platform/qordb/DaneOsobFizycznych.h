#pragma once

#include <QString>

class TQORBazaDanych;

// Who sees a contractor's personal data: a firm's (Osoba null or 0) everyone, a natural person's (Osoba 1)
// only a user holding right 268, one whose kind is not determined (Osoba -1) nobody. Where the data do not
// show, the lists and windows that keep this rule show "<osoba fizyczna>" and files carry nothing.
class TDaneOsobFizycznych
{
public:
    static constexpr int Prawo = 268;

    static bool CzyWidzi(const TQORBazaDanych& baza);
    // Whether a contractor of this person kind (Osoba; null reads 0) shows his data to the user.
    static bool CzyPokazac(int osoba, bool widzi) { return osoba == 0 || (osoba > 0 && widzi); }
    // The SQL condition on the contractor row of the alias under which its data show.
    static QString Warunek(const QString& alias, bool widzi);
    static QString Zastepnik() { return QStringLiteral("<osoba fizyczna>"); }
    // A column of the contractor row of the alias: its value where the data show, else the placeholder.
    static QString Kolumna(const QString& alias, const QString& kolumna, bool widzi);
};
