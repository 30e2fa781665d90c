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

TPrzygotujListeKas& Lista()
{
    static TPrzygotujListeKas lista;
    return lista;
}

[[maybe_unused]] const bool ZgloszonyWybor =
    PunktyRejestracji::Zglos(QStringLiteral("WyborKas::UstawWybierzKasy"), [] { return bool(Wybor()); });
[[maybe_unused]] const bool ZgloszonyOpis =
    PunktyRejestracji::Zglos(QStringLiteral("WyborKas::UstawPodajOpisKasy"), [] { return bool(Opis()); });
[[maybe_unused]] const bool ZgloszonaLista = PunktyRejestracji::Zglos(
    QStringLiteral("WyborKas::UstawPrzygotujListeKas"), [] { return bool(Lista()); });

} // namespace

void UstawWybierzKasy(TWybierzKasy wybor)
{
    Wybor() = std::move(wybor);
}

void UstawPodajOpisKasy(TPodajOpisKasy opis)
{
    Opis() = std::move(opis);
}

void UstawPrzygotujListeKas(TPrzygotujListeKas przygotuj)
{
    Lista() = std::move(przygotuj);
}

bool WybierzKasy(TDmQORWDWykazy* wykazy, int cel, TMacSetOfIntegers& wybrane)
{
    return Wybor() ? Wybor()(wykazy, cel, wybrane) : false;
}

QString PodajOpisKasy(TDmQORWDWykazy* wykazy, int kasaId)
{
    return Opis() ? Opis()(wykazy, kasaId) : QString();
}

bool PrzygotujListeKas(TDmQORWDBase::TModul<TDmQORListaElementow>& lista, TDmQORWDWykazy* wykazy, int rodzaj)
{
    if (!Lista())
        return false;
    Lista()(lista, wykazy, rodzaj);
    return true;
}

} // namespace WyborKas
