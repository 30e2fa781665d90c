/*
 * Registers factories under three dictionary identifiers. Each factory builds its list for the
 * module instance passed to it, so no list is tied to the instance that happened to exist at
 * start.
 */
#include "goods/SlownikiKonfiguracji.h"

#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaMagazynow.h"

#include <functional>

void ZarejestrujSlownikiKonfiguracji()
{
    using TUtworz = std::function<TDmQORListaElementow*(TDmQORWDWykazy&)>;
    // The TUtworz wrapper makes the factory return the base list type, under which the helper is
    // registered.
    TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORListaElementow>(
        pwListaJednostek, TUtworz([](TDmQORWDWykazy& w) { return new TDmQORListaJednostek(nullptr, false, &w); }));
    TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORListaElementow>(
        pwListaAsortymentow,
        TUtworz([](TDmQORWDWykazy& w) { return new TDmQORListaAsortymentow(nullptr, false, &w); }));
    TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORListaElementow>(
        pwListaMagazynow, TUtworz([](TDmQORWDWykazy& w) { return new TDmQORListaMagazynow(nullptr, false, &w); }));
}
