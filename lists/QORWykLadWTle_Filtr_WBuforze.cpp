/*
 * Builds a two-way buffer filter on Ctrl+B, with 0 for "nie" and 1 for "oczekujące"; a clone is
 * built from the default visibility alone.
 */
#include "lists/QORWykLadWTle_Filtr_WBuforze.h"

TQORWykLadWTle_Filtr_WBuforze::TQORWykLadWTle_Filtr_WBuforze(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("Ctrl+B"))
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_WBuforze::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_WBuforze(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_WBuforze::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("nie"));
    DodajPozycje(1, QStringLiteral("oczekujące"));
}
