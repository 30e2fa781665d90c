#pragma once

#include "framework/QORModyfikatorBase.h"

// The band within which a new price may differ from the old one: a fraction
// of 0 to 100 % (mark-up form) plus a fixed amount.
class TQORMarginesZmianyCen : public TQORModyfikatorBase
{
public:
    TQORMarginesZmianyCen() : TQORModyfikatorBase(FormaNarzut) {}

    Currency PodajMinimum() const override { return {}; }
    Currency PodajMaksimum() const override { return Currency::FromInt(1); }

    // Rounded to the grosz; a negative amount counts as 0.
    void UstawKwote(Currency kwota);
    Currency PodajDolnaGranice(Currency staraCena, int miejsca = Currency::Miejsca) const;
    Currency PodajGornaGranice(Currency staraCena, int miejsca = Currency::Miejsca) const;
    // Moves the new price into the band (on gross prices when asked); true
    // when it moved it, the new price untouched otherwise.
    bool DopasujCeneDoMarginesu(Currency& nowaCena, bool sprawdzajDol, Currency staraCena, bool sprawdzajGore,
                                int stawkaVat, bool naCenachBrutto) const;
    bool CzyCenaWMarginesie(bool sprawdzajDol, bool sprawdzajGore, Currency staraCena, Currency nowaCena,
                            int stawkaVat, bool naCenachBrutto) const;

private:
    Currency KwotaMarginesu;
};
