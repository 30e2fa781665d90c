#pragma once

#include "framework/QORModyfikatorBase.h"

// The wholesale discount off the retail price.
class TQORRabatHurtowy : public TQORModyfikatorBase
{
public:
    explicit TQORRabatHurtowy(int formaNarzutu) : TQORModyfikatorBase(formaNarzutu) {}

    // The wholesale price is the lower one.
    bool WyliczZCen(Currency* wynik, Currency cenaDetaliczna, Currency cenaHurtowa)
    {
        return TQORModyfikatorBase::WyliczZCen(wynik, cenaHurtowa, cenaDetaliczna);
    }
    Currency WyliczCeneHurtowa(Currency cenaDetaliczna, int miejsca = Currency::Miejsca) const
    {
        return ObnizCene(cenaDetaliczna, miejsca);
    }
};
