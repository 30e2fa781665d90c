#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TDmQORParametr;
class TMHeader;
class TMStatusButtonBar;
class TMTextGrid;

// The edit window of one description parameter: its name and type, its ordered listed values in an
// editable grid ending in a new-entry row, or the bounds of its range.
class TFmQORFormularzParametru : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzParametru(QWidget* owner, TDmQORParametr* parametr);

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Parametr"); }
    void PodajIkone(QString& obraz, QString& nakladka) override;
    void DostosujFormularz() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void UstawStanKontrolek() override;
    void SprawdzPoprawnosc() override;

    void GrWartosciAcceptText(int kolumna, int wiersz, const QString& tekst);
    void SBarListaButtonClick(TMStatusButton* przycisk, bool& obsluzony);

    QLineEdit* EdNazwa;
    QComboBox* CbTyp;
    QLabel* LblLista;
    TMHeader* HdWartosci;
    TMTextGrid* GrWartosci;
    TMStatusButtonBar* SBarLista;
    QLabel* LblZakres;
    QLabel* LblWartoscMin;
    QLineEdit* EdWartoscMin;
    QLabel* LblWartoscMax;
    QLineEdit* EdWartoscMax;

private:
    QString Kolumna(int kolumna) const;
    // Whether the list buttons may act: a list the user may change, values, focus on a value row.
    bool CzyWierszWartosci();
    void PokazWiersz(int wiersz);

    // The nine characters a bound always took: a number beyond them is refused, never dropped.
    static constexpr int NajmniejszaGranica = -99'999'999;
    static constexpr int NajwiekszaGranica = 999'999'999;

    TDmQORParametr* FParametr;
};
