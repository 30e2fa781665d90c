#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>
#include <memory>

class QLabel;
class QMenu;
class TDmQORWDWykazy;
class TMHeader;
class TMTextGrid;
class TQORKomplety;

// "Wykaz kompletów dla towarów (podpowiedzi dla sprzedawcy)": every goods set, to choose one, look at or
// edit it, add, clone or delete one. Adding, cloning and deleting need right 296.
class TFmQORWykazKompletow : public TFmQORWDDlgBase
{
public:
    TFmQORWykazKompletow(QWidget* owner, TDmQORWDWykazy* wykazy, bool trybWyboru);
    ~TFmQORWykazKompletow() override;

    void PrzeladujKomplety();
    void WczytajKomplety();
    void WybierzWiersz(int wiersz, bool szczegoly);
    void PokazMenuPodreczne(int wiersz, const QPoint& punkt);
    void UstawSkrotyPrzyciskow();
    bool EdytujKomplet();
    bool DodajKomplet();
    bool KlonujKomplet();
    bool UsunKomplet();

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void GrDaneSelectCell(int kolumna, int wiersz);
    // The grid's move of kind 4 is kept from the list, as in the program's other read-only grids.
    static void GrDaneNavigation(int rodzaj, bool& obsluzone);
    void GrDaneCellClick(int wiersz, Qt::MouseButton przycisk, Qt::KeyboardModifiers klawisze,
                         const QPoint& punkt, bool podwojne);

    // The row now current, -1 for none.
    int PodajWiersz() const;
    bool CzyWolnoEdytowac() const;

    TDmQORWDWykazy* const Wykazy;
    std::unique_ptr<TQORKomplety> Komplety;
    const bool TrybWyboru;
    QString WybranaNazwa;

    QLabel* PanOpis;
    TMHeader* HdDane;
    TMTextGrid* GrDane;
    QMenu* PopMen;
};

// The sets list in choose mode, preselected by the name; true and the chosen set's name on OK.
bool WybierzKompletZWykazu(TDmQORWDWykazy* wykazy, QString& nazwa);
