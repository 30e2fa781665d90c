#pragma once

#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/QORSubsys.h"

class TDmQORTowar;
class TMHeader;
class TMTextGrid;

// "Lista kodów subsys towaru": the outside codes of one goods item on a working copy, written back into the
// goods record on OK. Without right 296 an existing goods item is read-only; a shop may only choose the
// default.
class TFmQORKodySubsys : public TFmQORWDDlgBase
{
public:
    TFmQORKodySubsys(QWidget* owner, TDmQORTowar& towar);

    static bool PokazFm(TDmQORTowar& towar);

    bool EdytujKod(int i);
    void ZapiszDoTowaru();

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QString GrKodyGetText(int kolumna, int wiersz) const;
    // The grid's move of kind 4 is kept from the list, as in the program's other read-only grids.
    static void GrKodyNavigation(int rodzaj, bool& obsluzone);
    // The row selected within the list, -1 for none.
    int PodajWiersz() const;

    TDmQORTowar& Towar;
    bool PrawoDomyslnego = false;
    bool PrawoEdycji = false;
    TListaSubsys Lista;

    TMHeader* HdKody;
    TMTextGrid* GrKody;

private:
    // The record's pack barcode as the goods item knows it, with its quantity.
    void UstawZgrzewkeZTowaru(TQORSubsys& s, const QString& kod);
    void PowiazKodKreskowy(const TQORSubsys& s);
    void PokazListe(int wiersz);
};
