#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListy.h"

// Choose-from-list filters whose choices are fixed texts, filled after the value is set.
class TQORWykLadWTle_FiltrWyborZListyStalej : public TQORWykLadWTle_FiltrWyborZListy
{
public:
    using TQORWykLadWTle_FiltrWyborZListy::TQORWykLadWTle_FiltrWyborZListy;

    virtual void WypelnijPozycje() = 0;

protected:
    void PoKonstrukcjiFiltra() override;
};
