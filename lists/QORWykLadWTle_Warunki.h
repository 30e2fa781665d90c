#pragma once

#include <QString>
#include <utility>
#include <vector>

class TMacSetOfIntegers;

// Condition texts that the background lists splice into their index, detail and summary statements. Lines end
// with CR LF; the numbers are the engine's own integers, so nothing from outside reaches the text.

// Pairs with a second key: one pair as "key = k and id = i"; more in parentheses each, joined by " or ", with
// a line break before every fourth pair, the whole in parentheses.
QString WarunekParZeSklepem(const QString& poleKlucza, const QString& poleId,
                            const std::vector<std::pair<int, int>>& pary);
// The same over the pairs of two parallel arrays whose second key is 0 or more.
QString WarunekParZeSklepem(const QString& poleKlucza, const QString& poleId, int ile,
                            const int* drugieKlucze, const int* identyfikatory);
// Ids without a second key: one as "id = i"; more as an in list broken before every sixteenth id.
QString WarunekIdentyfikatorowBezSklepu(const QString& poleId, const std::vector<int>& identyfikatory);
// The same over the ids of two parallel arrays whose second key is negative.
QString WarunekIdentyfikatorowBezSklepu(const QString& poleId, int ile, const int* drugieKlucze,
                                        const int* identyfikatory);
// The same over `ile` parameters named by the prefix and 0 to ile - 1, for ids bound in that order.
QString WarunekParametrowBezSklepu(const QString& poleId, int ile, const QString& prefiks);
// The membership condition of the column in the set: one value as "column = v"; more as in lists of at most
// grupa values, naLinie a line, joined by " or" when the set holds more than prog values.
QString FormatujWarunekIn(const QString& kolumna, const TMacSetOfIntegers& wartosci, int wciecie, int prog,
                          int grupa, int naLinie);
