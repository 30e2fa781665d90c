#pragma once

#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBuforTowarow.h"

// Holds the goods buffer on one goods item for the reads of a scope, and lets it go on every path.
class TBlokadaTowaru
{
public:
    TBlokadaTowaru(TDmQORWDWykazy* wykazy, int towId)
        : Bufor(wykazy != nullptr ? wykazy->PodajBuforTowarow() : nullptr)
    {
        if (Bufor != nullptr)
            Jest = Bufor->ZablokujNaTowarze(towId);
    }
    ~TBlokadaTowaru()
    {
        if (Bufor != nullptr)
            Bufor->Odblokuj();
    }
    TBlokadaTowaru(const TBlokadaTowaru&) = delete;
    TBlokadaTowaru& operator=(const TBlokadaTowaru&) = delete;
    // Null when the buffer lacks the goods item.
    const TQORBuforTowarow::TTowar* Towar() const { return Jest ? &Bufor->PodajTowar() : nullptr; }

private:
    TQORBuforTowarow* Bufor;
    bool Jest = false;
};
