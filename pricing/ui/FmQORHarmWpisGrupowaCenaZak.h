#pragma once

#include "pricing/ui/FmQORHarmWpisGrupoweCeny.h"

// The planned purchase price of the chosen goods of an entry, by discount or mark-up on the current
// purchase price, or one equal price; never rounded.
class TFmQORHarmWpisGrupowaCenaZak : public TFmQORHarmWpisGrupoweCeny
{
public:
    TFmQORHarmWpisGrupowaCenaZak(QWidget* owner, const TMacSetOfIntegers& towary, TDmQORHarmWpis& wpis);
};

bool UstalCenyZakupuHarmonogramu(TDmQORHarmWpis& wpis, const TMacSetOfIntegers& towary);
