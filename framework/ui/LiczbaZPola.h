#pragma once

#include "framework/Liczby.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

// A whole number typed into a field, read as every number field reads it: blanks around ignored, the
// grouped form "1 234" taken. None for a text that is no whole number: letters, a fraction ("12,5"). A
// number too long for any field reads as plus or minus 1e14, beyond every field's bound.
inline std::optional<int64_t> CalkowitaZTekstu(const QString& tekst)
{
    try {
        const Currency v = CzytajLiczbe(tekst, Currency::Miejsca);
        if (v.Raw() % Currency::Skala != 0)
            return std::nullopt;
        return v.Trunc();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The whole number typed into a field, none where it is no whole number or one no int holds.
inline std::optional<int> CalkowitaZPola(const QString& tekst)
{
    const std::optional<int64_t> v = CalkowitaZTekstu(tekst);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*v);
}

// The whole number typed into a field; the default when the text is no whole number. One beyond what an
// int holds is held at plus or minus its largest value, so that the field's own clamp takes it to its
// bound as it takes any other number out of its range, and a caller may add or take one.
inline int LiczbaZPola(const QString& tekst, int domyslna)
{
    constexpr int64_t Najwiecej = std::numeric_limits<int>::max();
    const std::optional<int64_t> v = CalkowitaZTekstu(tekst);
    return v ? int(std::clamp(*v, -Najwiecej, Najwiecej)) : domyslna;
}

// The length a field of whole numbers from `od` to `doo` needs for each of them in the grouped form a
// clerk types ("9 999", "-1").
inline int DlugoscPolaLiczby(int64_t od, int64_t doo)
{
    const auto dlugosc = [](int64_t x) {
        return int(FormatujLiczbeGrupujac(true, 0, Currency::FromInt(x)).size());
    };
    return std::max(dlugosc(od), dlugosc(doo));
}
