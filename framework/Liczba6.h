#pragma once

#include "platform/korvel/Currency.h"

#include <compare>
#include <cstdint>

// A value with six decimals (int64 of millionths). With work with lots the line values, the document's
// running sums and the lot settlement keep six decimals until a value is stored, and the four decimals of
// a Currency would round every step too early: an issue of 0.001 from a lot at 12.3456 is worth 0.012346,
// not 0.0123, and its price is 12.346. A field takes the value rounded to four (DoCurrency). Rounding is half
// away from zero; a value beyond the type lies beyond every field and raises EQORWDError 2006.
class TLiczba6
{
public:
    static constexpr int64_t Skala = 1'000'000;
    static constexpr int Miejsca = 6;

    constexpr TLiczba6() = default;
    // Exact: four decimals are six.
    TLiczba6(Currency c);
    static constexpr TLiczba6 FromRaw(int64_t raw)
    {
        TLiczba6 x;
        x.FRaw = raw;
        return x;
    }
    // The nearest value with six decimals.
    static TLiczba6 FromDouble(double wartosc);

    constexpr int64_t Raw() const { return FRaw; }
    double ToDouble() const { return double(FRaw) / Skala; }
    // Rounded to the four decimals of a field.
    Currency DoCurrency() const;
    TLiczba6 Round(int miejsca) const;
    constexpr bool IsZero() const { return FRaw == 0; }
    constexpr TLiczba6 Abs() const { return FromRaw(FRaw < 0 ? -FRaw : FRaw); }

    TLiczba6 operator+(TLiczba6 o) const;
    TLiczba6 operator-(TLiczba6 o) const;
    constexpr TLiczba6 operator-() const { return FromRaw(-FRaw); }
    TLiczba6& operator+=(TLiczba6 o) { return *this = *this + o; }
    TLiczba6& operator-=(TLiczba6 o) { return *this = *this - o; }
    constexpr auto operator<=>(const TLiczba6&) const = default;

    // a * b / c in one step with a wide intermediate, rounded once to `miejsca` (0 to 6) decimals.
    static TLiczba6 MulDiv(TLiczba6 a, TLiczba6 b, TLiczba6 c, int miejsca);
    // a * b rounded once to `miejsca` decimals.
    static TLiczba6 Iloczyn(TLiczba6 a, TLiczba6 b, int miejsca);
    // a / b rounded once to `miejsca` decimals; 0 for b of 0.
    static TLiczba6 Iloraz(TLiczba6 a, TLiczba6 b, int miejsca);

private:
    int64_t FRaw = 0;
};
