#pragma once

#include "goods/QORGrupowaZmianaTowarow.h"

// The GTU group of the marked goods set, or the assignment removed: the model group change. Besides the
// frame's change rows each written goods item gets a row 233 with its old and new code.
class TQORGrupowaZmianaGrupyGTU : public TQORGrupowaZmianaTowarow
{
public:
    TQORGrupowaZmianaGrupyGTU(const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy);

    // The chosen code, such as "05"; empty for none.
    QString NowaWartosc;

    int PodajGrupeBlokady() const override { return 42; }
    TTekstyBlokady PodajTekstyBlokady() const override;
    QString PodajFrazePytania() const override;
    QString PodajTekstOdczytu() const override;
    QString PodajTekstZapisu() const override;
    QString PodajZapytanie() const override;
    bool CzyMaWartosc(const QVariantList& wiersz) const override;
    void ZapiszPartie(TQORBazaDanych& baza, const QString& listaIdow) override;
    QString PodajWynik() const override;
};
