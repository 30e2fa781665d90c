#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QComboBox;
class QLabel;
class TDmQOREDI;

// "Wybierz format EDI": the converter the EDI module uses for the export or import about to run.
class TFmQORWyborEDI : public TFmQORWDDlgBase
{
public:
    explicit TFmQORWyborEDI(QWidget* owner);

    // Asks only when the module's setting says so; Cancel ends the caller's operation silently.
    static void PokazFm(TDmQOREDI& edi);

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblTyp;
    QComboBox* CbTyp;
};
