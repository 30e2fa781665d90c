/*
 * Declares the three-way filter on linked invoices and returns, together with the function that
 * turns its value into SQL.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents with or without a linked invoice or return (document texts of meanings 22 and 23).
class TQORWykLadWTle_Filtr_DokPowiazaniaDF final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_DokPowiazaniaDF(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("DokPowiazaniaDF"); }
    int PodajIdentyfikator() const override { return 10017; }
    QString PodajNazwe() const override { return QStringLiteral("Powiązana faktura lub zwrot"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        // Zero is the "bez filtrowania" row, for which no condition is added.
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
};

// Returns true only when it has appended a condition. The text begins with "and", so it must
// follow an earlier condition, and the outer query must use the alias SD for shops or D otherwise.
bool DodajWarunekPowiazanDFDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow);
