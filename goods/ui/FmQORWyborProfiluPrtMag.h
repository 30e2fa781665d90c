#pragma once

#include "config/QORProfilPrtMag.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <memory>

class QComboBox;
class QLineEdit;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORGrupowaZmianaProfiluPrtMag;

// The lot-handling profile for the marked goods: the profiles' names, the first chosen when it opens.
class TFmQORWyborProfiluPrtMag : public TFmQORWDDlgBase
{
public:
    TFmQORWyborProfiluPrtMag(QWidget* owner, TQORGrupowaZmianaProfiluPrtMag& zmiana);
    ~TFmQORWyborProfiluPrtMag() override;

    // The goods list's entry; the first marked goods item is not used. True when the dialog closed with OK
    // and the change ran to its end.
    static bool Wykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone, int pierwszyTowar = -1);

    TListaProfiliPrtMag& PodajProfile();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLineEdit* MEdTowarow;
    QComboBox* CbProfil;

private:
    TQORGrupowaZmianaProfiluPrtMag& FZmiana;
    std::unique_ptr<TListaProfiliPrtMag> FProfile;
};
