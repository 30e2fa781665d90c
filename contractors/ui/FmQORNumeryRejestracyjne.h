#pragma once

#include "contractors/NumeryRejKontrahenta.h"
#include "framework/ui/FmQORWDDlgBase.h"

class TDmQORKontrahent;
class TMHeader;
class TMTextGrid;
class QFrame;

// "Lista numerów rejestracyjnych": a contractor's vehicle registration numbers in one column, edited on the
// dialog's own copy; OK hands the copy to the record, whose save writes it.
class TFmQORNumeryRejestracyjne : public TFmQORWDDlgBase
{
public:
    explicit TFmQORNumeryRejestracyjne(QWidget* owner);

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    void OdswiezSiatke();
    // The row becomes current once the grid has finished with the edit that asked for it.
    void PrzejdzDoWiersza(int wiersz);
    void WykonajPrzejscieDoWiersza(int wiersz);

    TListaNumerowRej Numery;
    bool Edycja = false;

    QFrame* PanNumery;
    TMHeader* HdNumery;
    TMTextGrid* GrNumery;

private:
    void GrNumeryGetText(int kolumna, int wiersz, QString& tekst);
    void GrNumeryGetEditText(int kolumna, int wiersz, QString& tekst);
    int GrNumeryGetEditStyle(int kolumna, int wiersz);
    void GrNumeryAcceptText(int kolumna, int wiersz, const QString& tekst);
};

// True when closed with OK; the record's numbers are then replaced by the dialog's, changed or not.
bool PokazNumeryRejestracyjne(TDmQORKontrahent& kontrahent, bool edycja);
