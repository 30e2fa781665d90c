/*
 * Restricts ordinary documents to the ticked payment forms. Wypelnij loads the forms into Lista
 * once, the ticks live there, and PodajWarunekFormPlatnosciDok turns them into an SQL fragment on
 * FormaPlat.
 */
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatnosci.h"

#include "config/FormyPlatnosci.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QStringList>

TQORWykLadWTle_Filtr_DokFormyPlatnosci::TQORWykLadWTle_Filtr_DokFormyPlatnosci(bool domyslnieWidoczny)
    : TQORWykLadWTle_FiltrFormPlatnosci(domyslnieWidoczny)
{
    Lista.Wyczysc();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokFormyPlatnosci::Klonuj() const
{
    auto* f = new TQORWykLadWTle_Filtr_DokFormyPlatnosci(CzyDomyslnieWidoczny());
    f->Lista = Lista;
    f->WybierzWszystkieGdyBrak();
    return f;
}

void TQORWykLadWTle_Filtr_DokFormyPlatnosci::Wypelnij(TDmQORWDWykazy* wykazy)
{
    // A filled list is left as it is, so a repeated call cannot reset the ticks.
    if (Lista.PodajLiczbe() > 0 || wykazy == nullptr)
        return;
    TQORFormyPlatnosci formy(wykazy);
    formy.Wczytaj();
    // The position i in formy serves as the code that is later compared with FormaPlat.
    for (int i = 0; i < formy.PodajLiczbe(); ++i)
        Lista.Dodaj(i, formy.NazwaFormy(i), true);
    WybierzWszystkieGdyBrak();
}

bool PodajWarunekFormPlatnosciDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                  bool dlaSklepow)
{
    const int n = filtry.ZnajdzRodzaj(10110);
    if (n < 0)
        return false;
    auto& f = static_cast<TQORWykLadWTle_Filtr_DokFormyPlatnosci&>(*filtry.Podaj(n));
    f.WybierzWszystkieGdyBrak();
    const TQORListaWartosciDoWyboru& lista = f.PodajListe();
    if (!f.CzyOgraniczaWybor())
        return false;
    TMacSetOfIntegers wybrane;
    lista.PodajWybrane(wybrane);
    QStringList l;
    for (int kod : wybrane.Values())
        l << QString::number(kod);
    // The fragment continues an existing where clause: codes 0 and 2 for shops give "and
    // SD.FormaPlat in (0, 2)". The aliases SD and D must exist in the caller's query.
    warunek += QStringLiteral("and   ") + (dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.")) +
               QStringLiteral("FormaPlat in (") + l.join(QStringLiteral(", ")) + QStringLiteral(")\r\n");
    return true;
}
