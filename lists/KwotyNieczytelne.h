#pragma once

#include "platform/korvel/Currency.h"

#include <cmath>
#include <optional>

// An amount another program stored past the amounts' range reads into the document lists' doubles as NaN, so
// that its row and the rest of the list read. A value worked out from a row's amounts depends on such an
// amount when it comes out differently with it standing in as 0 and as a number past every limit the rules
// compare with, either way: that value cannot be shown, and a filter or a check that would decide on it lets
// the row be.
struct TKwotyNieczytelne {
    // The amount, or `zastepcza` for one that could not be read, which `nieczytelne` then tells.
    static Currency Kwota(double w, Currency zastepcza, bool& nieczytelne)
    {
        if (!std::isnan(w))
            return Currency::FromDouble(w);
        nieczytelne = true;
        return zastepcza;
    }
    // What `wylicz(zastepcza)` gives, none when it depends on an amount that could not be read. `nieczytelne`
    // is what the first working out told.
    template <class TWylicz>
    static auto Wylicz(const TWylicz& wylicz, const bool& nieczytelne)
        -> std::optional<decltype(wylicz(Currency()))>
    {
        auto wynik = wylicz(Currency());
        if (!nieczytelne)
            return wynik;
        // Far past the rules' limits, and a sum of some such still an amount.
        const Currency daleko = Currency::FromInt(100'000'000'000);
        if (!(wynik == wylicz(daleko)) || !(wynik == wylicz(-daleko)))
            return std::nullopt;
        return wynik;
    }
};
