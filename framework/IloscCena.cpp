/*
 * Keeps the one registered quantity-and-price window and forwards the question to it.
 */
#include "framework/IloscCena.h"

#include "platform/korvel/PunktyRejestracji.h"

#include <utility>

namespace IloscCena_detail
{

TOknoIlosciICeny& Okno()
{
    static TOknoIlosciICeny okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunktOkno =
    PunktyRejestracji::Zglos(QStringLiteral("UstawOknoIlosciICeny"), [] { return bool(Okno()); });

} // namespace IloscCena_detail

bool PodajIloscICene(TIloscICena& dane)
{
    // An unregistered window is an empty function, which answers false and leaves `dane`
    // untouched.
    const TOknoIlosciICeny& okno = IloscCena_detail::Okno();
    return okno && okno(dane);
}

TOknoIlosciICeny UstawOknoIlosciICeny(TOknoIlosciICeny okno)
{
    // The previous window is returned so that the caller can put it back later.
    return std::exchange(IloscCena_detail::Okno(), std::move(okno));
}
