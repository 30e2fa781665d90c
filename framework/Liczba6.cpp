/*
 * Computes on int64 millionths by widening to Szeroka, rounding once and narrowing back through
 * Zwez, which turns overflow into error 2006. Products and quotients both run through MulDiv.
 */
#include "framework/Liczba6.h"

#include "framework/QORWDError.h"
#include "platform/korvel/SzerokieLiczby.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Liczba6_detail
{

using SzerokieLiczby::PodzielZaokraglij;
using SzerokieLiczby::Potega10;
using SzerokieLiczby::Szeroka;

int64_t Zwez(Szeroka v)
{
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
        throw EQORWDError(2006);
    return int64_t(v);
}

// The size of one rounding step in millionths: 2 decimals give 10^4, that is 0.01.
Szeroka Krok(int miejsca)
{
    return Potega10(TLiczba6::Miejsca - std::clamp(miejsca, 0, TLiczba6::Miejsca));
}

constexpr int64_t Mnoznik = TLiczba6::Skala / Currency::Skala;

} // namespace Liczba6_detail

using namespace Liczba6_detail;

TLiczba6::TLiczba6(Currency c) : FRaw(Zwez(Szeroka(c.Raw()) * Mnoznik)) {}

TLiczba6 TLiczba6::FromDouble(double wartosc)
{
    // NaN would pass both range comparisons below, so it has to be stopped here.
    if (!std::isfinite(wartosc))
        throw EQORWDError(2006);
    const long double skalowana = std::roundl(static_cast<long double>(wartosc) * Skala);
    if (skalowana > static_cast<long double>(std::numeric_limits<int64_t>::max()) ||
        skalowana < static_cast<long double>(std::numeric_limits<int64_t>::min()))
        throw EQORWDError(2006);
    return FromRaw(int64_t(skalowana));
}

Currency TLiczba6::DoCurrency() const
{
    // Dividing by 100 always fits int64, so no narrowing check is needed: 12346 becomes 123, that
    // is 0.0123.
    return Currency::FromRaw(int64_t(PodzielZaokraglij(FRaw, Mnoznik)));
}

TLiczba6 TLiczba6::Round(int miejsca) const
{
    const Szeroka krok = Krok(miejsca);
    // Rounding up near the end of the range can leave int64, hence Zwez.
    return FromRaw(Zwez(PodzielZaokraglij(FRaw, krok) * krok));
}

TLiczba6 TLiczba6::operator+(TLiczba6 o) const
{
    return FromRaw(Zwez(Szeroka(FRaw) + o.FRaw));
}

TLiczba6 TLiczba6::operator-(TLiczba6 o) const
{
    return FromRaw(Zwez(Szeroka(FRaw) - o.FRaw));
}

TLiczba6 TLiczba6::MulDiv(TLiczba6 a, TLiczba6 b, TLiczba6 c, int miejsca)
{
    if (c.FRaw == 0)
        throw EQORWDError(2006);
    const Szeroka krok = Krok(miejsca);
    // The scales of a, b and c cancel out to millionths: 0.001 * 12.3456 / 1 is 1000 * 12345600 /
    // 1000000 = 12345.6, rounded to 12346. Putting the step into the divisor keeps it to a single
    // rounding.
    return FromRaw(Zwez(PodzielZaokraglij(Szeroka(a.FRaw) * b.FRaw, Szeroka(c.FRaw) * krok) * krok));
}

TLiczba6 TLiczba6::Iloczyn(TLiczba6 a, TLiczba6 b, int miejsca)
{
    return MulDiv(a, b, FromRaw(Skala), miejsca);
}

TLiczba6 TLiczba6::Iloraz(TLiczba6 a, TLiczba6 b, int miejsca)
{
    return b.IsZero() ? TLiczba6() : MulDiv(a, FromRaw(Skala), b, miejsca);
}
