/*
 * Declares the panel through which a range filter is edited in the filter window. The window calls
 * PokazOpis on a new panel first, then PodajSzerokoscOpisu, and UlozKontrolki once the common
 * column widths are known.
 */
#pragma once

#include "lists/ui/FmQORWykLadWTleFiltr.h"

class QLineEdit;
class QToolButton;
class TMEditor;
class TQORWykLadWTle_FiltrZakres;

// The range filter's panel: the two bounds, the chosen number columns and their chooser.
class TFmQORWykLadWTleFiltrZakres : public TFmQORWykLadWTleFiltr
{
public:
    TFmQORWykLadWTleFiltrZakres(TFmQORWykLadWTleFiltry& menedzer, TQORWykLadWTle_FiltrZakres& filtr);

    int PodajSzerokoscOpisu() override;
    void PokazOpis() override;
    // The first argument is also the left edge of the value column.
    void UlozKontrolki(int szerokoscOpisu, int szerokoscWartosci) override;
    void UstawFokus(bool zGory, bool otworz, int dodatkowy) override;
    bool CzyMaFokus() override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;

    TMEditor* MEdWar1;
    QLabel* LblDo;
    TMEditor* MEdWar2;
    QLabel* LblKolumny;
    QLineEdit* EdKolumny;
    QToolButton* SbKolumny;

private:
    // Held by reference, so the filter must outlive its panel.
    TQORWykLadWTle_FiltrZakres& FFiltr;
};
