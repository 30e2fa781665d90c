/*
 * Lets the user keep entries with or without the imposed mark and writes that choice as a SQL
 * condition on the Opcje text. The position numbers are the contract between the two halves:
 * WypelnijPozycje gives them out, and the free function switches on the value it finds under
 * identifier 19012.
 */
#include "lists/QORWykLadWTle_Filtr_HZCNarzucane.h"

TQORWykLadWTle_Filtr_HZCNarzucane::TQORWykLadWTle_Filtr_HZCNarzucane(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("F12"))
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_HZCNarzucane::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_HZCNarzucane(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_HZCNarzucane::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("bez filtrowania"));
    DodajPozycje(1, QStringLiteral("nie"));
    DodajPozycje(2, QStringLiteral("tak"));
}

bool DodajWarunekNarzuconychWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    // The letter n of the options, in either case, marks an imposed entry.
    switch (TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 19012, 0)) {
    case 1:
        warunek += QStringLiteral("and   (Opcje not like '%n%' and Opcje not like '%N%')\r\n");
        return true;
    case 2:
        warunek += QStringLiteral("and   (Opcje like '%n%' or Opcje like '%N%')\r\n");
        return true;
    // Position 0 ends here: the condition stays as it was, and false tells the caller that nothing
    // was added.
    default:
        return false;
    }
}
