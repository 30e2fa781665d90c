/*
 * Declares one filter class that serves three kinds of link, along with the function that builds
 * the matching SQL condition.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents with or without a settling invoice, a receipt text or a warehouse document they settle.
class TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    // With czyDokMag false the filter looks for an invoice and czyParagon has no effect; with it
    // true, czyParagon chooses between a receipt and a warehouse document.
    TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag(bool domyslnieWidoczny, bool czyDokMag, bool czyParagon);

    // The key and the identifier are the same for all three kinds, so they cannot tell them apart;
    // only the flags can.
    QString PodajKlucz() const override { return QStringLiteral("DokPowiazanieFaktDokMag"); }
    int PodajIdentyfikator() const override { return 10016; }
    QString PodajNazwe() const override
    {
        return !CzyDokMag   ? QStringLiteral("Powiązanie z fakturą")
               : CzyParagon ? QStringLiteral("Powiązanie z paragonem")
                            : QStringLiteral("Powiązanie z dok. mag.");
    }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajOpisPanelu(int n, int& pole, quint16& skrot, QString& obrazek, QString& opis, QString& tekst,
                         QString& podpowiedz, bool& zamykany, bool& edytowalny) const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        // Zero is the "wszystkie" row, which adds no condition.
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
    // DodajWarunekPowiazaniaFaktDokMag reads these two flags to choose the query.
    bool CzyDlaDokMag() const { return CzyDokMag; }
    bool CzyDlaParagonu() const { return CzyParagon; }

private:
    bool CzyDokMag;
    bool CzyParagon;
};

// The appended text starts with "and" and refers to the outer document as D, or as SD when
// dlaSklepow is true.
bool DodajWarunekPowiazaniaFaktDokMag(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                      bool dlaSklepow);
