#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/WydrukEtykiet.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Wydruk etykiet" / "Wydruk serii etykiet": the label printer, the copies, the currency of the prices and
// whether the document lines give the number of labels, each row only when the label asks for it.
class TFmQORPrzedWydrukiemEtykiet : public TFmQORWDDlgBase
{
public:
    TFmQORPrzedWydrukiemEtykiet(QWidget* owner, TKontekstEtykiet& etykiety);

    const std::vector<TWalutaEtykiety>& PodajListeWalut();
    void WczytajUstawieniaIlosci();
    void ZapiszUstawieniaIlosci();
    // Up adds one copy, down takes one away, within 1 to 999.
    void MEdIleSztukButtonClick(bool wGore);

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TKontekstEtykiet& Etykiety;
    int IleSztuk = 1;
    bool IloscZPozycji = false;
    bool IloscZPozycjiTylkoDodatnie = false;

    QWidget* PanDrukarka;
    QWidget* PanIleSztuk;
    QWidget* PanWaluta;
    QWidget* PanelIloscZPozycji;
    QWidget* PanelIloscZPozycjiTylkoDodatnie;
    QComboBox* CbDrukarka;
    QLineEdit* MEdIleSztuk;
    QComboBox* CbWaluta;
    QCheckBox* CBIloscZPozycji;
    QCheckBox* CbIloscZPozycjiTylkoDodatnie;

private:
    bool CzyEnterZatwierdza() const;

    std::vector<TWalutaEtykiety> FWaluty;
    bool FWalutyWczytane = false;
};

// The options asked in the window; the entry that label printing reaches through TWydrukEtykiet.
bool WybierzParametryWydrukuEtykiet(TKontekstEtykiet& etykiety, TParametryWydrukuEtykiet& parametry);
