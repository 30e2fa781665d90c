/*
 * Holds one shared set of service functions in Biezace, which starts with the empty functions from
 * Domyslne and which Ustaw replaces as a whole.
 */
#include "lists/UslugiHarmWpisow.h"

#include "platform/korvel/PunktyRejestracji.h"

#include <QString>
#include <utility>

TUslugiHarmWpisow TUslugiHarmWpisow::Domyslne()
{
    return {};
}

TUslugiHarmWpisow& TUslugiHarmWpisow::Biezace()
{
    static TUslugiHarmWpisow uslugi = Domyslne();
    return uslugi;
}

void TUslugiHarmWpisow::Ustaw(TUslugiHarmWpisow uslugi)
{
    Biezace() = std::move(uslugi);
}

namespace
{
using U = TUslugiHarmWpisow;

// The value itself is not read; its initialisation is what reports the set and its fields to
// PunktyRejestracji.
[[maybe_unused]] const bool ZgloszoneUslugi = PunktyRejestracji::ZglosPola(
    QStringLiteral("TUslugiHarmWpisow"), &U::Biezace, &U::Domyslne, std::pair{"UtworzWpis", &U::UtworzWpis},
    std::pair{"UsunWpis", &U::UsunWpis}, std::pair{"PrzywrocWpis", &U::PrzywrocWpis});
} // namespace
