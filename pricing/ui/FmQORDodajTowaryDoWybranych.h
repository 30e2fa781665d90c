#pragma once

#include "framework/QORRabatKontrahenta.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TMEditor;

// How goods newly added to a contractor's chosen goods are priced for it: an extra discount, or a fixed
// price equal to one of each goods item's four sale prices. It only asks; the caller applies the answer.
class TFmQORDodajTowaryDoWybranych : public TFmQORWDDlgBase
{
public:
    TFmQORDodajTowaryDoWybranych(QWidget* owner, bool rabaty, bool staleCeny);

    void UstawStanKontrolek() override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TQORRabatKontrahenta Rabat;
    const bool Rabaty;
    const bool StaleCeny;
    // 1 retail, 2 wholesale, 3 night, 4 additional.
    int RodzajCeny = 1;

    QLabel* LblOpis;
    QLabel* LblRabatSkrot;
    QRadioButton* RbRabat;
    TMEditor* MEdRabat;
    QLabel* LblCenaSkrot;
    QRadioButton* RbCena;
    QComboBox* CbCena;
};

// True when accepted: answer 5 with the discount as a fraction, or 1 to 4 for a fixed price of that kind
// with a discount of 0. False at once when neither is offered.
bool PokazDodajTowaryDoWybranych(int& odpowiedz, Currency& rabat, int liczbaTowarow, bool rabaty,
                                 bool staleCeny);
