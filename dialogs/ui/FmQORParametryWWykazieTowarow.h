#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QList>

class QComboBox;
class QLabel;
class TDmQORWDWykazy;

// The up to five description parameters whose values the goods list shows as columns; the choice is the
// goods buffer's.
class TFmQORParametryWWykazieTowarow : public TFmQORWDDlgBase
{
public:
    TFmQORParametryWWykazieTowarow(QWidget* owner, TDmQORWDWykazy* wykazy);

    // True when at least one column's parameter changed and was stored.
    static bool Pokaz(TDmQORWDWykazy* wykazy);
    static void Zarejestruj();

    QComboBox* PodajListe(int kolumna) const;
    void WypelnijListy();
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblParam[5];
    QComboBox* CbParam[5];

private:
    TDmQORWDWykazy* Wykazy;
    // Item index of every list to parameter id; item 0 is no parameter.
    QList<int> IdParametrow;
};
