#pragma once

#include "goods/ui/FmQORGrupowaZmianaBase.h"

#include <array>

class QCheckBox;
class QGroupBox;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORGrupowaZmianaDrukarkiKuchennej;

// The kitchen printer change's dialog: ten boxes, one per printer, that set the whole list.
class TFmQORGrupowaZmianaDrukarkiKuchennej : public TFmQORGrupowaZmianaBase
{
public:
    TFmQORGrupowaZmianaDrukarkiKuchennej(QWidget* owner, TQORGrupowaZmianaDrukarkiKuchennej& zmiana);

    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;

    QGroupBox* GbNumeryDrukarek;
    std::array<QCheckBox*, 10> CbNrDrukarki;

private:
    // The printer a box stands for, read from its caption; 0 when it names none.
    int NumerPola(QWidget* kontrolka) const;

    TQORGrupowaZmianaDrukarkiKuchennej& FZmiana;
};
