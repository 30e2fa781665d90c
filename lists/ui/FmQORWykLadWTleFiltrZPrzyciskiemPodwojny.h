#pragma once

#include "lists/ui/FmQORWykLadWTleFiltrZPrzyciskiem.h"

class QComboBox;

// The panel of a two-field chooser filter (from and to): a second row with its own value, buttons and
// shortcut, the move and remove buttons between the rows.
class TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny : public TFmQORWykLadWTleFiltrZPrzyciskiem
{
public:
    TFmQORWykLadWTleFiltrZPrzyciskiemPodwojny(TFmQORWykLadWTleFiltry& menedzer,
                                              TQORWykLadWTle_FiltrZPrzyciskiem& filtr);

    int PodajSzerokoscOpisu() override;
    void WypelnijSkroty(const QStringList& teksty) override;
    void PokazOpis() override;
    void UlozKontrolki(int szerokoscOpisu, int szerokoscWartosci) override;
    void UstawFokus(bool zGory, bool otworz, int dodatkowy) override;
    bool CzyMaFokus() override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;

    QLabel* LblOpis2;
    QLineEdit* Edytka2;
    QToolButton* SbEdytuj2;
    QToolButton* SbKasuj2;
    QComboBox* CbSkrot2;
};
