#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QRadioButton;
class QToolButton;
class TDmQORListaKategorii;

// The goods list's question for its category group change: one category from the category list, or the
// category removed. The choice goes back in the caller's id variable, -1 meaning removal; the goods list
// does the writing.
class TFmGrupowaZmianaKategorii : public TFmQORWDDlgBase
{
public:
    TFmGrupowaZmianaKategorii(QWidget* owner, int* id, TDmQORListaKategorii* lista);

    // True on OK, with the chosen category's id or -1 for removal in `*id`.
    static bool WybierzKategorie(TDmQORListaKategorii& lista, int* id);

    void SbKategoriaClick();
    void RbWybKatClick();
    void RbDelKatClick();

    bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QRadioButton* RbWybKat;
    QToolButton* SbKategoria;
    QLabel* lblNazwa;
    QLabel* lblKatNazwa;
    QRadioButton* RbDelKat;

private:
    void UstawOK(bool dostepny);

    TDmQORListaKategorii* FLista;
    int* FId;
};
