#pragma once

#include "framework/QORModyfikatorBase.h"

// A discount for buying a quantity: 0 to 99.99 %.
class TQORRabatIlosciowy : public TQORModyfikatorBase
{
public:
    TQORRabatIlosciowy() : TQORModyfikatorBase(FormaMarza) {}

    Currency PodajMinimum() const override { return {}; }
    Currency PodajMaksimum() const override { return Currency::FromRaw(9999); }
};
