#pragma once

#include "goods/QORGrupowaZmianaTowarow.h"

// The kitchen printers of the marked goods replaced by exactly the ticked numbers (1 to 10): the lowest in
// Towar.NrDrukarki, the whole list in notes row 29; no number clears both.
class TQORGrupowaZmianaDrukarkiKuchennej : public TQORGrupowaZmianaTowarow
{
public:
    TQORGrupowaZmianaDrukarkiKuchennej(const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy);

    TMacSetOfIntegers NoweNumery;

    // The ticked numbers ascending, joined by "," with no blanks; empty for none.
    QString PodajTekstNumerow() const;

    int PodajGrupeBlokady() const override { return 15; }
    TTekstyBlokady PodajTekstyBlokady() const override;
    QString PodajPytanie() const override;
    QString PodajTytulPytania() const override;
    QString PodajTytulPustego() const override;
    QString PodajTekstPustego() const override;
    // The text of that id in the member's translation section, the Polish text while none is loaded.
    QString Tekst(const char* id, const QString& polski) const;
    QString PodajTytulAnalizy() const override;
    QString PodajTekstAnalizyBlokad() const override;
    QString PodajTytulZmiany() const override;
    QString PodajTekstOdczytu() const override;
    QString PodajTekstZapisu() const override;
    QString PodajTytulRaportu() const override;
    QString PodajPoczatekRaportu(bool zakonczona) const override;
    QString PodajZapytanie() const override;
    bool CzyMaWartosc(const QVariantList& wiersz) const override;
    void ZapiszPartie(TQORBazaDanych& baza, const QString& listaIdow) override;
    bool CzyOznaczycSklepy() const override;
    QString PodajWynik() const override;

private:
    // The numbers as the question and the report name them.
    QString PodajNazweNumerow(const char* idNieWybrano) const;
};
