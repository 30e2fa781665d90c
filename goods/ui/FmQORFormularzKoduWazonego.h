#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

#include "framework/DmQORWDBase.h"

class QComboBox;
class QLineEdit;
class QSlider;
class TDmQORKodWazony;
class TDmQORListaJednostek;

// The edit window of one weighed-code format: prefix, constant part and subgroup, extra check digit, what the
// variable part holds and with what precision, and the goods' unit; the template shows the resulting layout.
class TFmQORFormularzKoduWazonego : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzKoduWazonego(QWidget* owner, TDmQORKodWazony* kod);
    ~TFmQORFormularzKoduWazonego() override;

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("KodWazony"); }
    void DostosujFormularz() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLineEdit* EdNazwa;
    QLineEdit* EdPrefix;
    QSlider* TbCzescStala = nullptr;
    QComboBox* CbGrupa;
    QComboBox* CbDodatkowaKontrola;
    QComboBox* CbWartoscWKodzie;
    QComboBox* CbPrecyzja;
    QLineEdit* MEdFormat;
    QComboBox* CbJednostka;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PokazGrupy();

    TDmQORKodWazony* FKod;
    TDmQORWDBase::TModul<TDmQORListaJednostek> FJednostki;
};
