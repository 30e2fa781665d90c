/*
 * Describes a filter on the price level of entries, with 0 as the default that restricts nothing,
 * and the function that appends its condition. The function looks the filter up by the number
 * 19001, so PodajIdentyfikator and that lookup have to agree.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Schedule entries of purchase or sale prices, or linked pairs of both.
class TQORWykLadWTle_Filtr_HZCPoziomCen final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_HZCPoziomCen(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("HZCPoziomCen"); }
    int PodajIdentyfikator() const override { return 19001; }
    QString PodajNazwe() const override { return QStringLiteral("Poziom cen"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
};

bool DodajWarunekPoziomuCenWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
