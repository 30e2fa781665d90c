/*
 * Declares a fixed-list filter for buffered documents whose choices come from WypelnijPozycje and
 * whose default is the first of them.
 */
#pragma once

#include "lists/QORWykLadWTle_FiltrWyborZListyStalej.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents waiting in the buffer; the document-type condition reads it.
class TQORWykLadWTle_Filtr_WBuforze final : public TQORWykLadWTle_FiltrWyborZListyStalej
{
public:
    explicit TQORWykLadWTle_Filtr_WBuforze(bool domyslnieWidoczny);

    QString PodajKlucz() const override { return QStringLiteral("DokWBuforze"); }
    int PodajIdentyfikator() const override { return 10009; }
    QString PodajNazwe() const override { return QStringLiteral("W buforze"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PodajWartoscDomyslna(int& id) const override
    {
        // Has to stay an id that WypelnijPozycje adds, here "nie".
        id = 0;
        return true;
    }
    void WypelnijPozycje() override;
};
