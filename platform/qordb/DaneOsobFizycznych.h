#pragma once

#include <QString>

class TQORBazaDanych;

// Who sees a contractor's personal data: a firm's (Osoba null or 0) everyone, a natural person's (Osoba 1)
// only a user holding right 268, one whose kind is not determined (Osoba -1) nobody. Where the data do not
// show, the lists and windows show "<osoba fizyczna>" and files carry nothing. Every place that shows a user
// a contractor's name, short name or NIP asks here.
class TDaneOsobFizycznych
{
public:
    static constexpr int Prawo = 268;

    static bool CzyWidzi(const TQORBazaDanych& baza);
    // Whether a contractor of this person kind (Osoba; null reads 0) shows his data to the user.
    static bool CzyPokazac(int osoba, bool widzi) { return osoba == 0 || (osoba > 0 && widzi); }
    static bool CzyPokazac(const TQORBazaDanych& baza, int osoba)
    {
        return CzyPokazac(osoba, CzyWidzi(baza));
    }
    // The contractor's name (or short name, or NIP) as this user may see it: his own, or the placeholder.
    static QString Nazwa(const TQORBazaDanych& baza, int osoba, const QString& nazwa)
    {
        return CzyPokazac(baza, osoba) ? nazwa : Zastepnik();
    }
    // The SQL condition on the contractor row of the alias under which its data show.
    static QString Warunek(const QString& alias, bool widzi);
    static QString Zastepnik() { return QStringLiteral("<osoba fizyczna>"); }
    // A column of the contractor row of the alias: its value where the data show, else the placeholder.
    static QString Kolumna(const QString& alias, const QString& kolumna, bool widzi);
    // A subselect of a column of the contractor whose id the SQL expression gives, masked as Kolumna; null
    // when there is no such contractor.
    static QString KolumnaKontrahenta(const QString& kontrId, const QString& kolumna, bool widzi);
};
