/*
 * Declares a filter with a fixed list of choices, known by the identifier 10026, which starts on
 * the row for all documents.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents by split payment; the document list reads it before each load.
class TQORWykLadWTle_Filtr_DokPlatnoscMPP final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_DokPlatnoscMPP(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("DokPlatnoscMPP"); }
    int PodajIdentyfikator() const override { return 10026; }
    QString PodajNazwe() const override { return QStringLiteral("Filtr MPP"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        // Zero would not do as the neutral value here, because it is the row for documents that
        // may be paid in the ordinary way.
        id = -1;
        return true;
    }
    void WypelnijPozycje() override;
};
