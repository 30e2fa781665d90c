#pragma once

#include "goods/ui/UslugiKartyTowaru.h"

// The goods card's helper windows that the dialogs hold: the delivery history, the picture and the code
// entry. The price-change schedule entries stay with what the price windows installed.
class TOknaPomocniczeTowaruDialogow : public TOknaPomocniczeTowaru
{
public:
    void PokazHistorieDostaw(TDmQORTowar& towar, bool szybki) override;
    bool PokazZdjecie(TDmQORWDWykazy* wykazy, int rodzaj, QString& plik, bool wybor) override;
    bool WprowadzKodTowaru(QString& kod) override;
};
