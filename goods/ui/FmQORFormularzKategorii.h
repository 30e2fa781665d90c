#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

#include "framework/DmQORWDBase.h"

#include <QList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class TDmQORKategoria;
class TDmQORListaElementow;
class TDmQORListaParametrow;
class TFmQORParametry;
class TMStatusButtonBar;

// The edit window of one goods category: its name, its ordered description parameters with their default
// values in the parameter panel, and, while goods form articles, the size parameter and the code format of
// new sizes, whose letters name the parameters by their positions.
class TFmQORFormularzKategorii : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzKategorii(QWidget* owner, TDmQORKategoria* kategoria);
    ~TFmQORFormularzKategorii() override;

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Kategoria"); }
    void DostosujFormularz() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void UstawStanKontrolek() override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void PoZapisaniu(bool bylNowy) override;

    void PodajWartoscDomyslna(int idParametru, int& wartosc);
    void UstawWartoscDomyslna(int idParametru, int wartosc);
    void PominParametryKategorii(TDmQORListaElementow& lista, bool pelne);
    void WypelnijParametryRozmiaru();
    void CbParRozmiarDropDown();
    void SBarListaButtonClick(TMStatusButton* przycisk, bool& obsluzony);

    QLineEdit* EdNazwa;
    QFrame* PanWartosci;
    TFmQORParametry* Parametry;
    TMStatusButtonBar* SBarLista;
    QComboBox* CbParRozmiar;
    QLineEdit* EdFormatKodu;
    bool CzySekcjaArtykulu() const { return FArtykuly; }

private:
    TDmQORListaParametrow& Lista();
    // The ids of the category's list parameters, in the category's order: what the size choice offers.
    QList<int> ParametryListowe();
    // Shows the panel again and gives the parameter at the position the focus.
    void PokazPanel(int indeks);

    TDmQORKategoria* FKategoria;
    TDmQORWDBase::TModul<TDmQORListaParametrow> FWybor;
    bool FArtykuly = false;
};
