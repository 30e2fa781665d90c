#include "pricing/ui/RejestracjaOkienCen.h"

#include "framework/DmQORElement.h"
#include "goods/ui/OknoOkresuStawekAkcyzowych.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/RegulyTowarowIAsortymentow.h"
#include "pricing/ui/FmQORFormularzHarmWpisu.h"
#include "pricing/ui/FmQORTabelaAkcyzowa.h"

#include <memory>

namespace RejestracjaOkienCen_detail
{

// The goods card's warnings before goods are deleted or moved to another assortment.
class TRegulyZCen : public TRegulyLojalnosciowe
{
public:
    bool CzyRegulyDlaAsortymentow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& asortymenty,
                                  bool punktowe) override
    {
        return CzyAsortymentyWRegulach(wykazy, asortymenty, punktowe, !punktowe);
    }
    // This program keeps the points itself.
    bool CzyPunktyOnline(TDmQORWDWykazy*) override { return false; }
    QStringList PodajRegulyZTowarem(TDmQORWDWykazy* wykazy, int towId, bool punktowe) override
    {
        return PodajNazwyRegulTowaru(wykazy, towId, punktowe);
    }
};

} // namespace RejestracjaOkienCen_detail

void ZarejestrujOknaCen()
{
    TUslugiKartyTowaru::Biezace().Reguly = std::make_shared<RejestracjaOkienCen_detail::TRegulyZCen>();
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
