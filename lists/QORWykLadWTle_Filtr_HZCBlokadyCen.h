/*
 * Describes a filter with three fixed positions, where 0 is the default and sets no condition,
 * together with the function that turns the choice into SQL. Only the identifier 19011 joins the
 * two, so it has to change in both places at once.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Schedule entries that do or do not set price locks.
class TQORWykLadWTle_Filtr_HZCBlokadyCen final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_HZCBlokadyCen(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("HZCBlokadyCen"); }
    int PodajIdentyfikator() const override { return 19011; }
    QString PodajNazwe() const override { return QStringLiteral("Blokady cen"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
};

bool DodajWarunekBlokadCenWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
