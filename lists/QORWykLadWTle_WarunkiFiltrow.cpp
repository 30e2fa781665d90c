/*
 * Turns the filters of one kind into SQL appended to a statement, and words the hint that tells
 * which or how many columns a filter covers. For each filter the caller's dodajWarunek fills a
 * fresh list of condition objects, and DodajWarunkiSQL then writes that list, asking warunekPola
 * for the text around a field.
 */
#include "lists/QORWykLadWTle_WarunkiFiltrow.h"

#include "lists/QORWykLadWTle_Filtr.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/qordb/QORPolaFiltrowane.h"

QString PodpowiedzKolumn(const TQORPolaFiltrowane& pola, const QString& jednej, const QString& wielu)
{
    // No chosen column takes the plural wording too, with the number 0.
    const int ile = pola.GetIleWybranych();
    return ile == 1 ? jednej + pola.SpiszWybraneOpisy()
                    : wielu + QString::number(ile) + QStringLiteral(" kolumnach");
}

bool DodajWarunkiFiltrow(
    const TQORWykLadWTle_ListaFiltrow& filtry, int rodzaj, QString& sql, bool dlaSklepow,
    const TQORWykLadWTle_WarunekPola& warunekPola, int opcje,
    const std::function<void(const TQORWykLadWTle_Filtr&, TQORFiltrKontekstowy::TLista&)>& dodajWarunek)
{
    int pozycja = filtry.ZnajdzRodzaj(rodzaj);
    if (pozycja < 0)
        return false;
    const TQORFiltrKontekstowy::TWarunekPola obramowanie = [&](QString& przed, QString& po,
                                                               const QString& pole) {
        // Both texts are cleared first, so nothing is left from an earlier field when warunekPola
        // is not set.
        przed.clear();
        po.clear();
        if (warunekPola)
            warunekPola(przed, po, pole, dlaSklepow, opcje);
    };
    const int dlugosc = sql.size();
    for (; pozycja >= 0; pozycja = filtry.ZnajdzRodzaj(rodzaj, pozycja + 1)) {
        // Each filter offers the list's columns with its own choice, so its conditions look them up in its
        // own set; the condition objects go with the list even when a statement part raises.
        TQORFiltrKontekstowy::TLista warunki;
        dodajWarunek(*filtry.Podaj(pozycja), warunki);
        if (warunki.empty())
            continue;
        // The field sets of the first condition serve the whole list, so dodajWarunek must build
        // all conditions of one filter on the same sets.
        const TQORFiltrKontekstowy& w = *warunki.front();
        TQORFiltrKontekstowy::DodajWarunkiSQL(warunki, sql, false, w.PolaTekstowe, w.PolaLiczbowe,
                                              obramowanie);
    }
    // A filter can be found and still add no text, so the result compares lengths instead of
    // counting filters.
    return sql.size() > dlugosc;
}
