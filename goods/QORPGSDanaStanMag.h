/*
 * Declares the stock entry, which carries a single quantity on top of the common key and state.
 */
#pragma once

#include "goods/QORPGSDana.h"

// A shop's stock of a goods item over the shop's warehouses.
class TQORPGSDanaStanMag : public TQORPGSDana
{
public:
    TQORPGSDanaStanMag(int idSklepu, int idTowaru) : TQORPGSDana(idSklepu, idTowaru) {}

    // Must stay the number for which UtworzDanaPGS creates this class, since Przepisz compares it
    // before casting.
    int PodajTyp() const override { return 14; }
    QString PodajSQL(TDmQORWDWykazy& wykazy, int idSklepu, const TMacSetOfIntegers& towary) const override;
    void WczytajWyniki(TDmQORWDWykazy& wykazy, const std::vector<TQORPGSDana*>& dane, TKMQuery& zapytanie,
                       const TMacIntegerIndex& indeks) override;
    void Przepisz(const TQORPGSDana& inna) override;
    void ZerujPodsumowanie(TQORPGSPodsumowanie& podsumowanie) const override;
    void DodajDoPodsumowania(TQORPGSPodsumowanie& podsumowanie, bool maWartosc) const override;
    QString PodajTekstPodsumowania(const TQORPGSPodsumowanie& podsumowanie) const override;
    int PodajWyrownanie() const override { return 1; }

    // Meaningful only while FStan is StanZWartoscia; loading also zeroes it for goods that get no
    // row.
    Currency FIlosc;
};
