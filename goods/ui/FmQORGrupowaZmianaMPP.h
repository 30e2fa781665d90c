#pragma once

#include "goods/ui/FmQORGrupowaZmianaBase.h"

class QCheckBox;
class QComboBox;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORGrupowaZmianaMPP;

// The split-payment change's dialog: "nie" or "tak", and whether the goods subject to reverse charge go too.
class TFmQORGrupowaZmianaMPP : public TFmQORGrupowaZmianaBase
{
public:
    TFmQORGrupowaZmianaMPP(QWidget* owner, TQORGrupowaZmianaMPP& zmiana);

    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;

    QLineEdit* MEdTowarowOO;
    QLineEdit* MEdBezBlokadyTowarowOO;
    QComboBox* CbMPP;
    QCheckBox* CbPrzepiszDlaOO;

private:
    TQORGrupowaZmianaMPP& FZmiana;
};
