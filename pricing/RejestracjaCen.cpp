#include "pricing/RejestracjaCen.h"

#include "goods/DmQORListaTowarow.h"
#include "lists/UslugiHarmWpisow.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/RegulyTowarowIAsortymentow.h"
#include "pricing/RekordHarmWpisuCen.h"

#include <memory>

void ZarejestrujUslugiCen()
{
    TUslugiHarmWpisow uslugi = TUslugiHarmWpisow::Biezace();
    uslugi.UtworzWpis = [](TDmQORWDWykazy& wykazy) -> std::unique_ptr<TRekordHarmWpisu> {
        return std::make_unique<TRekordHarmWpisuCen>(wykazy);
    };
    uslugi.UsunWpis = &TDmQORHarmWpis::UsunWpis;
    uslugi.PrzywrocWpis = &TDmQORHarmWpis::PrzywrocWpis;
    TUslugiHarmWpisow::Ustaw(std::move(uslugi));
    TDmQORListaTowarow::UstawRegulyAsortymentow(
        [](TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& asortymenty, bool punkty, bool inne) {
            return CzyAsortymentyWRegulach(&wykazy, asortymenty, punkty, inne);
        });
}
