/*
 * Offers the price levels of schedule entries as fixed positions and appends the matching SQL
 * condition for the chosen one. The free function reads the choice through identifier 19001 and
 * refers to the entries by the alias HW, which the query that receives the condition has to
 * define.
 */
#include "lists/QORWykLadWTle_Filtr_HZCPoziomCen.h"

TQORWykLadWTle_Filtr_HZCPoziomCen::TQORWykLadWTle_Filtr_HZCPoziomCen(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("F5"))
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_HZCPoziomCen::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_HZCPoziomCen(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_HZCPoziomCen::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("bez filtrowania"));
    DodajPozycje(1, QStringLiteral("zakupu"));
    DodajPozycje(2, QStringLiteral("sprzedaży"));
    DodajPozycje(3, QStringLiteral("powiązane zakupu i sprzedaży"));
}

bool DodajWarunekPoziomuCenWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    switch (TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 19001, 0)) {
    // Position 1 is purchase and takes HarmTyp 2 and 3, position 2 is sale and takes 0 and 1, so
    // the order of the positions does not follow the order of the stored types.
    case 1:
        warunek += QStringLiteral("and   HW.HarmTyp in (2, 3)\r\n");
        return true;
    case 2:
        warunek += QStringLiteral("and   HW.HarmTyp in (0, 1)\r\n");
        return true;
    case 3:
        // A purchase entry and its sale partner share a PolId.
        warunek += QStringLiteral("and   HW.PolId is not null\r\n"
                                  "and   exists (select top 1 HarmId from HarmWpis\r\n"
                                  "              where PolId is not null\r\n"
                                  "              and   PolId = HW.PolId)\r\n");
        return true;
    default:
        return false;
    }
}
