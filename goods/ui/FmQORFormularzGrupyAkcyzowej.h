#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TDmQORGrupaAkcyzowa;
class TMEditor;

// The edit window of one excise group: code, name, units with their factor, pattern, CN prefixes and the
// dated periods of its rates, each period entered in the period dialog.
class TFmQORFormularzGrupyAkcyzowej : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzGrupyAkcyzowej(QWidget* owner, TDmQORGrupaAkcyzowa* grupa);

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("GrupaAkcyzowa"); }
    void DostosujFormularz() override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void SprawdzPoprawnosc() override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void PMIEdytujClick();
    void PMIDodajClick();
    void PMIUsunClick();

    QLineEdit* EdNazwa;
    QLineEdit* EdKod;
    QLineEdit* EdAkcJM;
    QLineEdit* EdDodJM;
    QLabel* LblIleDodJMWAkcJM1;
    TMEditor* MEdIleDodJMWAkcJM;
    QLabel* LblIleDodJMWAkcJM2;
    QComboBox* CbWzor;
    QComboBox* CbSklad;
    QLineEdit* EdPrefiksyCN;
    QTableWidget* GrTabele;

private:
    void PokazPrzelicznik();
    void PokazTabele();
    bool CzyProcent();
    bool CzyMinimum();
    int BiezacyWiersz();

    TDmQORGrupaAkcyzowa* FGrupa;
};
