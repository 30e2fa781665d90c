#pragma once

#include "goods/QORPGSDana.h"

// The price head office imposes on a shop (kind 1 retail, 2 wholesale, 3 night, 4 extra, 5 purchase), net
// or with VAT; the goods card's own price where the shop holds no lock and the card's price is imposed.
class TQORPGSDanaNarzCena : public TQORPGSDana
{
public:
    TQORPGSDanaNarzCena(int rodzajCeny, bool brutto, int idSklepu, int idTowaru);

    int PodajTyp() const override;
    QString PodajSQL(TDmQORWDWykazy& wykazy, int idSklepu, const TMacSetOfIntegers& towary) const override;
    void WczytajWyniki(TDmQORWDWykazy& wykazy, const std::vector<TQORPGSDana*>& dane, TKMQuery& zapytanie,
                       const TMacIntegerIndex& indeks) override;
    void Przepisz(const TQORPGSDana& inna) override;
    void ZerujPodsumowanie(TQORPGSPodsumowanie& podsumowanie) const override;
    void DodajDoPodsumowania(TQORPGSPodsumowanie& podsumowanie, bool maWartosc) const override;
    QString PodajTekstPodsumowania(const TQORPGSPodsumowanie& podsumowanie) const override;
    int PodajWyrownanie() const override { return 1; }

    int FRodzajCeny;
    bool FBrutto;
    Currency FCena;
    bool FZKarty = false;
};
