#include "documents/WyborKas.h"

#include "platform/korvel/PunktyRejestracji.h"

namespace WyborKas
{
namespace
{

TWybierzKasy& Wybor()
{
    static TWybierzKasy wybor;
    return wybor;
}

TPodajOpisKasy& Opis()
{
    static TPodajOpisKasy opis;
    return opis;
}

[[maybe_unused]] const bool ZgloszonyWybor =
    PunktyRejestracji::Zglos(QStringLiteral("WyborKas::UstawWybierzKasy"), [] { return bool(Wybor()); });
[[maybe_unused]] const bool ZgloszonyOpis =
    PunktyRejestracji::Zglos(QStringLiteral("WyborKas::UstawPodajOpisKasy"), [] { return bool(Opis()); });

} // namespace

void UstawWybierzKasy(TWybierzKasy wybor)
{
    Wybor() = std::move(wybor);
}

void UstawPodajOpisKasy(TPodajOpisKasy opis)
{
    Opis() = std::move(opis);
}

bool WybierzKasy(TDmQORWDWykazy* wykazy, int cel, TMacSetOfIntegers& wybrane)
{
    return Wybor() ? Wybor()(wykazy, cel, wybrane) : false;
}

QString PodajOpisKasy(TDmQORWDWykazy* wykazy, int kasaId)
{
    return Opis() ? Opis()(wykazy, kasaId) : QString();
}

} // namespace WyborKas
