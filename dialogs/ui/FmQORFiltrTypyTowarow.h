#pragma once

#include "dialogs/QORFiltrTypowTowarow.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/ui/FmQORWykazTowarow.h"

class QFrame;
class TMHeader;
class TMTextGrid;

// The goods-kind drop-down under the goods list's kind field: a small tree of check boxes that the list
// takes over on OK; a click outside closes it as Cancel.
class TFmQORFiltrTypyTowarow : public TFmQORWDDlgBase
{
public:
    explicit TFmQORFiltrTypyTowarow(QWidget* owner);

    static bool WybierzTypyTowarow(TDmQORListaTowarow& lista, QPoint punkt, int szerokosc,
                                   TFmQORWykazTowarow::TStanTypow& stan);
    static void Zarejestruj();

    void DostosujKontrolke(QWidget* kontrolka) override;
    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    // Expands or collapses "Towary", keeping the current row on the rows it stood on.
    void PrzelaczGalaz();

    int PodajWierszPodKursorem() const { return WierszPodKursorem; }

    QFrame* PanDrzewko = nullptr;
    TMHeader* HdTree = nullptr;
    TMTextGrid* GrTree = nullptr;

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // The row under the pointer, repainted when it changes; -1 for none.
    void UstawWierszPodKursorem(int wiersz);

    TQORFiltrTypowTowarow Filtr;
    int WierszPodKursorem = -1;
};
