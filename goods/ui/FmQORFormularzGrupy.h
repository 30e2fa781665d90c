#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

#include "framework/DmQORWDBase.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TDmQORGrupa;
class TDmQORListaKategorii;
class TDmQORListaParametrow;
class TFmQORParametry;

// The edit window of a goods group, a stored goods filter: its categories (in filter mode, or goods in no
// category) and the chosen values of the parameters those categories share. In group mode OK saves the group;
// in filter mode the goods list's filter is edited and "Zastosuj filtr" only applies it.
class TFmQORFormularzGrupy : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzGrupy(QWidget* owner, TDmQORGrupa* grupa, bool trybFiltru = false);
    ~TFmQORFormularzGrupy() override;

    // The filter-mode run: true only when the window closed through "Zastosuj filtr".
    static bool EdytujJakoFiltr(TDmQORGrupa& grupa);

    TDmQORGrupa* PodajGrupe() const { return FGrupa; }
    bool CzyMoznaZapisac() override { return true; }
    QString PodajKluczRejestru() override { return QStringLiteral("GrupaTowarowa"); }
    void DostosujFormularz() override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void DostosujWszystkieKontrolki() override;
    void SprawdzPoprawnosc() override;

    void SbKategorieClick();
    void SbZapisClick();
    void SbOdczytClick();
    QString PodajTekstParametru(int idParametru);
    bool WybierzWartosciParametru(int idParametru);

    const bool TrybFiltru;
    QLineEdit* EdNazwa;
    QRadioButton* RbNieKat;
    QRadioButton* RbKat;
    QLabel* LblKategorie;
    QLineEdit* EdKategorie;
    QToolButton* SbKategorie;
    QToolButton* SbZapis;
    QToolButton* SbOdczyt;
    QLabel* LblParametry;
    QLabel* LblParWspolne[3];
    QLabel* LblParWszystkie;
    TFmQORParametry* Parametry;
    QLineEdit* EdOpis;
    TDmQORWDBase::TModul<TDmQORListaParametrow> ListaParametrow;
    TDmQORWDBase::TModul<TDmQORListaKategorii> ListaKategorii;

private:
    bool BezKategorii() const;
    // Keeps in the group only the values of the parameters now shown.
    void ZostawWartosciParametrow();

    TDmQORGrupa* FGrupa;
    bool FKategorieWybrane = false;
};
