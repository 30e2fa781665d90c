#pragma once

#include "dialogs/QORHistoriaDostaw.h"
#include "framework/ui/FmQORWDDlgBase.h"

class QFrame;
class QLabel;
class TDmQORTowar;
class TMHeader;
class TMTextGrid;

// The recent receipts of one goods item with the part of each still in stock; read-only, sorted by a click
// on a column's title.
class TFmQORHistoriaDostaw : public TFmQORWDDlgBase
{
public:
    TFmQORHistoriaDostaw(QWidget* owner, TDmQORTowar& towar);

    // Fills the history behind the progress window and shows it; a stopped or failed filling shows nothing
    // more. `przedBO`: the period is not cut back to the latest opening balance.
    static void PokazHistorieDostaw(TDmQORTowar& towar, bool przedBO);
    static void Zarejestruj();

    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    void Sortuj(int kolumna);
    // Reads the lines and spreads the stock; false when the user stopped it.
    bool WypelnijHistorie(TPostep& postep);

    const TQORHistoriaDostaw& PodajHistorie() const { return Historia; }
    // The text a cell shows, by the column's number.
    QString PodajTekst(int kolumna, int wiersz) const;

    QLabel* PanTowar;
    QFrame* PanHistoria;
    TMHeader* HdHistoria;
    TMTextGrid* GrHistoria;

    static const QString KluczOkna;

private:
    void KonfigurujKolumny();
    void PokazNazweTowaru(const QString& nazwa);

    TDmQORTowar& Towar;
    TQORHistoriaDostaw Historia;
    TDateTime GranicaBO;
    bool PrzedBO = false;
};
