#pragma once

#include "platform/korvel/Currency.h"

#include <array>

// The amounts the money columns of the document list are worked out from: one row's details or the totals of
// the summary row.
struct TKwotyDokumentu {
    Currency Netto, Podatek, NettoDet, PodatekDet, NettoMag, PodatekMag, Razem;
    std::array<Currency, 12> Kwoty{};
    Currency Waluty, MinVatMPP, DoZaplaty, Zaplacono, DoZaplatyVat, ZaplaconoVat, PoleZaplacono,
        SumaRozliczen, RabatKwot, DlaMarzySprzedaz, DlaMarzyZakup;
};

// The value of an amount column by its formula, false for a column without one. `przeceny` subtracts the
// detail amounts from the whole ones. The row-only rules (split-payment columns, the type test of 232, the
// limit of 176 and the sign rules) are the caller's.
bool PodajKwoteWzoru(int kolumna, const TKwotyDokumentu& k, bool przeceny, Currency& wartosc);
