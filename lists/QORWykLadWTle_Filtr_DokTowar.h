#pragma once

#include "lists/QORWykLadWTle_Filtr_HZCTowar.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// Documents with a line of the goods item chosen in the goods list, chosen and described as the schedule
// entries' goods item: in mode 0 their own lines, in mode 1 the lines of the documents that follow them, in
// mode 2 their own lines except for types 61, 63 and 71, which look at their following documents.
class TQORWykLadWTle_Filtr_DokTowar : public TQORWykLadWTle_Filtr_HZCTowar
{
public:
    TQORWykLadWTle_Filtr_DokTowar(bool domyslnieWidoczny, int tryb);

    QString PodajKlucz() const override { return QStringLiteral("DokTowar"); }
    int PodajIdentyfikator() const override { return 10131; }
    TQORWykLadWTle_Filtr* Klonuj() const override;

    int PodajTryb() const { return Tryb; }

private:
    int Tryb;
};

// The goods condition of either part; true whenever an item is chosen, also for replicas in mode 2, where
// nothing is appended.
bool PodajWarunekTowaruDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow);
