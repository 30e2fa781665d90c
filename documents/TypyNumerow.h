#pragma once

#include <QString>
#include <span>

// The numbering types: a code per kind of number sequence, with its name and default format, and which one a
// document of a type and options takes.

// The name of the code, translated for codes 0..139; empty for a code without one.
QString NazwaTypuNumeru(int typNumeru);
// The format a new counter row of the code gets; empty for a code without one.
QString DomyslnyFormatNumeru(int typNumeru);
// False when the document type is not numbered.
bool TypNumeruDokumentu(int typDok, int opcja1, int opcja2, int opcja3, int opcja5, int formaPlat,
                        int& typNumeru);
// The numbering types in the order the numbering settings list them.
std::span<const int> ListaTypowNumerow();
