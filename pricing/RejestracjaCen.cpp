#include "pricing/RejestracjaCen.h"

#include "lists/UslugiHarmWpisow.h"
#include "pricing/DmQORHarmWpis.h"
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
}
