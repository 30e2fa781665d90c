#pragma once

#include <QString>
#include <QStringList>

class TDmQORWDWykazy;
class TKMQuery;

// The names of payment forms by code: 0..4 built in, from 5 up those of table FormaPlatnosci. Row i holds the
// name of code i; a gap in the codes is an empty name, and the list never ends in an empty name above row 4.
class TQORFormyPlatnosci
{
public:
    explicit TQORFormyPlatnosci(TDmQORWDWykazy* wykazy);

    // Replaces the names above code 4 by those of the table; a failed statement leaves the list as it was.
    void Wczytaj();
    int PodajLiczbe() const { return int(FNazwy.size()); }
    // The stored name, trimmed; a negative index reads as 0, one past the end gives an empty text.
    QString PodajNazwe(int indeks) const;
    // The display name: the short names of the built-in forms ("czek", "karta"), else the stored name.
    QString NazwaFormy(int kod) const;
    // Sets a name above code 4; codes 0..4 stay as they are.
    void UstawNazwe(int indeks, const QString& tekst);
    void Dodaj(const QString& tekst);
    void UsunOstatnia();
    // The display names of every code, after `pierwszy` when it is not blank.
    void WypelnijListe(QStringList& lista, const QString& pierwszy) const;

private:
    TDmQORWDWykazy* FWykazy;
    QStringList FNazwy;
};

// The built-in names and the table's names by code into `lista`, read with the caller's query; gives the
// count. Names are taken as stored, blanks and empty names included.
int WczytajNazwyFormPlatnosci(QStringList& lista, TKMQuery& zapytanie);
