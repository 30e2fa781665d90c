/*
 * Builds the refusal message before the exception's base is constructed, choosing the wording by
 * how the number misses its range.
 */
#include "framework/ui/OdmowaLiczbyPola.h"

#include "framework/Liczby.h"

using namespace Qt::StringLiterals;

namespace OdmowaLiczbyPola_detail
{

// A bound as the field shows its numbers to a clerk: "9 999".
QString Granica(int64_t x)
{
    return FormatujLiczbeGrupujac(true, 0, Currency::FromInt(x));
}

QString Tekst(const QString& podpis, int64_t od, int64_t doo, std::optional<int64_t> liczba)
{
    // For 1 to 9999, 12000 names only the upper bound and 0 only the lower; a text with no number
    // gets the whole range.
    if (liczba && *liczba > doo)
        return u"%1 może wynosić najwyżej %2."_s.arg(podpis, Granica(doo));
    if (liczba && *liczba < od)
        return u"%1 może wynosić najmniej %2."_s.arg(podpis, Granica(od));
    return u"%1 musi być liczbą całkowitą od %2 do %3."_s.arg(podpis, Granica(od), Granica(doo));
}

} // namespace OdmowaLiczbyPola_detail

EOdmowaLiczbyPola::EOdmowaLiczbyPola(const QString& podpis, int64_t od, int64_t doo,
                                     std::optional<int64_t> liczba)
    : EMException(OdmowaLiczbyPola_detail::Tekst(podpis, od, doo, liczba))
{
}
