#pragma once

class DfGrPrintBuf;
class TMPrintBand;
class TMPrintColumn;
class TMPrintField;

// The band helpers of the grid print: a template's value column made into one column per description.
void KopiujUstawieniaKolumny(TMPrintColumn& kolumna, const TMPrintColumn& wzor);
// Everything of the template field but its name.
void KopiujUstawieniaPola(TMPrintField& pole, const TMPrintField& wzor);
// Adds the columns and fields of every description to a line band read from the template; the text flag for
// the text line band. A missing mandatory template part raises the framework's error.
void DodajKolumnyWartosci(DfGrPrintBuf& bufor, TMPrintBand& pasmo, bool tekst);
// The framework's alignment (0 left, 1 centre, 2 right) of a grid print alignment (0 left, 1 right, 2
// centre).
int WyrownanieRamy(int wyrownanie);
