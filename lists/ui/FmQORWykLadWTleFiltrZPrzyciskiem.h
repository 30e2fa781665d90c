#pragma once

#include "lists/ui/FmQORWykLadWTleFiltr.h"

class QLineEdit;
class QToolButton;
class TQORWykLadWTle_FiltrZPrzyciskiem;

// The panel of a filter picked in a chooser: its value, the chooser button and the clear button.
class TFmQORWykLadWTleFiltrZPrzyciskiem : public TFmQORWykLadWTleFiltr
{
public:
    TFmQORWykLadWTleFiltrZPrzyciskiem(TFmQORWykLadWTleFiltry& menedzer,
                                      TQORWykLadWTle_FiltrZPrzyciskiem& filtr);

    TQORWykLadWTle_FiltrZPrzyciskiem& PodajFiltr() const { return FFiltr; }
    void PokazOpis() override;
    void UlozKontrolki(int szerokoscOpisu, int szerokoscWartosci) override;
    void UstawFokus(bool zGory, bool otworz, int dodatkowy) override;
    bool CzyMaFokus() override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void SbEdytujClick();
    void SbKasujClick();

    QToolButton* SbEdytuj;
    QToolButton* SbKasuj;
    QLineEdit* Edytka;

protected:
    // A chooser or clear button of a row: focus its edit, run the filter's button, show the values again.
    void Kliknij(QLineEdit* edytka, int przycisk, bool drugiWiersz);

    TQORWykLadWTle_FiltrZPrzyciskiem& FFiltr;
};
