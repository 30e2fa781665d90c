#pragma once

#include "goods/QORPGSDana.h"

// A shop's lock of a goods item (kinds 0 to 3: suppliers, purchase price, sale prices, other changes), or
// the head office's card value imposed where the shop holds no lock.
class TQORPGSDanaBlokada : public TQORPGSDana
{
public:
    TQORPGSDanaBlokada(int rodzajBlokady, int idSklepu, int idTowaru);

    int PodajTyp() const override { return FRodzajBlokady; }
    QString PodajSQL(TDmQORWDWykazy& wykazy, int idSklepu, const TMacSetOfIntegers& towary) const override;
    void WczytajWyniki(TDmQORWDWykazy& wykazy, const std::vector<TQORPGSDana*>& dane, TKMQuery& zapytanie,
                       const TMacIntegerIndex& indeks) override;
    void Przepisz(const TQORPGSDana& inna) override;
    void ZerujPodsumowanie(TQORPGSPodsumowanie& podsumowanie) const override;
    void DodajDoPodsumowania(TQORPGSPodsumowanie& podsumowanie, bool maWartosc) const override;
    QString PodajTekstPodsumowania(const TQORPGSPodsumowanie& podsumowanie) const override;
    int PodajWyrownanie() const override { return 0; }

    int FRodzajBlokady;
    bool FZablokowany = false;
    bool FZKarty = false;
};
