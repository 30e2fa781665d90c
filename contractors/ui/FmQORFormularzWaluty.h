#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class TDmQORWaluta;
class TMDataGrid;
class TMEditor;
class TMHeader;

// The edit window of one currency: its name, code, abbreviations and flags under right 1; its purchase and
// sales rates, each also as the reverse rate, under right 42; the default spreads; the history of rates in a
// read-only grid. The home currency reads rate 1 and spread 0, and its rates cannot be typed.
class TFmQORFormularzWaluty : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzWaluty(QWidget* owner, TDmQORWaluta* waluta);
    ~TFmQORFormularzWaluty() override;

    TDmQORWaluta& PodajWalute() const;

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool PotwierdzAnulowanie() override;
    void SprawdzPoprawnosc() override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Waluta"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    // The exchange-rate dialog of the purchase or the sales side.
    void PMIKursZakClick();
    void PMIKursSpClick();

    QLineEdit* EdNazwa;
    QLineEdit* EdKod;
    QCheckBox* CbDomyslna;
    QCheckBox* CbDlaZakupu;
    TMEditor* MEdPLNZak;
    QLabel* LblPLNZak;
    QLabel* Lbl1PLNZak;
    TMEditor* MEdEURZak;
    QLabel* LblEURZak;
    QCheckBox* CbImportKursuZakupu;
    TMEditor* MEdSpreadZak;
    QCheckBox* CbDlaSprzedazy;
    QCheckBox* CbReszta;
    QCheckBox* CbUkryjNaKASIX;
    TMEditor* MEdPLN;
    QLabel* LblPLN;
    QLabel* Lbl1PLN;
    TMEditor* MEdEUR;
    QLabel* LblEUR;
    QCheckBox* CbImportKursuSprzedazy;
    TMEditor* MEdSpread;
    QLineEdit* EdSkrot1;
    QLineEdit* EdSkrot100;
    TMHeader* HdCeny;
    TMDataGrid* GrKursy;
    QLineEdit* MEdNrTabeliZak;
    QLineEdit* MEdNrTabeli;

private:
    void EdytujKurs(bool sprzedaz);
    bool Prawo1();
    bool Prawo42();
    // Rates may be typed: right 42 and not the home currency.
    bool CzyKursyEdytowalne();
    void OtworzKursy();
    void PokazNrTabel();

    // The home currency's code, for the rate labels.
    QString KodDomyslnej;
};
