#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLineEdit;
class QToolButton;
class TDmQORGrupa;

// The dialog that keeps the goods filter under a name: a goods group record saved as a copy of the filter,
// replacing a kept filter of the same name (trimmed, letter case aside) when the user agrees.
class TFmQORZapisFiltraTowarow : public TFmQORWDDlgBase
{
public:
    TFmQORZapisFiltraTowarow(QWidget* owner, TDmQORGrupa* grupa);

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;

    void SbWyborClick();

    QLineEdit* EdNazwa;
    QToolButton* SbWybor;

private:
    TDmQORGrupa* FGrupa;
};

// Saves the filter under a name; true when saved, the record then reloaded from the saved group.
bool ZapiszFiltrTowarow(TDmQORGrupa& grupa);
// Loads a kept filter the user chooses; false when none was chosen.
bool OdczytajFiltrTowarow(TDmQORGrupa& grupa);
