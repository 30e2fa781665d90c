#pragma once

#include "framework/QORRabatHurtowy.h"

// The decrease of the percentage way: a negative fraction that the computation takes off the prices. A cut
// of 100 % or more would leave no price, so it is refused in both forms rather than clamped at 99.99 %.
class TQORZmniejszenieCen : public TQORRabatHurtowy
{
public:
    explicit TQORZmniejszenieCen(int formaNarzutu) : TQORRabatHurtowy(formaNarzutu) {}

    Currency PodajMinimum() const override
    {
        return std::max(TQORRabatHurtowy::PodajMinimum(), -Currency::FromRaw(Currency::Skala - 1));
    }
};
