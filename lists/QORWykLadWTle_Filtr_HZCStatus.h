#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Schedule entries by status: active or deleted and, for entries other than cyclic patterns, planned,
// running or finished. It starts restricted, so its close box shows from the start.
class TQORWykLadWTle_Filtr_HZCStatus final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    TQORWykLadWTle_Filtr_HZCStatus(bool domyslnieWidoczny, bool czyWzorce);

    QString PodajKlucz() const override { return QStringLiteral("HZCStatus"); }
    int PodajIdentyfikator() const override { return 19002; }
    QString PodajNazwe() const override { return QStringLiteral("Status"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    bool PodajWartoscPoczatkowa(int& id) const override
    {
        id = CzyWzorce ? 1 : 3;
        return true;
    }
    void WypelnijPozycje() override;

    bool CzyDlaWzorcow() const { return CzyWzorce; }

private:
    bool CzyWzorce;
};

// Active entries only when the list has no status filter.
bool DodajWarunekStatusuWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
