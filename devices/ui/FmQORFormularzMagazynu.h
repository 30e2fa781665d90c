#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class TDmQORMagazyn;

// The edit window of one warehouse: its name and, where wholesale and night prices follow the purchase price
// (parameter 4), which sale prices deliveries into it change. Changes need right 1.
class TFmQORFormularzMagazynu : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzMagazynu(QWidget* owner, TDmQORMagazyn* magazyn);

    TDmQORMagazyn& PodajMagazyn() const;
    void UlozKontrolki();

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Magazyn"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    bool PokazCenySp = false;
    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblCenySp;
    QComboBox* CbCenySp;
};
