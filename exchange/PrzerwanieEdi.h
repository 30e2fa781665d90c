#pragma once

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"

// The silent end of an EDI operation: the user stopped it or the converter refused.
[[noreturn]] inline void PrzerwijEdi()
{
    throw EQORPrzerwanie();
}

inline void SprawdzPrzerwanieEdi(TPostep* postep)
{
    if (postep != nullptr && postep->CzyPrzerwac())
        PrzerwijEdi();
}
