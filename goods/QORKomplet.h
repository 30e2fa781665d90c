#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringList>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// A goods set: a named hint for the salesperson of what goes with the goods, stored in chunks of resource
// entries. Goods name their set in the description column that parameter 56 chooses.
class TQORKomplet
{
public:
    explicit TQORKomplet(TDmQORWDWykazy* wykazy);

    void Wyczysc();
    void UstawNazwe(const QString& nazwa);
    const QString& PodajNazwe() const { return FNazwa; }
    const QString& PodajNazweZapisana() const { return FNazwaZapisana; }
    QStringList& Tekst() { return FTekst; }
    const QStringList& Tekst() const { return FTekst; }

    bool CzyNowy() const { return FNazwaZapisana.isEmpty(); }
    TDmQORWDWykazy* PodajWykazy() const { return FWykazy; }
    // Letter case alone is no change of name.
    bool CzyZmienionoNazwe() const;
    bool CzyZmianaNazwy(const QString& tekst) const;
    // Clearing the stored name makes the next save write a copy under the name then given.
    void ZapomnijNazweZapisana() { FNazwaZapisana.clear(); }

    // False when the set is not stored and `dopuscBrak` allows it; otherwise a missing set raises 2001.
    bool Wczytaj(const QString& nazwa, bool dopuscBrak);
    // With `ileTowarow`, goods that named the set follow its new name and their number comes back.
    void Zapisz(int* ileTowarow = nullptr);

private:
    TDmQORWDWykazy* FWykazy;
    QString FNazwaZapisana;
    QString FNazwa;
    QStringList FTekst;
};

// Trimmed and cut to the 40 characters that a set name has, trimmed again.
QString NormalizujNazweKompletu(const QString& nazwa);
bool CzyKompletIstnieje(TDmQORWDWykazy* wykazy, const QString& nazwa);
// Raises 2916 when a set of that name is stored.
void SprawdzNowaNazweKompletu(TDmQORWDWykazy* wykazy, const QString& nazwa);
// With `ileTowarow`, the goods that named the set lose the name and their number comes back.
void UsunKomplet(TDmQORWDWykazy* wykazy, const QString& nazwa, int* ileTowarow = nullptr);
// The goods whose set column holds the name; 0 while sets are not linked to goods.
int PodajTowaryKompletu(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& towary, const QString& nazwa);
void UstawKompletTowarom(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& towary, const QString& nazwa);
// The set window on a stored set, a copy of it (`jakoNowy`) or a new one; true when closed with OK.
bool EdytujKomplet(TDmQORWDWykazy* wykazy, bool jakoNowy, const QString& nazwa);
// The sets list preselected by the name; true and the chosen name when one was chosen.
bool WybierzKomplet(TDmQORWDWykazy* wykazy, QString& nazwa);
bool CzyWolnoEdytowacKomplety(TDmQORWDWykazy* wykazy);
// The column of Towar that holds a goods item's set name, 1 to 4; 0 when sets are not linked to goods.
int NumerOpisuKompletu(TDmQORWDWykazy* wykazy);

// Removes a warehouse's dated resource entries from the day of `data` on; entries whose date cannot be read
// go too.
void UsunWpisyZasobuOdDaty(TDmQORWDWykazy* wykazy, int magId, TDateTime data);
