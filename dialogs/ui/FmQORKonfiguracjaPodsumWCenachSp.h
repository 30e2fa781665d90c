#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MacSetOfIntegers.h"

class TDmQORWDWykazy;
class TMHeader;
class TMTextGrid;

// The document kinds whose editors show totals in sales prices, ticked in a list and stored in parameter 621
// on OK.
class TFmQORKonfiguracjaPodsumWCenachSp : public TFmQORWDDlgBase
{
public:
    TFmQORKonfiguracjaPodsumWCenachSp(QWidget* owner, TDmQORWDWykazy* wykazy);

    // True when closed with OK; the parameter then holds the new choice.
    static bool PokazKonfiguracjePodsumWCenachSp(TDmQORWDWykazy& wykazy);
    static void Zarejestruj();

    void DostosujWszystkieKontrolki() override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    const TMacSetOfIntegers& PodajWybrane() const { return Wybrane; }

    TMHeader* HdTypyDok;
    TMTextGrid* GrTypyDok;

private:
    TDmQORWDWykazy* Wykazy;
    TMacSetOfIntegers Wybrane{10};
    bool PierwszeOdswiezenie = true;
};
