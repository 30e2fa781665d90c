#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/QORTowStratyMiesa.h"

#include <memory>

class QComboBox;
class QLabel;
class TDmQORListaKontrahentow;
class TDmQORTowar;
class TMEditor;
class TMHeader;
class TMTextGrid;
class TMacSetOfIntegers;
class TPostep;

// The loss settings of a goods item, or of a set of goods: the loss kind, whether sales are deducted in full
// from other goods' losses, the norm and, at a chain's head office, other norms for chosen shops. The dialog
// changes the goods record's loss entries only; the record writes them when the goods item is saved.
class TFmQORStratyTowaru : public TFmQORWDDlgBase
{
public:
    TFmQORStratyTowaru(QWidget* owner, TDmQORTowar& towar, int indeks, bool edycja,
                       const TMacSetOfIntegers* towary);
    ~TFmQORStratyTowaru() override;

    // True when closed with OK while editable. With a set of goods every changed goods item of it is saved
    // behind the progress window; without, the settings go into the record in memory.
    static bool Pokaz(TDmQORTowar& towar, int indeks, bool edycja, const TMacSetOfIntegers* towary);

    void WczytajRodzajeStrat();
    void UstawWidokWyjatkow();
    bool CzySaZmiany();
    // The settings into the goods record; false when nothing differs.
    bool ZastosujUstawienia();
    int WewnGrupoweUstawianie(TPostep& postep);

    void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QWidget* PanTop;
    QComboBox* CbRodzaj;
    QComboBox* CbOdliczanie;
    TMEditor* MEdNorma;
    QWidget* PanWyjatki;
    TMHeader* HdSklepy;
    TMTextGrid* GrSklepy;

private:
    bool CzyWybrany() const;
    bool CzyPokazacWyjatki() const;
    void PokazSiatke();

    TDmQORTowar& FTowar;
    const int FIndeks;
    const bool FEdycja;
    TListaRodzajowStrat FRodzaje;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FNazwy;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FWybor;
    int FRodzaj = -1;
    std::unique_ptr<TQORTowStratyMiesa> FStrata;
    const TMacSetOfIntegers* FTowary;
};
