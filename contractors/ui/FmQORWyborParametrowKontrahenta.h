#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/MacSetOfIntegers.h"

class QFrame;
class TDmQORKontrahent;
class TFmQORParametryKth;

// "Parametry": the contractor's values of one parameter kind in the parameter panel; on OK they become the
// record's values of the kind, which the record's own save writes.
class TFmQORWyborParametrowKontrahenta : public TFmQORWDDlgBase
{
public:
    TFmQORWyborParametrowKontrahenta(QWidget* owner, int grupa, TDmQORKontrahent& kontrahent);

    // True when closed with OK; the record keeps its values on any other close.
    static bool WybierzParametry(TDmQORKontrahent& kontrahent, int grupa, bool edycja);

    void PodajWartosci(TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci);
    void ZapiszWartosci(TFmQORParametryKth& panel, TMacSetOfIntegers& wartosci);

    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujWszystkieKontrolki() override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    bool Edycja = true;
    QFrame* PanTop;
    TFmQORParametryKth* Panel;

private:
    TDmQORKontrahent& Kontrahent;
    int Grupa;
    TMacSetOfIntegers Wartosci;
};
