#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents whose recipient or supplier must be a VAT payer (descriptions 123 and 124 of the payer).
class TQORWykLadWTle_Filtr_DokKthPlatnikiem final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    TQORWykLadWTle_Filtr_DokKthPlatnikiem(bool domyslnieWidoczny, bool czyOdbiorca);

    QString PodajKlucz() const override
    {
        return CzyOdbiorca ? QStringLiteral("OdbiorcaPlatnikiem") : QStringLiteral("DostawcaPlatnikiem");
    }
    int PodajIdentyfikator() const override { return CzyOdbiorca ? 10072 : 10071; }
    QString PodajNazwe() const override
    {
        return CzyOdbiorca ? QStringLiteral("Odbiorca płatnikiem") : QStringLiteral("Dostawca płatnikiem");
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
    bool CzyOdbiorca;
};

// Both filters set make one condition with "or", the supplier's mark first.
bool DodajWarunekKthPlatnikiemDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                  bool dlaSklepow);
