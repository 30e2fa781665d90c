#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <functional>

class TDmQORWDWykazy;
class TMCustomDataSet;

// The dialog of one period of an excise group's rates. The excise group window reaches it only through
// this interface; the pricing windows register the dialog, and without one no period is added or changed.
class TOknoOkresuStawekAkcyzowych
{
public:
    // For a new period: the start day may change and is refused when the table already has it. True on
    // OK, the day and the three values then written back.
    using TDodaj = std::function<bool(TDmQORWDWykazy* wykazy, TDateTime& odDaty, Currency& stawka,
                                      bool minimumUzywane, bool procentUzywany, TMCustomDataSet& tabela,
                                      Currency& minimum, Currency& procent)>;
    // For an existing period: the day is shown and not compared. True on OK, the values written back.
    using TEdytuj =
        std::function<bool(TDmQORWDWykazy* wykazy, Currency& stawka, Currency& procent, bool minimumUzywane,
                           bool procentUzywany, Currency& minimum, TDateTime odDaty)>;

    static void Zarejestruj(TDodaj dodaj, TEdytuj edytuj);

    // False, changing nothing, while no dialog is registered.
    static bool DodajOkresStawekAkcyzowych(TDmQORWDWykazy* wykazy, TDateTime& odDaty, Currency& stawka,
                                           bool minimumUzywane, bool procentUzywany, TMCustomDataSet& tabela,
                                           Currency& minimum, Currency& procent);
    static bool EdytujOkresStawekAkcyzowych(TDmQORWDWykazy* wykazy, Currency& stawka, Currency& procent,
                                            bool minimumUzywane, bool procentUzywany, Currency& minimum,
                                            TDateTime odDaty);
};
