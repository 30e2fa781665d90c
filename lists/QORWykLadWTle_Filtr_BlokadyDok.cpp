/*
 * Offers four fixed choices and turns the chosen one into an exists test on the lock rows. The
 * condition is text appended to a larger statement, which must name the documents D.
 */
#include "lists/QORWykLadWTle_Filtr_BlokadyDok.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_BlokadyDok::TQORWykLadWTle_Filtr_BlokadyDok(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("Ctrl+F6"))
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_BlokadyDok::Klonuj() const
{
    // The clone starts at the neutral value; the current choice is not copied here.
    return new TQORWykLadWTle_Filtr_BlokadyDok(CzyDomyslnieWidoczny());
}

void TQORWykLadWTle_Filtr_BlokadyDok::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("wszystkie dokumenty"));
    DodajPozycje(1, QStringLiteral("dokumenty bez blokady"));
    DodajPozycje(2, QStringLiteral("edycja na wyłączność"));
    DodajPozycje(3, QStringLiteral("całkowita blokada edycji"));
}

bool DodajWarunekBlokadDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    // An edit lock is a Zasob row of table 1073; a non-empty Typ marks exclusive editing, an empty one a
    // complete lock.
    const int wartosc = TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 10003, 0);
    // A list without this filter gives 0, the same as "all documents", so neither adds a
    // condition.
    if (wartosc <= 0)
        return false;
    warunek += wartosc == 1 ? QStringLiteral("and not exists ") : QStringLiteral("and exists ");
    // The bracket stays open for the test on Typ. Value 1 adds no such test, so a lock row of
    // either sort excludes the document.
    warunek += QStringLiteral("(select Id from Zasob where Id = D.DokId and Tabela = 1073");
    if (wartosc == 2)
        warunek += QStringLiteral(" and Typ <> ''");
    else if (wartosc >= 3)
        warunek += QStringLiteral(" and Typ = ''");
    warunek += QStringLiteral(")\r\n");
    return true;
}
