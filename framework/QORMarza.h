#pragma once

#include "framework/QORModyfikatorBase.h"

// The margin between the purchase and the sale price of a goods item, in the
// form the configuration chooses.
class TQORMarza : public TQORModyfikatorBase
{
public:
    explicit TQORMarza(int formaNarzutu) : TQORModyfikatorBase(formaNarzutu) {}

    Currency WyliczCeneSprzedazy(Currency cenaZakupu, int miejsca = Currency::Miejsca) const
    {
        return PodniesCene(cenaZakupu, miejsca);
    }
};
