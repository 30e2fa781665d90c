/*
 * Keeps the one registered label-printing object for the program and reports to the registration
 * points whether it has been set.
 */
#include "pricing/EtykietyHZC.h"

#include "platform/korvel/PunktyRejestracji.h"

using namespace Qt::StringLiterals;

namespace EtykietyHZC_detail
{
std::shared_ptr<TEtykietyHZC>& Etykiety()
{
    // Created on first use, so registration during static initialisation of another unit finds it
    // ready.
    static std::shared_ptr<TEtykietyHZC> etykiety;
    return etykiety;
}

[[maybe_unused]] const bool ZgloszonyPunkt =
    PunktyRejestracji::Zglos(u"UstawEtykietyHZC"_s, [] { return bool(Etykiety()); });
} // namespace EtykietyHZC_detail

void UstawEtykietyHZC(std::shared_ptr<TEtykietyHZC> etykiety)
{
    EtykietyHZC_detail::Etykiety() = std::move(etykiety);
}

TEtykietyHZC* PodajEtykietyHZC()
{
    return EtykietyHZC_detail::Etykiety().get();
}
