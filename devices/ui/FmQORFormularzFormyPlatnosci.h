#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TDmQORFormaPlatnosciKASIX;

// The edit window of one payment form of the till: name, type and the change and authorisation flags. The
// position and the active flag belong to the list's moves and to deleting. Changes need right 1.
class TFmQORFormularzFormyPlatnosci : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzFormyPlatnosci(QWidget* owner, TDmQORFormaPlatnosciKASIX* forma);

    TDmQORFormaPlatnosciKASIX& PodajFormePlatnosci() const;

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("FormaPlatnosciKASIX"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    QLabel* LblNazwa;
    QLabel* LblTyp;
    QLineEdit* EdNazwa;
    QComboBox* CbTyp;
    QCheckBox* CbReszta;
    QCheckBox* CbAutoryzacja;
};
