#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>

class QLabel;
class QLineEdit;
class TDmQORArtykul;
class TDmQORKategoria;
class TDmQORListaTowarow;
class TDmQORTowar;
class TDmQORWDWykazy;
class TFmQORParametry;

// The first window of new article sizes: the category and producer the new goods receive, the values of the
// category's description parameters other than the size, and the fragment of the names between the article
// name and the size. The wizard fills and frees it; the window saves nothing.
class TFmQORNoweRozmiary : public TFmQORWDDlgBase
{
public:
    TFmQORNoweRozmiary(QWidget* owner, TDmQORArtykul* artykul, TDmQORWDWykazy* wykazy);
    ~TFmQORNoweRozmiary() override;

    // The goods record of row 0, which carries the parameter values the panel edits.
    TDmQORTowar* PodajPierwszyTowar();
    void PodajWartoscParametru(TFmQORParametry* panel, int parId, int& wartosc);
    void UstawWartoscParametru(TFmQORParametry* panel, int parId, int wartosc);

    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    TDmQORWDWykazy* const Wykazy;
    TDmQORArtykul* const Artykul;
    TFmQORParametry* Parametry;
    TDmQORWDBase::TModul<TDmQORKategoria> Kategoria;
    TDmQORWDBase::TModul<TDmQORListaTowarow> Towary;
    QString Fragment;

    QLabel* PanKategoria;
    QLabel* PanProducent;
    QWidget* PanParametry;
    QLineEdit* EdArtNazwa;
    QLineEdit* EdFragment;
    QLabel* PanRozmiar;
};
