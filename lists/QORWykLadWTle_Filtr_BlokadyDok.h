/*
 * Declares a filter with fixed choices and the function that adds its condition; they are tied by
 * the number 10003, under which the function looks the filter up.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Own documents by their edit lock: none, exclusive editing or a complete lock.
class TQORWykLadWTle_Filtr_BlokadyDok final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_BlokadyDok(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("DokBlokady"); }
    int PodajIdentyfikator() const override { return 10003; }
    QString PodajNazwe() const override { return QStringLiteral("Blokada edycji"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    // Zero is also the initial value, through the base class, and the one clearing returns to.
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
};

// Appends to `warunek` and gives true only if it added something.
bool DodajWarunekBlokadDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek);
