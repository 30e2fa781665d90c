#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;

// Single-row writes of what hangs on a warehouse lot: its links to document lines (RozPrtMag) and its extra
// texts (SzczegPrtMag). None recomputes the lot: whoever changes links calls OdswiezDanePartii afterwards. Each
// opens a transaction only when none is open, so inside a caller's save everything commits with the caller.

// Meaning 1 (the line that created the lot) stores no quantity; a day below 0.1 stores none. A quantity beyond
// what a field holds raises EQORWDError 2006 before anything is written.
void DodajRozliczeniePartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int znaczenie, int dokId, int kolejnosc,
                            Currency ilosc, TDateTime dzien);
// Meanings 0 and 2 are one movement of the line: deleting either deletes both.
void UsunRozliczeniePartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int znaczenie, int dokId, int kolejnosc);
// Stored as the insert stores it: four decimals, EQORWDError 2006 beyond the bounds.
void UstawIloscRozliczeniaPartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int znaczenie, int dokId,
                                 int kolejnosc, Currency ilosc);

void DodajSzczegolPartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int typDanych, const QString& tekst);
void ZmienSzczegolPartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int typDanych, const QString& tekst);
void UsunSzczegolPartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int typDanych);
