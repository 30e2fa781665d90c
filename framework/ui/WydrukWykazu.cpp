/*
 * Passes print, export and e-mail calls from the lists to functions registered at run time, so
 * this code needs no direct link to the printing module. Registration must come before the first
 * print; each call looks up the current function, so a later registration replaces the earlier
 * one.
 */
#include "framework/ui/WydrukWykazu.h"
#include "framework/ui/PocztaWykazu.h"
#include "framework/ui/PocztaWykazuQor.h"
#include "platform/korvel/PunktyRejestracji.h"

#include "platform/korvel/MException.h"

namespace WydrukWykazu
{

namespace
{
struct TModul {
    TDrukujLubEksportujTabele Drukuj;
    TFlagaEksportuEmail Flaga;
};
TModul& Modul()
{
    // A local static exists from its first use, so registering during another file's static
    // initialisation works too.
    static TModul modul;
    return modul;
}

// The variable exists only for its initialiser, which reports a check that turns true once a print
// function is set.
[[maybe_unused]] const bool ZgloszonyPunktModul = PunktyRejestracji::Zglos(
    QStringLiteral("WydrukWykazu::Zarejestruj"), [] { return bool(Modul().Drukuj); });

TPocztaWykazu::TFabryka& FabrykaPoczty()
{
    static TPocztaWykazu::TFabryka fabryka;
    return fabryka;
}
} // namespace

void Zarejestruj(TDrukujLubEksportujTabele drukuj, TFlagaEksportuEmail flaga)
{
    Modul() = {std::move(drukuj), std::move(flaga)};
}

QString DrukujLubEksportujTabele(TDmQORWDWykazy* wykazy, const QString& tytul, const QString& podtytul,
                                 const TWywolania& wywolania, int ileWierszy, int cel, const QString& klucz)
{
    if (!Modul().Drukuj)
        throw EMException(QStringLiteral("Moduł wydruków nie jest dostępny"));
    return Modul().Drukuj(wykazy, tytul, podtytul, wywolania, ileWierszy, cel, klucz);
}

void UstawEksportEmail(TDmQORWDWykazy* wykazy, bool eksportEmail)
{
    // Without a registered flag function the call does nothing, whereas printing raises.
    if (Modul().Flaga)
        Modul().Flaga(wykazy, eksportEmail);
}

} // namespace WydrukWykazu

void TPocztaWykazu::UstawFabryke(TFabryka fabryka)
{
    WydrukWykazu::FabrykaPoczty() = std::move(fabryka);
}

std::unique_ptr<TPocztaWykazu> TPocztaWykazu::Utworz(TDmQORWDWykazy* wykazy)
{
    // Without a factory of its own the program's e-mail module serves, once its services are installed.
    return WydrukWykazu::FabrykaPoczty() ? WydrukWykazu::FabrykaPoczty()(wykazy) : TPocztaWykazuQor::Utworz(wykazy);
}
