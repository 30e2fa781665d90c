#pragma once

#include "platform/korvel/MacSet.h"

// Sets through which document lists pass groups of type codes and of text meanings; both hold 1..999.
// Callers walk a set by asking `Zawiera` for every code in order.
template <int Tag> class TQORZbiorKodowDokumentu : public TMacSet
{
public:
    TQORZbiorKodowDokumentu() : TMacSet(1, 999) {}
    explicit TQORZbiorKodowDokumentu(const TMacSet& inny) : TMacSet(1, 999) { CopyValues(inny); }
    TQORZbiorKodowDokumentu& operator=(const TMacSet& inny)
    {
        CopyValues(inny);
        return *this;
    }
    TQORZbiorKodowDokumentu& Dodaj(int kod)
    {
        IncludeValue(kod);
        return *this;
    }
    bool Zawiera(int kod) const { return ContainsValue(kod); }
    TQORZbiorKodowDokumentu& Wyczysc()
    {
        Clear();
        return *this;
    }
};

using TQORTypyDokumentow = TQORZbiorKodowDokumentu<0>;
using TQORZnaczeniaTekstu = TQORZbiorKodowDokumentu<1>;
