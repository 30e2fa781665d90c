#include "platform/qordb/QORFiltrowanieLiczb.h"

#include "platform/korvel/Currency.h"
#include "platform/korvel/xfTools.h"


namespace QORFiltrowanieLiczb_detail
{
// What a number column holds (numeric(15,4), ids of 32 bits): a comparison past it keeps all rows or none.
// Its values keep their fifteen digits in the floating value and in the texts the filter writes of it, so a
// value taken shows as typed and is taken again as it shows.
constexpr Currency Granica = Currency::FromRaw(100'000'000'000LL * Currency::Skala - 1);
} // namespace QORFiltrowanieLiczb_detail

double TQORFiltrowanieLiczb::WartoscZTekstu(const QString& tekst)
{
    return TxfTools::FromStringWGranicach(tekst, QORFiltrowanieLiczb_detail::Granica).ToDouble();
}

std::optional<double> TQORFiltrowanieLiczb::SprobujWartoscZTekstu(QStringView tekst)
{
    const std::optional<Currency> liczba = TxfTools::TryFromStringWGranicach(tekst, QORFiltrowanieLiczb_detail::Granica);
    return liczba ? std::optional<double>(liczba->ToDouble()) : std::nullopt;
}
