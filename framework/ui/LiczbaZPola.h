#pragma once

#include "framework/Liczby.h"

#include <QString>
#include <algorithm>
#include <exception>
#include <limits>

// A whole number typed into a field, blanks around ignored; the default when the text is no number.
// It reads as every number field reads (the grouped form "1 234" included); a whole number beyond what
// an int holds is held at plus or minus its largest value, so that the field's own clamp takes it to
// its bound as it takes any other number out of its range, and a caller may add or take one.
inline int LiczbaZPola(const QString& tekst, int domyslna)
{
    constexpr int64_t Najwiecej = std::numeric_limits<int>::max();
    try {
        return int(std::clamp(CzytajLiczbe(tekst, 0).Trunc(), -Najwiecej, Najwiecej));
    } catch (const std::exception&) {
        return domyslna;
    }
}
