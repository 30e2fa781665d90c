/*
 * Declares a modal dialog that works on a change object belonging to the caller: Pokaz shows it
 * for an existing change, while the other two static methods pass Pokaz on to the change class.
 */
#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QLineEdit;
class QWidget;
class TDmQORParametr;
class TDmQORWDWykazy;
class TFmQORParametry;
class TMacSetOfIntegers;
class TQORGrupowaZmianaWartosciParametru;

// The parameter value change's dialog: both counts and the parameter panel built for the one parameter.
class TFmQORGrupowaZmianaWartosciParametru : public TFmQORWDDlgBase
{
public:
    TFmQORGrupowaZmianaWartosciParametru(QWidget* owner, TQORGrupowaZmianaWartosciParametru& zmiana);

    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone,
                              TDmQORParametr& parametr);
    static bool Pokaz(TQORGrupowaZmianaWartosciParametru& zmiana);
    static void Zarejestruj();

    int PodajWybranaWartosc() const;
    void UstawWybranaWartosc(int wartosc);

    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLineEdit* MEdTowarow;
    QLineEdit* MEdBezBlokady;
    QLabel* LblNowaWartosc;
    QWidget* PanParametry;
    // Holds no parameter until DostosujKontrolke is first called for it.
    TFmQORParametry* PanelParametru;

private:
    // Not owned; it must outlive the dialog, because the panel's callbacks write the chosen value
    // right into it.
    TQORGrupowaZmianaWartosciParametru& FZmiana;
};
