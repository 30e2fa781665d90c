#pragma once

#include <QString>
#include <functional>

class TMacSetOfIntegers;

// The two texts that carry a set of record ids: the clipboard text of a list ("QOR7_Lista", the kind of the
// list, then one id a line) and the id-set text of settings (ids joined by ";"). Negative values are never
// written; the order of ids is the set's order.

// The clipboard text, every line ended by CR LF.
QString ZbiorIdNaTekstListy(const QString& rodzaj, const TMacSetOfIntegers& idy);
// Reads a clipboard text for a list of this kind; false with the reason in `blad` when the text is not one.
// The first line that is not an id ends the reading; the ids before it stay.
bool TekstListyNaZbiorId(const QString& tekst, const QString& rodzaj, TMacSetOfIntegers& idy, QString& blad);

// True when the set holds an id afterwards; fields that are not ids are skipped.
bool TekstNaZbiorId(TMacSetOfIntegers& idy, const QString& tekst);
QString ZbiorIdNaTekst(const TMacSetOfIntegers& idy);
// The names of the ids of an id-set text, joined by ";" in the set's order; empty for a blank text.
QString ZbiorIdNaNazwy(const QString& tekst, const std::function<QString(int id)>& nazwa);
