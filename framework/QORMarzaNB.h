#pragma once

#include "framework/QORModyfikatorBase.h"

// The margin of the net sale price over the purchase price, relative to the
// gross sale price; always in the margin form.
class TQORMarzaNB : public TQORModyfikatorBase
{
public:
    TQORMarzaNB() : TQORModyfikatorBase(FormaMarza) {}

    bool WyliczZCen(int stawkaVat, Currency* wynik, Currency cenaZakupu, Currency cenaSprzedazyNetto);
};
