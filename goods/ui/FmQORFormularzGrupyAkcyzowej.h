#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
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
    // A save started right after the additional unit was first filled stops with the factor editor
    // focused, so that the factor is not saved unseen; the next OK saves.
    void AkceptujWszystkieKontrolki() override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void SprawdzPoprawnosc() override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void PMIEdytujClick();
    void PMIDodajClick();
    void PMIUsunClick();
    // The periods' popup menu at a point of the grid's viewport, on the row there.
    void PokazMenuTabeli(const QPoint& punkt);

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
    QTableWidget* GrTabele = nullptr;
    QMenu* PopMen;
    QAction* PMIEdytuj;
    QAction* PMIDodaj;
    QAction* PMIUsun;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PokazPrzelicznik();
    void UlozPrzelicznik();
    // Where the factor's editor stands while the units before it leave room.
    static constexpr int PolozenieEdytoraPrzelicznika = 360;
    void PokazTabele();
    bool CzyProcent();
    bool CzyMinimum();
    int BiezacyWiersz();

    TDmQORGrupaAkcyzowa* FGrupa;
    // The additional unit was first filled by the last control taken.
    bool FNowaJednostka = false;
};
