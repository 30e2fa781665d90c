#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

#include <QString>

class QLineEdit;
class QTableWidget;
class TDmQORListaKontBankowychKontr;
class TDmQORWDWykazy;

// The bank accounts of one contractor as its window edits them in memory: adding, details, deleting and
// restoring change only the list's rows, which the contractor's save writes. Without in-memory editing the
// accounts are only shown. A saved account deleted here stays as a light red row that Del restores.
class TFmQORWykazKontBankowychKontr : public TFmQORWDDlgBase
{
public:
    TFmQORWykazKontBankowychKontr(QWidget* owner, TDmQORWDWykazy* wykazy,
                                  TDmQORListaKontBankowychKontr* lista, bool edycjaWPamieci);

    TDmQORListaKontBankowychKontr& PodajListe() const { return *FLista; }
    int PodajBiezacyWiersz() const;
    void UstawBiezacyWiersz(int wiersz);
    // The background of a row: light red for a saved account deleted in memory, light violet for one restored
    // in memory, light green for a new one; none otherwise.
    QColor KolorWiersza(int wiersz) const;

    void DodajKontoWPamieci();
    void PokazSzczegolyKonta();
    void UsunKontoWPamieci();
    void PrzywrocKontoWPamieci();

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;

    QLineEdit* EdFiltrKontrahent;
    QTableWidget* GrDane;
    const bool EdycjaWPamieci;

private:
    void Odswiez();

    TDmQORWDWykazy* FWykazy;
    TDmQORListaKontBankowychKontr* FLista;
};
