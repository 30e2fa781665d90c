/*
 * Offers a fixed three-way choice about price locks and turns the chosen value into a SQL
 * condition on the Opcje text. The filter object only holds the choice; the free function reads it
 * from the list through identifier 19011, so the numbers given in WypelnijPozycje and the cases of
 * the switch must stay in step.
 */
#include "lists/QORWykLadWTle_Filtr_HZCBlokadyCen.h"

TQORWykLadWTle_Filtr_HZCBlokadyCen::TQORWykLadWTle_Filtr_HZCBlokadyCen(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("F11"))
{
    // By now virtual calls reach this class's overrides, which they could not do while the base
    // constructor ran.
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_HZCBlokadyCen::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_HZCBlokadyCen(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_HZCBlokadyCen::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("bez filtrowania"));
    DodajPozycje(1, QStringLiteral("nie zakłada"));
    DodajPozycje(2, QStringLiteral("zakłada"));
}

bool DodajWarunekBlokadCenWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    // The letter b of the options, in either case, marks an entry that sets price locks.
    switch (TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 19011, 0)) {
    case 1:
        warunek += QStringLiteral("and   (Opcje not like '%b%' and Opcje not like '%B%')\r\n");
        return true;
    case 2:
        warunek += QStringLiteral("and   (Opcje like '%b%' or Opcje like '%B%')\r\n");
        return true;
    default:
        return false;
    }
}
