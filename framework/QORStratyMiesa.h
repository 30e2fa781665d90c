/*
 * Fixes the margin form and narrows its bounds, so the setters of the base class turn a negative
 * loss into 0.
 */
#pragma once

#include "framework/QORModyfikatorBase.h"

// The loss norm of meat: 0 to 99.99 %.
class TQORStratyMiesa : public TQORModyfikatorBase
{
public:
    TQORStratyMiesa() : TQORModyfikatorBase(FormaMarza) {}

    Currency PodajMinimum() const override { return {}; }
    // Raw 9999 is 0.9999, which leaves 1 - v at 0.0001 and the division in PodniesCene possible.
    Currency PodajMaksimum() const override { return Currency::FromRaw(9999); }
};
