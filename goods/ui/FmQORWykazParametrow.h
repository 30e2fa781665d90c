#pragma once

#include "goods/ui/FmQORWykazSlownika.h"

#include "framework/DmQORWDBase.h"

class QComboBox;
class QLabel;
class TDmQORListaKategorii;
class TDmQORListaParametrow;

// The description parameters' list, with a filter by category above the grid (F5 opens it); the row's
// picture tells a range from a list of values.
class TFmQORWykazParametrow : public TFmQORWykazSlownika
{
public:
    TFmQORWykazParametrow(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazParametrow() override;

    bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void DostosujWszystkieKontrolki() override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLabel* LblFiltrKategoria1;
    QLabel* LblFiltrKategoria2;
    QComboBox* CbFiltrKategoria;

private:
    TDmQORListaParametrow& Parametry();

    bool FWypelniona = false;
    TDmQORWDBase::TModul<TDmQORListaKategorii> FKategorie;
};
