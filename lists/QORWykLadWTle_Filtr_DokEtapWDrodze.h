#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents in transit or delivered: in transit while a text of meaning 119 reads 0.
class TQORWykLadWTle_Filtr_DokEtapWDrodze final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    TQORWykLadWTle_Filtr_DokEtapWDrodze(bool domyslnieWidoczny, bool czyWydanie);

    QString PodajKlucz() const override { return QStringLiteral("DokEtapWDrodze"); }
    int PodajIdentyfikator() const override { return 10021; }
    QString PodajNazwe() const override
    {
        return CzyWydanie ? QStringLiteral("Etap wydania") : QStringLiteral("Etap dostawy");
    }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;

private:
    bool CzyWydanie;
};

bool DodajWarunekEtapuWDrodzeDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                 bool dlaSklepow);
// The head of the subquery over the document's texts, shared with the status in transit.
QString PodajGloweTekstowDok(bool dlaSklepow);
