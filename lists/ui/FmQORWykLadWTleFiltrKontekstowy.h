#pragma once

#include "lists/ui/FmQORWykLadWTleFiltr.h"

class QLineEdit;
class QToolButton;
class TQORPolaFiltrowane;
class TQORWykLadWTle_FiltrKontekstowy;

// The text filter's panel: the text, the chosen columns and their chooser.
class TFmQORWykLadWTleFiltrKontekstowy : public TFmQORWykLadWTleFiltr
{
public:
    TFmQORWykLadWTleFiltrKontekstowy(TFmQORWykLadWTleFiltry& menedzer,
                                     TQORWykLadWTle_FiltrKontekstowy& filtr);

    int PodajSzerokoscOpisu() override;
    void PokazOpis() override;
    void UlozKontrolki(int szerokoscOpisu, int szerokoscWartosci) override;
    void UstawFokus(bool zGory, bool otworz, int dodatkowy) override;
    bool CzyMaFokus() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void SbKolumnyClick();

    // The chosen columns as the panels show them: "<n> " and their descriptions, or "<nie wybrano>".
    static QString TekstKolumn(const TQORPolaFiltrowane& pola);
    // The column chooser of the text and range filters; true when the choice was taken.
    static bool WybierzKolumny(TQORPolaFiltrowane& pola);

    QLineEdit* EdTekst;
    QLabel* LblKolumny;
    QLineEdit* EdKolumny;
    QToolButton* SbKolumny;

private:
    TQORWykLadWTle_FiltrKontekstowy& FFiltr;
};
