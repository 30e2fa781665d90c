/*
 * Describes a yes, no or unrestricted filter and the function that appends its condition to a
 * query. Position 0 is the default and means no restriction, and the function finds the filter by
 * the number 19012, which must match PodajIdentyfikator.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Schedule entries imposed on the shops, or not.
class TQORWykLadWTle_Filtr_HZCNarzucane final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_HZCNarzucane(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("HZCNarzucane"); }
    int PodajIdentyfikator() const override { return 19012; }
    QString PodajNazwe() const override { return QStringLiteral("Narzucane"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
};

bool DodajWarunekNarzuconychWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
