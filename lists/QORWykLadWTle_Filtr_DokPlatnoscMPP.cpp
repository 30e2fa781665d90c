/*
 * Fills a fixed list with four choices about split payment, from -1 for all documents to 2 for
 * those that must be paid that way; it only offers the values and builds no condition from them.
 */
#include "lists/QORWykLadWTle_Filtr_DokPlatnoscMPP.h"

TQORWykLadWTle_Filtr_DokPlatnoscMPP::TQORWykLadWTle_Filtr_DokPlatnoscMPP(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("Ctrl+F7"))
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokPlatnoscMPP::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_DokPlatnoscMPP(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_DokPlatnoscMPP::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(-1, QStringLiteral("<wszystkie dokumenty>"));
    DodajPozycje(0, QStringLiteral("można płacić zwykłą płatnością"));
    DodajPozycje(1, QStringLiteral("można płacić MPP"));
    DodajPozycje(2, QStringLiteral("musi być płacone MPP"));
}
