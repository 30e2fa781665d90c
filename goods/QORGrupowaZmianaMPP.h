#pragma once

#include "goods/QORGrupowaZmianaTowarow.h"

// The split-payment flag (notes row 140) of the marked goods switched on or off; switching on may also take
// in every unmarked goods item subject to reverse charge (row 139) that head office does not lock.
class TQORGrupowaZmianaMPP : public TQORGrupowaZmianaTowarow
{
public:
    TQORGrupowaZmianaMPP(const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy);

    bool WlaczMPP = true;
    bool UstawDlaOO = true;
    // Goods subject to reverse charge, all and the unmarked ones (less the locked after the analysis).
    TMacSetOfIntegers OONiezaznaczone;
    TMacSetOfIntegers WszystkieOO;
    int IleZablokowanychOO = 0;

    void AnalizujOdwrotneObciazenie(TPostep& postep);
    void AnalizujBlokady(TPostep& postep) override;
    void WykonajZmiane(TPostep& postep) override;
    // The dialog's choice: off also clears the reverse-charge addition.
    void UstawWlaczMPP(bool wlacz);

    int PodajGrupeBlokady() const override { return 40; }
    TTekstyBlokady PodajTekstyBlokady() const override;
    QString PodajFrazePytania() const override;
    QString PodajKoniecPytania() const override;
    QString PodajTytulPustego() const override;
    QString PodajTytulRaportu() const override;
    QString PodajTekstOdczytu() const override;
    QString PodajTekstZapisu() const override;
    QString PodajZapytanie() const override;
    bool CzyMaWartosc(const QVariantList& wiersz) const override;
    void ZapiszPartie(TQORBazaDanych& baza, const QString& listaIdow) override;
    QString PodajWynik() const override;
};
