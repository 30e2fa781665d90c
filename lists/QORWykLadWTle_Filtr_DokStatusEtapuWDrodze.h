/*
 * Declares a fixed-list filter for the delivery status of documents, together with the function
 * that turns its choice into an SQL condition.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents in transit by the status of their delivery (a text of meaning 247).
class TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("DokStatEtapuWDrodze"); }
    // The condition function looks the filter up by this same number, so both must change
    // together.
    int PodajIdentyfikator() const override { return 10031; }
    QString PodajNazwe() const override { return QStringLiteral("Status dostawy w drodze"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    // Starts at 0, "wszystkie", which adds no condition.
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
};

// Appends to warunek and returns true only when a status other than 0 is chosen; otherwise the
// text stays as it was.
bool DodajWarunekStatusuEtapuWDrodzeDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                        bool dlaSklepow);
