#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

class QComboBox;
class QLineEdit;
class TDmQORJednostka;

// The edit window of one unit of measure: its name and the step in which its goods are sold.
class TFmQORFormularzJednostki : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzJednostki(QWidget* owner, TDmQORJednostka* jednostka);

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Jednostka"); }
    void DostosujFormularz() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;

    void WczytajPoleceniaCentrali();
    TDmQORJednostka* PodajJednostke() const { return FJednostka; }

    QLineEdit* EdNazwa;
    QComboBox* CbPrecyzja;

private:
    TDmQORJednostka* FJednostka;
    bool FNarzuconeJednostki = false;
};
