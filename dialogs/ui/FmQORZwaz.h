#pragma once

#include "exchange/ui/FmQORKodTowaru.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QTimer;

// "Komunikacja z wagą": polls the checkout scale, shows the mass and closes by itself on a finished
// weighing.
class TFmQORZwaz : public TFmQORWDDlgBase
{
public:
    TFmQORZwaz(QWidget* owner, TFmQORKodTowaru::TWaga& waga);

    // True with a mass above 0 and the code the scale sent (possibly empty); the weighing is always ended.
    static bool Zwaz(TFmQORKodTowaru::TWaga& waga, double& masa, QString& kod);
    static void Zarejestruj();

    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    // One poll of the scale.
    void TimerTimer();

    QLabel* LblMasa;
    QLabel* PanMasa;
    QTimer* Timer;

    // How many times the mass panel was filled, for seeing that a change too small to show repaints
    // nothing.
    int PodajLiczbeOdswiezen() const { return FOdswiezenia; }

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    TFmQORKodTowaru::TWaga& Waga;
    bool MasaJest = false;
    double Masa = 0;
    QString Kod;
    bool PierwszePokazanie = true;
    int FOdswiezenia = 0;
};
