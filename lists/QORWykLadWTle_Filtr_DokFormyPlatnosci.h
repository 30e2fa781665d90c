/*
 * Keeps ticked payment forms in an inherited list; the free function finds the filter in the
 * collection and extends a query condition from those ticks.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrFormPlatnosci.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// The payment forms of ordinary documents by their code in FormaPlat.
class TQORWykLadWTle_Filtr_DokFormyPlatnosci : public TQORWykLadWTle_FiltrFormPlatnosci
{
public:
    explicit TQORWykLadWTle_Filtr_DokFormyPlatnosci(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("DokFormyPlatnosci"); }
    int PodajIdentyfikator() const override { return 10110; }
    TQORWykLadWTle_Filtr* Klonuj() const override;

    // Opens the protected Wypelnij to outside callers; a list already filled stays unchanged.
    void WypelnijFormy(TDmQORWDWykazy* wykazy) { Wypelnij(wykazy); }

protected:
    void Wypelnij(TDmQORWDWykazy* wykazy) override;
};

bool PodajWarunekFormPlatnosciDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                  bool dlaSklepow);
