#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDmQORAsortyment;
class TMEditor;
class TQORModyfikatorBase;

// The edit window of one assortment: name and parent, the default margin, wholesale discount and night
// surcharge in their configured forms, the categories its goods may take, the flags for the tills and labels
// and the stock index of the order generator.
class TFmQORFormularzAsortymentu : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzAsortymentu(QWidget* owner, TDmQORAsortyment* asortyment);

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Asortyment"); }
    void DostosujFormularz() override;
    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void SbPrzydzialKategoriiClick();

    QLabel* LblRodzic;
    QLineEdit* EdRodzic;
    QLineEdit* EdNazwa;
    TMEditor* MEdMarza;
    TMEditor* MEdHurtRabat;
    TMEditor* MEdNocNarzut;
    QLabel* LblPrzydzialKategorii;
    QToolButton* SbPrzydzialKategorii;
    QCheckBox* CbUkrytyNaPanelach;
    QCheckBox* CbDostepnyNaBonowniku;
    QCheckBox* CbAutoEtykiety;
    QLabel* LblZapas;
    TMEditor* MEdZapas;

private:
    // The modifier of the editor in its configured form, holding the record's value.
    std::unique_ptr<TQORModyfikatorBase> Modyfikator(QWidget* kontrolka);
    TMEditor* Edytor(const char* nazwa, int gora);

    TDmQORAsortyment* FAsortyment;
    bool FPrzydzialKategorii = false;
    bool FCenyOdZakupu = false;
};
