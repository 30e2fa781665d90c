/*
 * Works out the lowest and highest price allowed around an old price, from a relative share and a
 * fixed amount, and moves a new price to the nearer bound when it falls outside. The yes-or-no
 * check runs the same adjustment on its own copy of the price, so the two cannot disagree.
 */
#include "framework/QORMarginesZmianyCen.h"

#include "framework/Liczby.h"
#include "framework/StawkaVat.h"

#include <algorithm>

void TQORMarginesZmianyCen::UstawKwote(Currency kwota)
{
    // A negative amount becomes 0, so it can never narrow the range.
    KwotaMarginesu = std::max(kwota.Round(2), Currency());
}

// With a share of 0.10 and an amount of 2.00, an old price of 100.00 gives 90.00 - 2.00 = 88.00;
// the upper bound is 112.00.
Currency TQORMarginesZmianyCen::PodajDolnaGranice(Currency staraCena, int miejsca) const
{
    // The amount has two decimals, so rounding before taking it off is the
    // same as rounding after.
    return PomnozPodziel(staraCena, Currency::FromInt(1) - PodajWartosc(), Currency::FromInt(1), miejsca) -
           KwotaMarginesu;
}

Currency TQORMarginesZmianyCen::PodajGornaGranice(Currency staraCena, int miejsca) const
{
    return PomnozPodziel(staraCena, Currency::FromInt(1) + PodajWartosc(), Currency::FromInt(1), miejsca) +
           KwotaMarginesu;
}

bool TQORMarginesZmianyCen::DopasujCeneDoMarginesu(Currency& nowaCena, bool sprawdzajDol, Currency staraCena,
                                                   bool sprawdzajGore, int stawkaVat,
                                                   bool naCenachBrutto) const
{
    // Both prices are brought to the same basis, gross or net, with two decimals, before they are
    // compared.
    Currency stara = naCenachBrutto ? ObliczBrutto(stawkaVat, staraCena, 2) : staraCena.Round(2);
    Currency p = naCenachBrutto ? ObliczBrutto(stawkaVat, nowaCena, 2) : nowaCena.Round(2);
    bool przesunieta = false;
    if (sprawdzajDol) {
        Currency dol = PodajDolnaGranice(stara, 2);
        if (PorownajZDokladnoscia(2, p, dol) < 0) {
            p = dol;
            przesunieta = true;
        }
    }
    // Tests the price as the lower check left it, so the upper bound has the last word.
    if (sprawdzajGore) {
        Currency gora = PodajGornaGranice(stara, 2);
        if (PorownajZDokladnoscia(2, p, gora) > 0) {
            p = gora;
            przesunieta = true;
        }
    }
    // A price within the bounds is not written back, so the caller keeps its original decimals.
    if (!przesunieta)
        return false;
    // The bound was found on gross prices, while the caller's price is net, so it is converted
    // back.
    nowaCena = naCenachBrutto ? ObliczNetto(stawkaVat, p) : p;
    return true;
}

bool TQORMarginesZmianyCen::CzyCenaWMarginesie(bool sprawdzajDol, bool sprawdzajGore, Currency staraCena,
                                               Currency nowaCena, int stawkaVat, bool naCenachBrutto) const
{
    return !DopasujCeneDoMarginesu(nowaCena, sprawdzajDol, staraCena, sprawdzajGore, stawkaVat,
                                   naCenachBrutto);
}
