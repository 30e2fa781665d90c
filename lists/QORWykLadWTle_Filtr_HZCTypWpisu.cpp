/*
 * Offers a fixed choice between both entry types, one-off price changes and temporary ones, and
 * turns the chosen id into a HarmTyp condition for the schedule query.
 */
#include "lists/QORWykLadWTle_Filtr_HZCTypWpisu.h"

TQORWykLadWTle_Filtr_HZCTypWpisu::TQORWykLadWTle_Filtr_HZCTypWpisu(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("F10"))
{
    // Virtual calls made from this body already reach this class's overrides, WypelnijPozycje
    // among them.
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_HZCTypWpisu::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_HZCTypWpisu(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_HZCTypWpisu::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("oba typy"));
    DodajPozycje(1, QStringLiteral("jednorazowe zmiany cen"));
    DodajPozycje(2, QStringLiteral("tymczasowe zmiany cen (promocje)"));
}

bool DodajWarunekTypuWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    // Id 0 and ids other than 1 and 2 leave the text unchanged; 0 is also the fallback passed
    // here.
    switch (TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 19003, 0)) {
    case 1:
        warunek += QStringLiteral("and   HW.HarmTyp in (2, 0, 4)\r\n");
        return true;
    case 2:
        warunek += QStringLiteral("and   HW.HarmTyp in (3, 1, 5)\r\n");
        return true;
    default:
        return false;
    }
}
