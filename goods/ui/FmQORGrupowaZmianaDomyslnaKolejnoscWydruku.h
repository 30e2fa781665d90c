/*
 * Declares a dialog that callers start through one static call, giving the lists and the marked
 * goods, while the change object and the window are created inside.
 */
#pragma once

#include "goods/ui/FmQORGrupowaZmianaBase.h"

class QComboBox;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORGrupowaZmianaDomyslnaKolejnoscWydruku;

// The default print order's dialog: "<nie wybrano>" or 1 to 5, confirmed by the password alone.
class TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku : public TFmQORGrupowaZmianaBase
{
public:
    TFmQORGrupowaZmianaDomyslnaKolejnoscWydruku(QWidget* owner,
                                                TQORGrupowaZmianaDomyslnaKolejnoscWydruku& zmiana);

    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);

    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QComboBox* CbGastroDomyslnaKolejnoscWydruku;

private:
    // The base's Zmiana in its own type, needed to reach Kolejnosc; not owned here.
    TQORGrupowaZmianaDomyslnaKolejnoscWydruku& FZmiana;
};
