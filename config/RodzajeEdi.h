#pragma once

#include <QString>

// The EDI document kinds by number and the codes EDI files carry them under ("PZ" 0, "ZD" 2, "FW_KOR" 21,
// ...). 40, 43 and 44 have no code of their own.

// The code of the kind; empty for a kind without one.
QString SkrotEdi(int rodzaj);
// With `opis` the kind's description, translated where it has a translation, in place of its code.
QString SkrotEdi(int rodzaj, bool opis);
// The kind of a code, blanks and letter case ignored; also "FAKT_DOST" 43 and "FAKT_DOST_CENTR_MW" 44, and
// "WZ", "MW", "ZO" and "KOR_WZ" for the kinds 9, 12, 16 and 18. A text
// that is no code gives 20 (FW) with `znaleziony` false.
int RodzajZeSkrotuEdi(const QString& skrot, bool* znaleziony = nullptr);
// Whether the kind may be chosen as the kind a document is imported as; `wariantQorEDI` for the settings of
// the suite's own EDI format.
bool CzyRodzajEdiDostepny(int rodzaj, bool wariantQorEDI);
// The kind a document of the kind is imported as by default; a kind that may not be chosen gives 0 (PZ).
int DomyslnyRodzajImportuEdi(int rodzaj, bool wariantQorEDI);
// Documents coming from a supplier.
bool CzyRodzajOdDostawcy(int rodzaj);
// The two kinds of the price-change schedule.
bool CzyRodzajHarmonogramu(int rodzaj);
// Kinds whose lines may carry negative quantities.
bool CzyRodzajDopuszczaIlosciUjemne(int rodzaj);
