#pragma once

#include "framework/IloscCena.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class TMEditor;

// The quantity of a goods line on a document template, in packs when the pack size is above 1, with the
// line's price shown beside it.
class TFmQORIloscCena : public TFmQORWDDlgBase
{
public:
    TFmQORIloscCena(QWidget* owner, const TIloscICena& dane);

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // The quantity in the goods' own units.
    Currency PodajIlosc() const;

    // Registers the dialog as the quantity-and-price question.
    static void Zarejestruj();

    QLabel* LblIlosc;
    TMEditor* MEdIlosc;
    QLabel* LblCena;
    TMEditor* MEdCena;

private:
    bool CzyWOpakowaniach() const;
    int MiejscaIlosci() const;

    TIloscICena Dane;
    // What the quantity editor shows: packs or units.
    Currency Wpisana;
};
