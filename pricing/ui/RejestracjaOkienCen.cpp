#include "pricing/ui/RejestracjaOkienCen.h"

#include "framework/DmQORElement.h"
#include "goods/ui/OknoOkresuStawekAkcyzowych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "pricing/ui/FmQORTabelaAkcyzowa.h"

#include <memory>

void ZarejestrujOknaCen()
{
    TDmQORElement::ZarejestrujFormularz<TDmQORHarmWpis>(
        [](TDmQORElement& element) -> std::unique_ptr<TOknoEdycjiElementu> {
            return std::make_unique<TFmQORFormularzHarmWpisu>(nullptr,
                                                              static_cast<TDmQORHarmWpis*>(&element));
        });
    TOknoOkresuStawekAkcyzowych::Zarejestruj(
        [](TDmQORWDWykazy* wykazy, TDateTime& odDaty, Currency& stawka, bool minimumUzywane,
           bool procentUzywany, TMCustomDataSet& tabela, Currency& minimum, Currency& procent) {
            return DodajOkresStawekAkcyzowych(wykazy, odDaty, stawka, procent, minimum, tabela,
                                              procentUzywany, minimumUzywane);
        },
        [](TDmQORWDWykazy* wykazy, Currency& stawka, Currency& procent, bool minimumUzywane,
           bool procentUzywany, Currency& minimum, TDateTime odDaty) {
            return EdytujOkresStawekAkcyzowych(wykazy, stawka, procent, odDaty, minimum, procentUzywany,
                                               minimumUzywane);
        });
}
