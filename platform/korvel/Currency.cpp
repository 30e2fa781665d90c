/*
 * Does exact arithmetic on amounts stored as a 64-bit count of ten-thousandths. Products and
 * quotients are formed in a wider integer, rounded once by divRound and brought back through
 * narrowChecked, which throws when the result does not fit. Parsing reports bad or too large text
 * as an empty optional instead. Text output goes through Cyfry, which rounds first and then writes
 * digits into a buffer.
 */
#include "platform/korvel/Currency.h"

#include "platform/korvel/SzerokieLiczby.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

using Wide = SzerokieLiczby::Szeroka;

int64_t narrowChecked(Wide v)
{
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
        throw std::overflow_error(Currency::PozaZakresem);
    return int64_t(v);
}

// n / d rounded half away from zero.
Wide divRound(Wide n, Wide d)
{
    return SzerokieLiczby::PodzielZaokraglij(n, d);
}

Wide pow10(int n)
{
    return SzerokieLiczby::Potega10(n);
}

} // namespace

Currency Currency::FromInt(int64_t value)
{
    return FromRaw(narrowChecked(Wide(value) * Skala));
}

bool Currency::CzyWZakresie(double value)
{
    if (!std::isfinite(value))
        return false;
    const long double scaled = std::roundl(static_cast<long double>(value) * Skala);
    return scaled <= static_cast<long double>(std::numeric_limits<int64_t>::max()) &&
           scaled >= static_cast<long double>(std::numeric_limits<int64_t>::min());
}

Currency Currency::FromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::overflow_error("Wartość nie jest liczbą skończoną");
    if (!CzyWZakresie(value))
        throw std::overflow_error(PozaZakresem);
    // Round through decimal text so that 0.1 stays 0.1 and 2.675 (stored as
    // 2.67499999...) still rounds the way the user typed it.
    // Most stored amounts are within a hair of a whole number of ten-thousandths;
    // their decimal text (six places) rounds to that number, so the text is
    // needed only for the rest.
    const double skalowana = value * Skala;
    // 2.675 scales to about 26750 and is taken directly. 1.23455 scales to about 12345.5, so it
    // goes through the text "1.234550" and becomes 12346. Below 1e15 a double still holds each
    // whole number exactly.
    const double najblizsza = std::nearbyint(skalowana);
    if (std::fabs(skalowana - najblizsza) < 1e-3 && std::fabs(najblizsza) < 1e15)
        return FromRaw(int64_t(najblizsza));
    return *FromString(QString::number(value, 'f', 6));
}

