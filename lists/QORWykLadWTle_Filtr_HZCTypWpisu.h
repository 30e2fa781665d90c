/*
 * Declares the entry type filter, which gets its choices from WypelnijPozycje and starts on id 0,
 * together with the function that turns the choice into SQL.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Schedule entries that change prices once or for a time (promotions).
class TQORWykLadWTle_Filtr_HZCTypWpisu final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_HZCTypWpisu(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("HZCTypWpisu"); }
    int PodajIdentyfikator() const override { return 19003; }
    QString PodajNazwe() const override { return QStringLiteral("Typ wpisu"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        // Id 0 is "oba typy", for which DodajWarunekTypuWpisow adds no condition.
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
};

// True only when a line was appended to warunek.
bool DodajWarunekTypuWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
