/*
 * Adds four more kinds to a copy of the shared map from type to builder, so the crawl and the
 * filter tests look builders up in one table.
 */
#pragma once

#include "documents/DmQORListaKopiiSklepowychDokDowolnychTypow.h"
#include "goods/DmQORWzorzec.h"
#include "tests/app/oknaprogramu/BudowyModulow.h"
#include "users/DmQORListaUzNaSklep.h"
#include "users/DmQORUzNaSklep.h"

#include <map>
#include <typeindex>

namespace BudowyCrawl
{

// The shared builders and those of the kinds only the crawl's seed fills.
inline const std::map<std::type_index, BudowyModulow::TBudowa>& Budowy()
{
    // Filled on the first call and never changed after, so iterators callers hold stay valid.
    static const std::map<std::type_index, BudowyModulow::TBudowa> budowy = [] {
        std::map<std::type_index, BudowyModulow::TBudowa> b = BudowyModulow::Budowy();
        // A kind the shared map already has keeps its shared builder: insert never overwrites.
        b.insert({BudowyModulow::Wykaz<TDmQORListaUzNaSklep>(),
                  BudowyModulow::Wykaz<TDmQORListaKopiiSklepowychDokDowolnychTypow>(),
                  BudowyModulow::Formularz<TDmQORUzNaSklep>(), BudowyModulow::Formularz<TDmQORWzorzec>()});
        return b;
    }();
    return budowy;
}

} // namespace BudowyCrawl
