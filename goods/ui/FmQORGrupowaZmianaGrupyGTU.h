#pragma once

#include "goods/ui/FmQORGrupowaZmianaBase.h"

class QComboBox;
class QToolButton;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORGrupowaZmianaGrupyGTU;

// The GTU group change's dialog: "brak" or one of the codes.
class TFmQORGrupowaZmianaGrupyGTU : public TFmQORGrupowaZmianaBase
{
public:
    TFmQORGrupowaZmianaGrupyGTU(QWidget* owner, TQORGrupowaZmianaGrupyGTU& zmiana);

    // The goods list's entry: true when the operator confirmed the change.
    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void SbGrupyGTUClick();

    QComboBox* CbGrupaGTU;
    QToolButton* SbGrupyGTU;

private:
    TQORGrupowaZmianaGrupyGTU& FZmiana;
};
