#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QLabel;
class QLineEdit;
class TDmQORBank;

// The edit window of one bank: its name, address and clearing number. Read-only without right 1, and in a
// shop whose head office imposes banks and bank accounts.
class TFmQORFormularzBanku : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzBanku(QWidget* owner, TDmQORBank* bank);

    TDmQORBank& PodajBank() const;
    bool CzyMoznaZapisac() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    QString PodajKluczRejestru() override { return QStringLiteral("Bank"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    QLabel* LblNazwa;
    QLineEdit* EdNazwa;
    QLabel* LblAdres;
    QLineEdit* EdAdres;
    QLabel* LblNrRozliBank;
    QLineEdit* EdNrRozliBank;
    bool NarzuconeZCentrali = false;
};
