/*
 * Keeps three callbacks for choosing, describing and listing devices and passes calls on to them,
 * so callers need no link to the code behind them. Each callback has its own slot, written by an
 * Ustaw function and read by the function of the matching name; an empty slot gives a default
 * answer.
 */
#include "documents/WyborKas.h"

#include "platform/korvel/PunktyRejestracji.h"

namespace WyborKas
{
namespace
{

TWybierzKase& Wybor()
{
    // Built on first use, so code running during static start-up finds the slot ready whatever the
    // order of the source files.
    static TWybierzKase wybor;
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

// The constant exists for the call that initialises it; the lambda reads the slot when it is run,
// so a callback set later is seen.
[[maybe_unused]] const bool ZgloszonyWybor =
    PunktyRejestracji::Zglos(QStringLiteral("WyborKas::UstawWybierzKase"), [] { return bool(Wybor()); });
[[maybe_unused]] const bool ZgloszonyOpis =
    PunktyRejestracji::Zglos(QStringLiteral("WyborKas::UstawPodajOpisKasy"), [] { return bool(Opis()); });
[[maybe_unused]] const bool ZgloszonaLista = PunktyRejestracji::Zglos(
    QStringLiteral("WyborKas::UstawPrzygotujListeKas"), [] { return bool(Lista()); });

} // namespace

void UstawWybierzKase(TWybierzKase wybor)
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

bool WybierzKase(TDmQORWDBase::TModul<TDmQORListaElementow>& lista, TDmQORWDWykazy* wykazy, int rodzaj,
                 int& kasaId, bool nieaktywna)
{
    return Wybor() ? Wybor()(lista, wykazy, rodzaj, kasaId, nieaktywna) : false;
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
