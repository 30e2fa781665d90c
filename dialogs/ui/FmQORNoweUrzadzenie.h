#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QRadioButton;

// "Nowe urządzenie...": the kind of a shop device to add, a scale, a price checker, electronic shelf labels
// or a customer counter.
class TFmQORNoweUrzadzenie : public TFmQORWDDlgBase
{
public:
    explicit TFmQORNoweUrzadzenie(QWidget* owner);

    // True with the chosen kind; an unknown kind opens on the scale.
    static bool WybierzRodzajUrzadzenia(int& rodzaj);
    static void Zarejestruj();

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QRadioButton* RbWaga;
    QRadioButton* RbSprawdzarka;
    QRadioButton* RbElektroEtykiety;
    QRadioButton* RbLicznik;

private:
    // The kind of the selected button, in the order scale, checker, labels, counter; 0 for none.
    int Wybrany() const;
};
