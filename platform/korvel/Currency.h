#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

// Fixed-point number with four decimals (int64 of ten-thousandths): every
// stored amount, price, quantity and rate travels in it, never in a double.
// Rounding is half away from zero; results that do not fit raise
// std::overflow_error, division by zero std::domain_error.
class Currency {
public:
    static constexpr int64_t Skala = 10000;
    static constexpr int Miejsca = 4;
    // The text of the std::overflow_error raised for a value past the range; the Polish errors that catch
    // it quote it to the user.
    static constexpr const char* PozaZakresem = "Liczba poza zakresem kwot";

    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t raw)
    {
        Currency c;
        c.FRaw = raw;
        return c;
    }
    static Currency FromInt(int64_t value);
    // Whether FromInt takes a whole number, FromDouble a number (finite, within the range once rounded),
    // without raising: a read keeps any other as it found it.
    static constexpr bool CzyCalkowitaWZakresie(int64_t value)
    {
        return value >= INT64_MIN / Skala && value <= INT64_MAX / Skala;
    }
    static bool CzyWZakresie(double value);
    // Nearest value with four decimals; NaN and out-of-range raise.
    static Currency FromDouble(double value);
    // Optional sign, digits, one decimal point ('.' or ','), surrounding blanks;
    // more than four decimals round. Nothing else is accepted.
    static std::optional<Currency> FromString(QStringView text);

    constexpr int64_t Raw() const { return FRaw; }
    double ToDouble() const { return double(FRaw) / Skala; }
    // Whole part, truncated towards zero.
    constexpr int64_t Trunc() const { return FRaw / Skala; }
    // Text with a point and exactly `decimals` decimals (0 to 4), rounded.
    QString ToString(int decimals = Miejsca) const;
    // The same text written into the caller's buffer, for a caller that adds it to a text of its own.
    using TCyfry = char16_t[32];
    QStringView Cyfry(TCyfry& bufor, int decimals = Miejsca) const;
    // Text with a point, trailing zeros of the decimals dropped.
    QString ToShortString() const;

    Currency Round(int decimals) const;
    constexpr bool IsZero() const { return FRaw == 0; }
    constexpr Currency Abs() const { return FromRaw(FRaw < 0 ? -FRaw : FRaw); }

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    constexpr Currency operator-() const { return FromRaw(-FRaw); }
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    Currency operator*(int64_t o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency& operator*=(Currency o) { return *this = *this * o; }
    Currency& operator/=(Currency o) { return *this = *this / o; }

    constexpr auto operator<=>(const Currency&) const = default;

    // a / b rounded once to `decimals` (0 to 4) places: rounding the
    // four-decimal quotient again would round twice, upwards for a quotient
    // just under a half of the last kept place (1.00 / 8.10 gives 0.124).
    static Currency Div(Currency a, Currency b, int decimals);
    // a * b / c in one step with a wide intermediate, rounded once.
    static Currency MulDiv(Currency a, Currency b, Currency c);
    // The same rounded once to `decimals` (0 to 4) places: rounding the
    // four-decimal result again would round twice and can lose a cent.
    static Currency MulDiv(Currency a, Currency b, Currency c, int decimals);

private:
    int64_t FRaw = 0;
};
