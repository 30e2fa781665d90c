#pragma once

#include "framework/QORStawkiVat.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QLabel;
class QTableView;
class TDmQORWDWykazy;

// The set of VAT rates of the database (table Vat), edited in a one-column grid on a copy in memory and
// written back whole on a confirmed "Zapis". The last row, "<nowa>", takes a new rate; clearing a rate's
// text removes the rate.
class TFmQORStawkiVat : public TFmQORWDDlgBase
{
public:
    explicit TFmQORStawkiVat(TDmQORWDWykazy& wykazy, QWidget* owner = nullptr);
    ~TFmQORStawkiVat() override;

    // Right 1 and goods not managed by the head office's own system; asked afresh every time.
    bool CzyEdycjaDozwolona() const;
    void UstawSiatke();
    // The cursor moves once the grid has finished the edit in progress.
    void UstawWierszPozniej(int wiersz);
    void UstawWiersz(int wiersz);
    // Closes a cell being typed and accepts its text; false when no cell is open.
    bool ZamknijEdytor();

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    // Cells of the grid's row r.
    QString GrStawkiGetText(int r) const;
    QString GrStawkiGetEditText(int r) const;
    bool GrStawkiGetEditStyle(int r) const;
    // Raises EQORWDError 2401 for a text that is no rate.
    void GrStawkiAcceptText(int r, const QString& tekst);
    Qt::Alignment GrStawkiGetAlignment(int r) const;
    // The grid's way in: a refused text is shown and the window stays open.
    void PrzyjmijTekst(int r, const QString& tekst);

    int PodajLiczbeWierszy() const;

    TQORStawkiVat Stawki;
    TQORStawkiVat StawkiPierwotne;

    QLabel* Image;
    QWidget* PanStawki;
    QTableView* GrStawki;

private:
    class TModel;

    TDmQORWDWykazy& FWykazy;
    TModel* FModel;
    // The grid's rows as its last set-up made them.
    int FWiersze = 0;
};

// Shows the window modally on the database's rates; true when the edited set was saved.
bool PokazStawkiVat(TDmQORWDWykazy& wykazy);
