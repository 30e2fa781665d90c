#pragma once

#include <QString>

class TMacSetOfIntegers;

// A set of integers as a comma-separated list, lines of at most `naLinie` items after `wciecie` spaces;
// from item `odIndeksu`, at most `najwiecej` items (0 or less: all).
QString FormatujListeLiczb(const TMacSetOfIntegers& zbior, int wciecie, int naLinie, bool wcinacPierwsza,
                           int odIndeksu = 0, int najwiecej = 0);

// An SQL condition that the column is one of the set: "kolumna = n" for one value, else "kolumna in (...)",
// split into "or"-joined chunks of `wielkoscPorcji` values once the set holds more than `prog` (servers limit
// the length of an in-list).
QString FormatujWarunekListyLiczb(const QString& kolumna, const TMacSetOfIntegers& zbior, int wciecie,
                                  int naLinie, int wielkoscPorcji, int prog);
