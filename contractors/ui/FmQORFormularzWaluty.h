#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QPoint>
#include <QString>

class QAction;
class QCheckBox;
class QMenu;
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
    // Selects the history row and offers the two rate items at the screen point.
    void PokazMenuKursu(int wiersz, QPoint punkt);
    void GrKursyCellClick(int kolumna, int wiersz, QPoint punkt, Qt::MouseButton przycisk);
    // The history is read-only: no cell has an editor.
    int GrKursyGetEditStyle(int kolumna, int wiersz);
    // Kind 4 is taken by the window; every other kind is the grid's.
    void GrKursyNavigation(int rodzaj, bool& obsluzone);
    void GrKursySelectCell(int kolumna, int wiersz);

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
    QMenu* PopMen;
    QAction* PMIKursZak;
    QAction* PMIKursSp;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void EdytujKurs(bool sprzedaz);
    bool Prawo1();
    bool Prawo42();
    // Rates may be typed: right 42 and not the home currency.
    bool CzyKursyEdytowalne();
    void OtworzKursy();
    void PokazNrTabel();
    // Never narrower than its labels: the rate labels name both currencies' codes, set after construction.
    void DopasujMinimum();

    // The home currency's code, for the rate labels.
    QString KodDomyslnej;
};
