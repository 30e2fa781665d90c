#pragma once

#include "goods/ui/UslugiKartyTowaru.h"

// The goods card's save with the recipe templates: the automatic recipe template that produces the goods,
// and its name following the goods' new name. The sets and labels stay with what their folders installed.
class TZapisKartyZWzorcami : public TZapisKartyTowaru
{
public:
    TWzorzec ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy* wykazy, int towId) override;
    void ZmienNazweWzorca(TDmQORWDWykazy* wykazy, int wzorzecId, const QString& nazwaTowaru) override;
};
