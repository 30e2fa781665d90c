#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>
#include <array>

class QFrame;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
class TDmQORListaKontrahentow;

// The drop-down under the contractor list's taxpayer filter: a tree of three branches (VAT, EU and non-EU
// taxpayer status) whose leaves are the eight taxpayer-type codes. Rows count from the top as they are
// shown, a collapsed branch hiding its leaves.
class TFmQORFiltrTypyPodatnika : public TFmQORWDDlgBase
{
public:
    explicit TFmQORFiltrTypyPodatnika(QWidget* owner);
    ~TFmQORFiltrTypyPodatnika() override;

    struct TWiersz {
        // 0 a branch, 1 a leaf.
        int Poziom = 0;
        QString Tekst;
        // 1 all chosen, 0 some, -1 none; a leaf has only 1 or -1.
        int Stan = -1;
        bool Rozwiniety = false;
        bool Galaz = false;
    };
    // False for a row past the last.
    bool PodajWiersz(int wiersz, TWiersz& opis) const;
    int PodajLiczbeWierszy() const;
    void UstawZaznaczenie(int wiersz, bool zaznaczony);
    void RozwinGalaz(int wiersz, bool rozwiniety);
    // The point in screen coordinates lies outside the window.
    bool CzyPozaOknem(const QPoint& punkt) const;

    // The tree's top and current rows; -1 for none.
    int PodajGornyWiersz() const;
    int PodajBiezacyWiersz() const;
    void UstawGornyWiersz(int wiersz);
    void UstawBiezacyWiersz(int wiersz);

    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    std::array<bool, 8> WybraneTypy{};
    bool ZwinietaGalazVat = false;
    bool ZwinietaGalazUE = false;
    bool ZwinietaGalazNonUE = false;

    QFrame* PanDrzewko;
    QTreeWidget* GrTree;

protected:
    // A popup receives the presses outside it: they cancel.
    void mousePressEvent(QMouseEvent* zdarzenie) override;

private:
    // The branch (0 VAT, 1 EU, 2 non-EU) and leaf (-1 on the branch's own row) shown at the row.
    bool Polozenie(int wiersz, int& galaz, int& lisc) const;
    bool& Zwinieta(int galaz);
    bool Zwinieta(int galaz) const;
    QTreeWidgetItem* ElementWiersza(int wiersz) const;
    int WierszElementu(const QTreeWidgetItem* element) const;

    bool Odswiezanie = false;
};

// Drops the tree down at (x, y) with the width; on OK the list's set of taxpayer types becomes the chosen
// codes. The collapsed branches and the top and current rows go in and always come back, so the tree
// reopens as it was left. True when applied with OK.
bool WybierzTypyPodatnika(TDmQORListaKontrahentow& lista, bool& zwinietaVat, bool& zwinietaUE,
                          bool& zwinietaNonUE, int& gornyWiersz, int& biezacyWiersz, int x, int y,
                          int szerokosc);
// The short text of the list's set of taxpayer types; `ogranicza` unless all eight are chosen.
QString PodajOpisFiltruTypowPodatnika(TDmQORListaKontrahentow& lista, bool& ogranicza);
