#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TDmQORKthParam;
class TMacSetOfIntegers;
class TPostep;

// "Grupowa zmiana wartości parametru": the value to set on the marked contractors; the change itself runs
// behind the progress window.
class TFmQORGrupowaZmianaKthPar : public TFmQORWDDlgBase
{
public:
    TFmQORGrupowaZmianaKthPar(QWidget* owner, const TMacSetOfIntegers& kontrahenci, TDmQORKthParam& parametr);

    // `parametr` loaded with its values, `kontrahenci` not empty. True when the operator chose "Wykonaj",
    // whatever the run's end, so the caller reloads its list in every case.
    static bool Wykonaj(TDmQORKthParam& parametr, const TMacSetOfIntegers& kontrahenci);

    void PrzygotujOpis();
    void ZmienWartosci(TPostep& postep);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    int WybranaWartosc = -1;

    QLabel* LblPar;
    QLineEdit* EdPar;
    QLabel* LblOpis1;
    QLabel* LblOpis2;
    QComboBox* CbWart;

private:
    TDmQORKthParam& Parametr;
    const TMacSetOfIntegers& Kontrahenci;
};
