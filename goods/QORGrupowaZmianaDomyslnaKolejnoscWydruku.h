#pragma once

#include "goods/QORGrupowaZmianaTowarow.h"

// The default print order (notes row 134, 1 to 5, none for 0) of the marked goods. Unlike the frame's run
// it reads nothing and skips nothing: every unlocked goods item is written, all in one transaction, so a
// failure leaves none changed; Towar and the shops' stamps stay as they were.
class TQORGrupowaZmianaDomyslnaKolejnoscWydruku : public TQORGrupowaZmianaTowarow
{
public:
    TQORGrupowaZmianaDomyslnaKolejnoscWydruku(const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy);

    // Taken from the dialog when it closes with OK, so the run needs no widget.
    int Kolejnosc = 0;

    void WykonajZmiane(TPostep& postep) override;
    virtual void ZapiszPaczke(const TMacSetOfIntegers& paczka);

    int PodajGrupeBlokady() const override { return 33; }
    TTekstyBlokady PodajTekstyBlokady() const override;
    bool CzyOznaczycSklepy() const override { return false; }
    QString PodajTytulPustego() const override;
    QString PodajTekstPustego() const override;
    QString PodajTytulAnalizy() const override;
    QString PodajTekstAnalizyBlokad() const override;
    QString PodajPoczatekRaportu(bool zakonczona) const override;
    QString PodajTytulRaportu() const override;
    // The text of that id in the member's translation section, the Polish text while none is loaded.
    QString Tekst(const char* id, const QString& polski) const;
};
