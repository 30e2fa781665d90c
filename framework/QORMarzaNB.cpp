/*
 * Computes a margin as net sale minus purchase over gross sale, then hands the quotient to the
 * base class to bound and store. At 23 % VAT a purchase at 80.00 and a net sale at 100.00 give 20
 * / 123, stored as 0.1626.
 */
#include "framework/QORMarzaNB.h"

#include "framework/Liczby.h"
#include "framework/StawkaVat.h"

#include <algorithm>

bool TQORMarzaNB::WyliczZCen(int stawkaVat, Currency* wynik, Currency cenaZakupu, Currency cenaSprzedazyNetto)
{
    constexpr Currency Grosz = Currency::FromRaw(100);
    bool ok = true;
    // A negative price counts as 0 without being reported.
    Currency zakup = std::max(cenaZakupu.Round(2), Currency());
    Currency sprzedaz = std::max(cenaSprzedazyNetto.Round(2), Currency());
    Currency brutto = ObliczBrutto(stawkaVat, cenaSprzedazyNetto, 2);
    // Keeps the divisor above zero: a gross price under 0.01 is raised to 0.01 and the call
    // answers false.
    if (brutto < Grosz) {
        brutto = Grosz;
        ok = false;
    }
    Currency v = PomnozPodziel(sprzedaz - zakup, Currency::FromInt(1), brutto);
    return UstawWyliczona(wynik, v, ok);
}
