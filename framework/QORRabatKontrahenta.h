#pragma once

#include "framework/QORModyfikatorBase.h"

// A contractor's discount, in the margin form. It may be allowed to go
// negative (a surcharge) and may be shown and typed with the opposite sign.
class TQORRabatKontrahenta : public TQORModyfikatorBase
{
public:
    TQORRabatKontrahenta(bool dopuszczalnyUjemny, bool pokazywacUjemnie)
        : TQORModyfikatorBase(FormaMarza), DopuszczalnyUjemny(dopuszczalnyUjemny),
          PokazywacUjemnie(pokazywacUjemnie)
    {
    }

    bool CzyPokazywacUjemnie() const override { return PokazywacUjemnie; }
    Currency PodajMinimum() const override;

    // The price after the discount is the lower one.
    bool WyliczZCen(Currency* wynik, Currency cenaPrzed, Currency cenaPo)
    {
        return TQORModyfikatorBase::WyliczZCen(wynik, cenaPo, cenaPrzed);
    }
    Currency WyliczCenePrzedRabatem(Currency cenaPo, int miejsca = Currency::Miejsca) const
    {
        return PodniesCene(cenaPo, miejsca);
    }
    // The discount applied to (taken off) a net price through its gross price,
    // so that the gross price after it is a whole number of grosze.
    Currency ObnizCeneNetto(int stawkaVat, Currency cenaNetto) const;
    Currency PodniesCeneNetto(int stawkaVat, Currency cenaNetto) const;

private:
    bool DopuszczalnyUjemny;
    bool PokazywacUjemnie;
};
