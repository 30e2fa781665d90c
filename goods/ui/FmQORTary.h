#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <vector>

class TDmQORWDWykazy;
class TMHeader;
class TMTextGrid;

// "Wybór tary": the tare values of one goods item to pick one of.
class TFmQORTary : public TFmQORWDDlgBase
{
public:
    explicit TFmQORTary(QWidget* owner);

    // The values of the ";"-separated list, words that are no number skipped; gives their number.
    int WczytajTary(const QString& tekst);

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    double Tara = 0;
    std::vector<double> DSTary;

    TMHeader* HdTary;
    TMTextGrid* GrTary;
};

// The tare to subtract from a quantity of the goods item: 0 when the choice is off or the list is empty,
// the only value without a window, else the one picked; false when the user cancelled (tara untouched).
bool WybierzTare(TDmQORWDWykazy* wykazy, int towId, double& tara);
