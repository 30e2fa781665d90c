#pragma once

#include "framework/QORRabatKontrahenta.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TMEditor;
class TQORZmianaDodRabatNaKasach;

// The group change of till discounts: the counts the lock analysis left, then the three settings to change
// with their values. The dialog only fills the change; its entry runs the update.
class TFmQORZmianaDodRabatNaKasach : public TFmQORWDDlgBase
{
public:
    TFmQORZmianaDodRabatNaKasach(QWidget* owner, TQORZmianaDodRabatNaKasach& zmiana);

    // Shows or hides the losses rows and fits the height to the rows shown.
    void UstawWysokosc();
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // The dialog the goods list's group action shows: placement read, counts, modal show, placement written.
    static bool Pokaz(TQORZmianaDodRabatNaKasach& zmiana);
    static void Zarejestruj();

    TQORZmianaDodRabatNaKasach& Zmiana;

    QWidget* PanUbytki;
    QWidget* PanWartUbytkow;
    QLabel* LblZaznaczonoTowarow;
    QLineEdit* MEdTowarow;
    QLabel* LblBezBlokadyRabNaKasach;
    QLineEdit* MEdBezBlokRabatuNaKasach;
    QLabel* Label1;
    QLineEdit* MEdBezBlokRabatuZReki;
    QLabel* Label3;
    QLineEdit* MEdBezBlokUbytkow;
    QCheckBox* CbRabatNaKasach;
    TMEditor* MEdRabatNaKasach;
    QLabel* LblProcRabatNaKasach;
    QCheckBox* CbRabatZReki;
    TMEditor* MEdMinRabatZReki;
    QLabel* LblMin;
    TMEditor* MEdMaxRabatZReki;
    QCheckBox* CbUbytki;
    TMEditor* MEdUbytki;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // The value behind a value editor and the decimals of its display text; null for any other control.
    Currency* Wartosc(QWidget* kontrolka, int* miejsca = nullptr) const;
    QWidget* Wiersz(const char* nazwa);
    TMEditor* Edytor(QWidget* rodzic, const char* nazwa);

    QList<QWidget*> FWiersze;
};
