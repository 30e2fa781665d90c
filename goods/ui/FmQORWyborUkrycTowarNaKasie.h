#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QComboBox;
class QLineEdit;

// How the marked goods are to be shown on the tills: the marked count and the locked ones beside it, the
// setting chosen and confirmed. The group action makes the change.
class TFmQORWyborUkrycTowarNaKasie : public TFmQORWDDlgBase
{
public:
    explicit TFmQORWyborUkrycTowarNaKasie(QWidget* owner);

    // True when confirmed; the value is then 0 show, 1 hide, 2 remove, else left as it was.
    static bool WybierzUkrycTowarNaKasie(int& wartosc, int zaznaczone, int zablokowane);

    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLineEdit* MEdTowarow;
    QLineEdit* MEdZBlokada;
    QComboBox* CbUkryc;

private:
    int FLiczbaDoWykonania = 0;
};
