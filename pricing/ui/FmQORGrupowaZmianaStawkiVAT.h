#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class TQORGrupowaZmianaStawkiVAT;

// The group VAT-rate change: the counts the lock analysis left, the new rate, the optional start rate, how
// purchase and sale prices are recalculated and the date of the VAT-change documents. The dialog only fills
// the change; its entry runs it.
class TFmQORGrupowaZmianaStawkiVAT : public TFmQORWDDlgBase
{
public:
    TFmQORGrupowaZmianaStawkiVAT(QWidget* owner, TQORGrupowaZmianaStawkiVAT& zmiana);

    void WypelnijStawki();
    void UstawStanKontrolek() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    // The OK caption follows the mode, whatever the language file gives the button.
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // The dialog the goods list's group action shows: rates, date, placement, modal show, placement written.
    static bool Pokaz(TQORGrupowaZmianaStawkiVAT& zmiana);
    static void Zarejestruj();

    TQORGrupowaZmianaStawkiVAT& Zmiana;

    QLabel* LblTowarow;
    QLineEdit* MEdTowarow;
    QLabel* LblBezBlokady;
    QLineEdit* MEdBezBlokady;
    QRadioButton* RbStawkaPoczNieWybrana;
    QRadioButton* RbStawkaPoczWybrana;
    QComboBox* CbStawkaPocz;
    QLabel* LblStawka;
    QComboBox* CbStawka;
    QWidget* PanKomunikat1;
    QWidget* PanKomunikat2;
    QWidget* PanOdRazu;
    QLabel* LblCenyZakBrutto;
    QComboBox* CbCenyZakBrutto;
    QLabel* LblCenySpBrutto;
    QComboBox* CbCenySpBrutto;
    QLabel* LblDataDok;
    QDateEdit* DtpDataDok;

private:
    void UstawWysokosc();
};
