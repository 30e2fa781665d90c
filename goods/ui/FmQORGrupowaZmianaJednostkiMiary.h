/*
 * Declares a dialog that edits a worker it does not own. The worker holds the ticks and values,
 * the controls only mirror them, and the unit list is loaded separately on first use; Pokaz runs
 * one dialog from start to finish.
 */
#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TDmQORListaJednostek;
class TMEditor;
class TQORGrupowaZmianaJednostkiMiary;

// The unit and pack change's dialog: it edits the worker's ticks and values and confirms.
class TFmQORGrupowaZmianaJednostkiMiary : public TFmQORWDDlgBase
{
public:
    TFmQORGrupowaZmianaJednostkiMiary(QWidget* owner, TQORGrupowaZmianaJednostkiMiary& zmiana);
    ~TFmQORGrupowaZmianaJednostkiMiary() override;

    // Shows the dialog for the worker; true when it closed with OK.
    static bool Pokaz(TQORGrupowaZmianaJednostkiMiary* zmiana);
    static void Zarejestruj();

    // Callers share this one list and its current row, so set the position before reading an id or
    // a name.
    TDmQORListaJednostek& PodajListeJednostek();

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLineEdit* MEdIleTowarow;
    QCheckBox* CbZmianaJm;
    QLabel* LblJm;
    QComboBox* CbJm;
    QCheckBox* CbZmianIleWZgrzewce;
    QLabel* LblIleWZgrzewce;
    TMEditor* MEdIleWZgrzewce;
    QCheckBox* CbZmianaIleWCalosci;
    QLabel* LblIleWCalosci;
    TMEditor* MEdIleWCalosci;
    QCheckBox* CbZmianaTerminWaznosci;
    QLabel* LblTerminWaznosci;
    QLineEdit* EdTerminWaznosci;

private:
    // Edits land here directly, with no copy to restore on cancel; the worker must outlive the
    // dialog.
    TQORGrupowaZmianaJednostkiMiary& FZmiana;
    TDmQORWDBase::TModul<TDmQORListaJednostek> FJednostki;
};
