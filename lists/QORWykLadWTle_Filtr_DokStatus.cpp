/*
 * Restricts a document list to active or deleted documents through the SQL text it appends. The
 * filter class offers the three choices, and the free function turns the chosen value into a test
 * of the Aktywny column. An active-only list is enforced on both sides: the class imposes 0, and
 * the function skips the filter when its own flag is set.
 */
#include "lists/QORWykLadWTle_Filtr_DokStatus.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_DokStatus::TQORWykLadWTle_Filtr_DokStatus(bool domyslnieWidoczny, bool tylkoAktywne)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("F6")),
      TylkoAktywne(tylkoAktywne)
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokStatus::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_DokStatus(CzyDomyslnieWidoczny(), TylkoAktywne);
}

void TQORWykLadWTle_Filtr_DokStatus::WypelnijPozycje()
{
    WyczyscPozycje();
    DodajPozycje(0, QStringLiteral("aktywne"));
    DodajPozycje(1, QStringLiteral("usunięte"));
    DodajPozycje(2, QStringLiteral("wszystkie"));
}

bool TQORWykLadWTle_Filtr_DokStatus::PodajWartoscNarzucona(int& id) const
{
    // Without the restriction id is left untouched, so a caller must check the result before
    // reading it.
    if (!TylkoAktywne)
        return false;
    id = 0;
    return true;
}

void TQORWykLadWTle_Filtr_DokStatus::UstawTylkoAktywne(bool tylkoAktywne)
{
    // Switching the restriction off keeps the current Wartosc; an earlier choice is not brought
    // back.
    TylkoAktywne = tylkoAktywne;
    if (tylkoAktywne)
        Wartosc = 0;
}

bool DodajWarunekStatusuDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow,
                            bool tylkoAktywne)
{
    const int wartosc =
        tylkoAktywne ? 0 : TQORWykLadWTle_FiltrWyborZListy::PodajWartoscFiltra(filtry, 10001, 0);
    // Value 2 stands for both states and adds nothing. For own documents 0 gives "D.Aktywny <> 0"
    // and 1 gives "D.Aktywny = 0".
    if (wartosc != 0 && wartosc != 1)
        return false;
    warunek += QStringLiteral("and   ") + (dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.")) +
               QStringLiteral("Aktywny ") + (wartosc == 0 ? QStringLiteral("<>") : QStringLiteral("=")) +
               QStringLiteral(" 0\r\n");
    return true;
}
