/*
 * Maps each module type to a function that makes it, so a walk over the registered window kinds
 * can create a list or a record from its type_index alone. Budowy holds that table; each entry
 * fills one of the two functions in TBudowa and leaves the other empty, so a caller tests the one
 * it needs before calling it. Nazwa turns the same key into readable text for messages and name
 * comparisons. RekordyPrzykladowe stores sample records through Zapisz and uses Lista to find the
 * currency its country refers to. Every module is made on the TDmQORWDWykazy the caller passes in.
 */
#pragma once

// The modules of every kind the program has a window for, made as the program's callers make them, and a
// record of each kind the demo leaves without one: shared by the tests that open every window.

#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORKthParam.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/DmQORListaKthParam.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/DmQORListaWalut.h"
#include "contractors/DmQORTypOsoby.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/ui/RejestryPubliczneOkna.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/DmQORListaZgod.h"
#include "customers/DmQORZgoda.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/DmQORListaKas.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/DmQORListaDokumentowDowolnychTypow.h"
#include "exchange/SterownikEdiStd.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/RodzajeOkien.h"
#include "framework/ui/FmQORKonfiguracjaKolumn.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrup.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORRola.h"

#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace BudowyModulow
{

using TModulListy = TDmQORWDBase::TModul<TDmQORListaElementow>;
using TModulRekordu = TDmQORWDBase::TModul<TDmQORElement>;

// How the test makes a module of a kind the program has a window for, as the program's callers make it.
struct TBudowa {
    // Set for list kinds and empty for record kinds. Calling an empty std::function throws
    // std::bad_function_call, so look before calling.
    std::function<TModulListy(TDmQORWDWykazy&)> Lista;
    // Set for record kinds and empty for list kinds. The module comes back without a record loaded
    // or started; the caller does that with Nowy or Wczytaj.
    std::function<TModulRekordu(TDmQORWDWykazy&)> Rekord;
};

// Makes a list module through whichever constructor T has. The extra arguments are used only in
// the second form; when the first form fits, they are dropped without notice.
template <class T, class... A> TModulListy Lista(TDmQORWDWykazy& wykazy, A... argumenty)
{
    // The choice has to be made at compile time: the branch not taken would not compile for a T
    // lacking that constructor. A plain `if` would need both constructors in every list class.
    if constexpr (std::is_constructible_v<T, QObject*, bool, TDmQORWDWykazy*>)
        return TDmQORWDBase::Utworz<T>(nullptr, false, &wykazy);
    else
        return TDmQORWDBase::Utworz<T>(nullptr, &wykazy, argumenty...);
}

// Table entry for a list that needs no extra arguments. The key is the list's own type, so the
// lookup works with the type_index values the program registers.
template <class T> std::pair<std::type_index, TBudowa> Wykaz()
{
    // The trailing empty braces are the Rekord function, left unset so that a search for an edit
    // window passes this entry by.
    return {typeid(T), {[](TDmQORWDWykazy& w) { return Lista<T>(w); }, {}}};
}

// Table entry for a record module made from the configuration alone, the counterpart of Wykaz.
template <class T> std::pair<std::type_index, TBudowa> Formularz()
{
    // Here Lista is the empty one. The written return type turns the module of T into a module of
    // the common base TDmQORElement inside the lambda.
    return {typeid(T),
            {{}, [](TDmQORWDWykazy& w) -> TModulRekordu { return TDmQORWDBase::Utworz<T>(nullptr, &w); }}};
}

// Gives the one table shared by all callers. It is built on the first call and lives until the
// program ends, so references and iterators into it stay valid.
inline const std::map<std::type_index, TBudowa>& Budowy()
{
    // A newly registered window kind needs an entry here; without one the opening test only prints
    // it as skipped and does not fail. Keys are unique, so a type entered twice keeps a single
    // entry.
    static const std::map<std::type_index, TBudowa> budowy = {
        Wykaz<TDmQORListaArtykulow>(),
        Wykaz<TDmQORListaAsortymentow>(),
        Wykaz<TDmQORListaBankow>(),
        Wykaz<TDmQORListaDokumentow>(),
        Wykaz<TDmQORListaDokumentowDowolnychTypow>(),
        Wykaz<TDmQORListaFormPlatnosciKASIX>(),
        Wykaz<TDmQORListaGrup>(),
        Wykaz<TDmQORListaGrupAkcyzowych>(),
        Wykaz<TDmQORListaHarmWpisow>(),
        Wykaz<TDmQORListaJednostek>(),
        Wykaz<TDmQORListaKategorii>(),
        Wykaz<TDmQORListaKodowWazonych>(),
        Wykaz<TDmQORListaKontBankowych>(),
        Wykaz<TDmQORListaKontBankowychKontr>(),
        Wykaz<TDmQORListaKontLoj>(),
        Wykaz<TDmQORListaKontrahentow>(),
        Wykaz<TDmQORListaKrajow>(),
        Wykaz<TDmQORListaMagazynow>(),
        Wykaz<TDmQORListaParametrow>(),
        Wykaz<TDmQORListaTowarow>(),
        Wykaz<TDmQORListaTypowOsob>(),
        Wykaz<TDmQORListaUzytkownikow>(),
        Wykaz<TDmQORListaWalut>(),
        Wykaz<TDmQORListaZgod>(),
        // The device list of the plain purpose, the shop parameters and the roles of users.
        {typeid(TDmQORListaKas), {[](TDmQORWDWykazy& w) { return Lista<TDmQORListaKas>(w, 0); }, {}}},
        {typeid(TDmQORListaKthParam),
         {[](TDmQORWDWykazy& w) -> TModulListy {
              // Written out because this constructor takes a 0 between the flag and the
              // configuration, an order that neither form in Lista produces.
              return TDmQORWDBase::Utworz<TDmQORListaKthParam>(nullptr, false, 0, &w);
          },
          {}}},
        {typeid(TDmQORListaRol), {[](TDmQORWDWykazy& w) { return Lista<TDmQORListaRol>(w, 0); }, {}}},
        Formularz<TDmQORArtykul>(),
        Formularz<TDmQORAsortyment>(),
        Formularz<TDmQORBank>(),
        Formularz<TDmQORDefinicjaKodu>(),
        Formularz<TDmQORFormaPlatnosciKASIX>(),
        Formularz<TDmQORGrupa>(),
        Formularz<TDmQORGrupaAkcyzowa>(),
        Formularz<TDmQORHarmWpis>(),
        Formularz<TDmQORJednostka>(),
        Formularz<TDmQORKasa>(),
        Formularz<TDmQORKategoria>(),
        Formularz<TDmQORKodWazony>(),
        Formularz<TDmQORKontoBankowe>(),
        Formularz<TDmQORKontoBankoweKontr>(),
        Formularz<TDmQORKontoLoj>(),
        Formularz<TDmQORKraj>(),
        Formularz<TDmQORKthParam>(),
        Formularz<TDmQORMagazyn>(),
        Formularz<TDmQORParametr>(),
        Formularz<TDmQORRola>(),
        Formularz<TDmQORTowar>(),
        Formularz<TDmQORTypOsoby>(),
        Formularz<TDmQORWaluta>(),
        Formularz<TDmQORZgoda>(),
    };
    return budowy;
}

// Gives the class name as written in the source. With the usual Itanium naming, "14TDmQORListaKas"
// becomes "TDmQORListaKas", the form the tests compare with their own sets of names.
inline std::string Nazwa(const std::type_index& rodzaj)
{
    int stan = 0;
    // Given no buffer, __cxa_demangle allocates the result with malloc, so the pointer must be
    // released with free and not with delete.
    std::unique_ptr<char, void (*)(void*)> nazwa(abi::__cxa_demangle(rodzaj.name(), nullptr, nullptr, &stan),
                                                 std::free);
    // When demangling fails, the raw type name is returned, so a message still identifies the
    // kind.
    return stan == 0 && nazwa ? std::string(nazwa.get()) : std::string(rodzaj.name());
}

// Stores one new record of type T. Callers name T explicitly, because it cannot be deduced from a
// lambda passed as a std::function. An exception from any step goes on to the caller, and the
// module is destroyed on return.
template <class T> void Zapisz(TDmQORWDWykazy& wykazy, const std::function<void(T&)>& wypelnij)
{
    auto rekord = TDmQORWDBase::Utworz<T>(nullptr, &wykazy);
    // The order matters: Nowy starts the record, wypelnij then sets its fields, and only what is
    // set by that point is there for Zapisz to store.
    rekord->Nowy();
    wypelnij(*rekord);
    rekord->Zapisz();
}

// The demo stores goods and contractors; a record of each further kind whose list it leaves empty.
inline const std::vector<std::function<void(TDmQORWDWykazy&)>>& RekordyPrzykladowe()
{
    // One function per kind, so a caller can catch a failure in one and still run the rest.
    // Nothing here looks for an existing record: each run tries to add another.
    static const std::vector<std::function<void(TDmQORWDWykazy&)>> dodaj = {
        [](TDmQORWDWykazy& w) {
            // A country refers to a currency, so the id of the first one in the list is taken.
            // This relies on at least one stored currency, and the list must be loaded before a
            // position is set.
            TModulListy waluty = Lista<TDmQORListaWalut>(w);
            waluty->Wczytaj();
            waluty->UstawPozycje(0);
            const int waluta = waluty->PodajId();
            // The id is captured by value, so the country does not depend on the currency list's
            // position.
            Zapisz<TDmQORKraj>(w, [waluta](TDmQORKraj& r) {
                r.UstawWalId(waluta);
                r.UstawKod(QStringLiteral("DE"));
                r.UstawNazwa(QStringLiteral("Niemcy"));
            });
        },
        [](TDmQORWDWykazy& w) {
            Zapisz<TDmQORBank>(w, [](TDmQORBank& r) { r.UstawNazwe(QStringLiteral("Bank Próbny")); });
        },
        [](TDmQORWDWykazy& w) {
            Zapisz<TDmQORKategoria>(w, [](TDmQORKategoria& r) { r.UstawNazwe(QStringLiteral("Napoje")); });
        },
        [](TDmQORWDWykazy& w) {
            Zapisz<TDmQORGrupa>(w, [](TDmQORGrupa& r) { r.UstawNazwe(QStringLiteral("Soki")); });
        },
        [](TDmQORWDWykazy& w) {
            Zapisz<TDmQORArtykul>(w, [](TDmQORArtykul& r) { r.UstawNazwe(QStringLiteral("Sok")); });
        },
        [](TDmQORWDWykazy& w) {
            Zapisz<TDmQORTypOsoby>(w, [](TDmQORTypOsoby& r) { r.UstawNazwa(QStringLiteral("Kierowca")); });
        },
        [](TDmQORWDWykazy& w) {
            Zapisz<TDmQORGrupaAkcyzowa>(w, [](TDmQORGrupaAkcyzowa& r) {
                r.UstawKod(QStringLiteral("W"));
                r.UstawNazwe(QStringLiteral("Wino"));
            });
        },
    };
    return dodaj;
}

} // namespace BudowyModulow
