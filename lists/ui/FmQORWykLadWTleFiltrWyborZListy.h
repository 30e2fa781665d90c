#pragma once

#include "lists/ui/FmQORWykLadWTleFiltr.h"

class QComboBox;
class TQORWykLadWTle_FiltrWyborZListy;

// The panel of a filter holding one of a list of choices: a combo of the choices.
class TFmQORWykLadWTleFiltrWyborZListy : public TFmQORWykLadWTleFiltr
{
public:
    TFmQORWykLadWTleFiltrWyborZListy(TFmQORWykLadWTleFiltry& menedzer,
                                     TQORWykLadWTle_FiltrWyborZListy& filtr);

    TQORWykLadWTle_FiltrWyborZListy& PodajFiltr() const { return FFiltr; }
    void PokazOpis() override;
    void UlozKontrolki(int szerokoscOpisu, int szerokoscWartosci) override;
    void UstawFokus(bool zGory, bool otworz, int dodatkowy) override;
    bool CzyMaFokus() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;

    QComboBox* CbLista;

private:
    TQORWykLadWTle_FiltrWyborZListy& FFiltr;
};
