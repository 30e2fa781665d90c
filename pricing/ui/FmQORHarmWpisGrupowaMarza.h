#pragma once

#include "pricing/ui/FmQORHarmWpisGrupoweCeny.h"

// The planned sale prices of the chosen goods of an entry, by margin on the purchase price, by discount or
// mark-up on the current prices, by a percentage either way, or as equal prices.
class TFmQORHarmWpisGrupowaMarza : public TFmQORHarmWpisGrupoweCeny
{
public:
    TFmQORHarmWpisGrupowaMarza(QWidget* owner, TDmQORHarmWpis* wpisZakupu, const TMacSetOfIntegers& towary,
                               TDmQORHarmWpis& wpis);
};

// True when the dialog closed with OK and the entry's lines changed; false at once for an empty set. A
// purchase entry never saved counts as none.
bool UstalCenySprzedazyHarmonogramu(TDmQORHarmWpis& wpis, const TMacSetOfIntegers& towary,
                                    TDmQORHarmWpis* wpisZakupu);
