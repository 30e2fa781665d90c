/*
 * Passes requests to add or edit an excise rate period to whichever dialog functions were
 * registered. Both sit in one static pair that Zarejestruj replaces together.
 */
#include "goods/ui/OknoOkresuStawekAkcyzowych.h"

#include "platform/korvel/PunktyRejestracji.h"

namespace
{

struct TZarejestrowane {
    TOknoOkresuStawekAkcyzowych::TDodaj Dodaj;
    TOknoOkresuStawekAkcyzowych::TEdytuj Edytuj;
};

TZarejestrowane& Zarejestrowane()
{
    // Created on first call, so registration also works from another file's static initialisation,
    // whatever the order.
    static TZarejestrowane okno;
    return okno;
}

// The point counts as filled only when both functions are set; the check reads the pair when
// called, not at start.
[[maybe_unused]] const bool ZgloszonyPunkt =
    PunktyRejestracji::Zglos(QStringLiteral("TOknoOkresuStawekAkcyzowych::Zarejestruj"),
                             [] { return bool(Zarejestrowane().Dodaj) && bool(Zarejestrowane().Edytuj); });

} // namespace

void TOknoOkresuStawekAkcyzowych::Zarejestruj(TDodaj dodaj, TEdytuj edytuj)
{
    Zarejestrowane() = {std::move(dodaj), std::move(edytuj)};
}

bool TOknoOkresuStawekAkcyzowych::DodajOkresStawekAkcyzowych(TDmQORWDWykazy* wykazy, TDateTime& odDaty,
                                                             Currency& stawka, bool minimumUzywane,
                                                             bool procentUzywany, TMCustomDataSet& tabela,
                                                             Currency& minimum, Currency& procent)
{
    const auto& dodaj = Zarejestrowane().Dodaj;
    // An empty function stops the expression before the call, so the reference arguments keep
    // their values and the result is false, as after a cancel.
    return dodaj && dodaj(wykazy, odDaty, stawka, minimumUzywane, procentUzywany, tabela, minimum, procent);
}

bool TOknoOkresuStawekAkcyzowych::EdytujOkresStawekAkcyzowych(TDmQORWDWykazy* wykazy, Currency& stawka,
                                                              Currency& procent, bool minimumUzywane,
                                                              bool procentUzywany, Currency& minimum,
                                                              TDateTime odDaty)
{
    const auto& edytuj = Zarejestrowane().Edytuj;
    return edytuj && edytuj(wykazy, stawka, procent, minimumUzywane, procentUzywany, minimum, odDaty);
}