std::optional<Currency> Currency::FromString(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool neg = false;
    if (text[0] == u'-' || text[0] == u'+') {
        neg = text[0] == u'-';
        ++i;
    }
    Wide whole = 0;
    Wide frac = 0;
    int fracDigits = 0;
    bool anyDigit = false;
    bool point = false;
    int extraDigit = -1; // first digit beyond the fourth decimal, for rounding
    for (; i < text.size(); ++i) {
        QChar ch = text[i];
        if (ch == u'.' || ch == u',') {
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        int d = ch.unicode() - u'0';
        anyDigit = true;
        if (!point) {
            whole = whole * 10 + d;
            // Checked at each digit, so a very long text is refused before the wide number can
            // overflow.
            if (whole > Wide(std::numeric_limits<int64_t>::max()))
                return std::nullopt;
        } else if (fracDigits < Miejsca) {
            frac = frac * 10 + d;
            ++fracDigits;
        } else if (extraDigit < 0) {
            extraDigit = d;
        }
    }
    // Refuses a lone sign or point, while ".5" and "5." pass.
    if (!anyDigit)
        return std::nullopt;
    // Pads the decimals to four places: "1.5" has frac 5 and one digit, so 10000 + 5 * 1000 =
    // 15000.
    Wide raw = whole * Skala + frac * pow10(Miejsca - fracDigits);
    if (extraDigit >= 5)
        raw += 1;
    // The sign comes after rounding, so -0.00005 becomes -0.0001, away from zero. It also lets
    // -922337203685477.5808, the lowest value, pass, though its positive twin does not fit.
    if (neg)
        raw = -raw;
    if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return FromRaw(int64_t(raw));
}

Currency Currency::Round(int decimals) const
{
    if (decimals >= Miejsca)
        return *this;
    if (decimals < 0)
        decimals = 0;
    // For 2.6750 and two decimals the step is 100: 26750 / 100 rounds to 268, giving 26800, or
    // 2.68.
    Wide step = pow10(Miejsca - decimals);
    return FromRaw(narrowChecked(divRound(FRaw, step) * step));
}

QString Currency::ToString(int decimals) const
{
    TCyfry bufor;
    return Cyfry(bufor, decimals).toString();
}

// The returned view points into the caller's buffer and is valid only as long as that buffer is.
// The longest text has 21 characters.
QStringView Currency::Cyfry(TCyfry& znaki, int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > Miejsca)
        decimals = Miejsca;
    int64_t r = Round(decimals).FRaw;
    // The sign is taken after rounding, so -0.001 with two decimals gives "0.00" without a minus.
    bool neg = r < 0;
    // Negated as unsigned, because the lowest int64 has no positive counterpart.
    uint64_t a = neg ? uint64_t(0) - uint64_t(r) : uint64_t(r);
    // Written from the end: packed goods texts format several amounts per field set.
    int poczatek = int(std::size(znaki));
    if (decimals > 0) {
        uint64_t ulamek = a % Skala;
        // Drops the places that rounding made zero: 6800 with two decimals becomes 68.
        for (int i = decimals; i < Miejsca; ++i)
            ulamek /= 10;
        for (int i = 0; i < decimals; ++i, ulamek /= 10)
            znaki[--poczatek] = char16_t(u'0' + ulamek % 10);
        znaki[--poczatek] = u'.';
    }
    uint64_t calosc = a / Skala;
    // Runs at least once, so 0.5 gets its leading zero.
    do {
        znaki[--poczatek] = char16_t(u'0' + calosc % 10);
        calosc /= 10;
    } while (calosc != 0);
    if (neg)
        znaki[--poczatek] = u'-';
    return QStringView(znaki + poczatek, qsizetype(std::size(znaki)) - poczatek);
}

QString Currency::ToShortString() const
{
    // With all four decimals there is a point to stop at, so 100 loses only its decimals and not
    // its own zeros.
    QString s = ToString(Miejsca);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

Currency Currency::operator+(Currency o) const
{
    return FromRaw(narrowChecked(Wide(FRaw) + o.FRaw));
}

Currency Currency::operator-(Currency o) const
{
    return FromRaw(narrowChecked(Wide(FRaw) - o.FRaw));
}

Currency Currency::operator*(Currency o) const
{
    // Both factors carry the scale, so one is divided out: 1.5 * 2.5 is 15000 * 25000 / 10000 =
    // 37500, or 3.75.
    return FromRaw(narrowChecked(divRound(Wide(FRaw) * o.FRaw, Skala)));
}

Currency Currency::operator/(Currency o) const
{
    // Scaled up first, as the scales of the two operands cancel out.
    return FromRaw(narrowChecked(divRound(Wide(FRaw) * Skala, o.FRaw)));
}

Currency Currency::operator*(int64_t o) const
{
    return FromRaw(narrowChecked(Wide(FRaw) * o));
}

Currency Currency::Div(Currency a, Currency b, int decimals)
{
    // A raw value of Skala is 1.0000, so this is a * 1 / b.
    return MulDiv(a, FromRaw(Skala), b, decimals);
}

Currency Currency::MulDiv(Currency a, Currency b, Currency c)
{
    return FromRaw(narrowChecked(divRound(Wide(a.FRaw) * b.FRaw, c.FRaw)));
}

Currency Currency::MulDiv(Currency a, Currency b, Currency c, int decimals)
{
    Wide step = pow10(Miejsca - std::clamp(decimals, 0, Miejsca));
    // Putting the step in the divisor rounds straight to the last kept place: 1.00 / 8.10 with
    // three decimals is 100000000 / 810000, rounded to 123, then times 10 is 1230, or 0.1230.
    return FromRaw(narrowChecked(divRound(Wide(a.FRaw) * b.FRaw, Wide(c.FRaw) * step) * step));
}
