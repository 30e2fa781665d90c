#pragma once

#include "framework/ui/FmQORFormularzElementu.h"

#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class TDmQORKthParam;
class TMHeader;
class TMTextGrid;

// The edit window of one contractor parameter: its name and its ordered values, typed in place in a
// one-column grid whose last row takes a new value. Everything changes the record in memory; the element
// base saves it.
class TFmQORFormularzKthParam : public TFmQORFormularzElementu
{
public:
    TFmQORFormularzKthParam(QWidget* owner, TDmQORKthParam* parametr);
    ~TFmQORFormularzKthParam() override;

    // Makes TDmQORKthParam::Edytuj open this window.
    static void Zarejestruj();

    void UstawStanKontrolek() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("KthParam"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;

    void GrWartosciAcceptText(int kolumna, int wiersz, const QString& tekst);
    // Moves the current value up (WGore) or down (WDol); false when the button may not act now.
    bool SBarListaButtonClick(TMStatusButton* przycisk);

    QLabel* LblNazwa = nullptr;
    QLineEdit* EdNazwa = nullptr;
    QFrame* PanWartosci = nullptr;
    TMHeader* HdWartosci = nullptr;
    TMTextGrid* GrWartosci = nullptr;
    TMStatusButtonBar* SBarLista = nullptr;

private:
    // The list buttons act on a value row of the focused grid.
    bool CzyMoznaPrzesunac(bool wDol);

    TDmQORKthParam* Parametr;
};
