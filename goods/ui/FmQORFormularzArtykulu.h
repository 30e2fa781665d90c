#pragma once

#include "goods/ui/FmQORFormularzSlownika.h"

#include <QList>

class QLineEdit;
class QTableWidget;
class TDmQORArtykul;

// The edit window of one article: its name above the grid of its sizes (the goods items of the article),
// from which a size leaves the article or becomes its main goods item. Membership changes reach the goods at
// once; the name and the main goods item are stored when the article is saved.
class TFmQORFormularzArtykulu : public TFmQORFormularzSlownika
{
public:
    TFmQORFormularzArtykulu(QWidget* owner, TDmQORArtykul* artykul);

    bool CzyMoznaZapisac() override;
    QString PodajKluczRejestru() override { return QStringLiteral("Artykul"); }
    void DostosujFormularz() override;
    bool CzyMoznaZastosowac(bool& zmieniony) override;
    void AkceptujKontrolke(QWidget* kontrolka) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void SprawdzPoprawnosc() override;
    // The record's reload starts its goods anew, so the grid is read again with it.
    void WczytajPonownie() override;

    TDmQORArtykul* PodajArtykul() { return FArtykul; }
    void OdswiezRozmiary();

    bool CzyZCentrali = false;
    QLineEdit* EdArtNazwa;
    QTableWidget* GrRozmiary;

private:
    // The goods id of the grid's current row, -1 without one.
    int BiezacyTowar() const;
    bool UsunRozmiar();
    bool UstalGlowny();

    TDmQORArtykul* FArtykul;
    QList<int> FTowary;
};
