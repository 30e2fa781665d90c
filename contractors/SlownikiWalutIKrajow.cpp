/*
 * Registers makers for three helpers of the configuration module, each built on the TDmQORWDWykazy
 * instance that is passed to the maker, and then installs the country look-up in the contractor
 * services. Nothing is created or read here, since the lambdas run only when they are called.
 */
#include "contractors/SlownikiWalutIKrajow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKraj.h"
#include "contractors/DmQORListaKrajow.h"
#include "contractors/QORDaneLogistyczne.h"
#include "contractors/QORDaneWojewodztwa.h"
#include "contractors/UslugiKontrahenta.h"

#include <functional>

void ZarejestrujSlownikiWalutIKrajow()
{
    // Making and reading are separate callbacks: the first constructs the dictionary, the second
    // fills it through Wczytaj.
    TDmQORWDWykazy::ZarejestrujPomocnika<TQORDaneLogistyczne>(
        pwDaneLogistyczne, std::function<TQORDaneLogistyczne*(TDmQORWDWykazy&)>([](TDmQORWDWykazy& w) {
            return new TQORDaneLogistyczne(&w);
        }),
        std::function<void(TQORDaneLogistyczne&, TDmQORWDWykazy&)>(
            [](TQORDaneLogistyczne& d, TDmQORWDWykazy&) { d.Wczytaj(); }));
    TDmQORWDWykazy::ZarejestrujPomocnika<TQORDaneWojewodztwa>(
        pwDaneWojewodztw, std::function<TQORDaneWojewodztwa*(TDmQORWDWykazy&)>([](TDmQORWDWykazy& w) {
            return new TQORDaneWojewodztwa(&w);
        }),
        std::function<void(TQORDaneWojewodztwa&, TDmQORWDWykazy&)>(
            [](TQORDaneWojewodztwa& d, TDmQORWDWykazy&) { d.Wczytaj(); }));
    // Registered under the base type TDmQORListaElementow, so the maker returns the country list
    // as its base; no reading callback is given.
    TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORListaElementow>(
        pwListaKrajow, std::function<TDmQORListaElementow*(TDmQORWDWykazy&)>(
                           [](TDmQORWDWykazy& w) { return new TDmQORListaKrajow(nullptr, false, &w); }));
    TUslugiKontrahenta::UstawZnajdzKrajWgKodu(&ZnajdzKrajWgKodu);
}
