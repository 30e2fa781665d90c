#pragma once

#include "framework/QORModyfikatorBase.h"

// The mark-up of the night price on the day price.
class TQORNarzutNocny : public TQORModyfikatorBase
{
public:
    explicit TQORNarzutNocny(int formaNarzutu) : TQORModyfikatorBase(formaNarzutu) {}

    Currency WyliczCeneNocna(Currency cenaDzienna, int miejsca = Currency::Miejsca) const
    {
        return PodniesCene(cenaDzienna, miejsca);
    }
};
