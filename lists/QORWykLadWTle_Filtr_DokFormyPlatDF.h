#pragma once

#include "lists/QORWykLadWTle_FiltrFormPlatnosci.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TQORWykLadWTle_ListaFiltrow;

// The payment kinds of receipts (type 21) and takings reports (type 53): a document passes when the amount
// paid in one of the ticked kinds is not zero.
class TQORWykLadWTle_Filtr_DokFormyPlatDF : public TQORWykLadWTle_FiltrFormPlatnosci
{
public:
    TQORWykLadWTle_Filtr_DokFormyPlatDF(bool domyslnieWidoczny, int typDok);

    QString PodajKlucz() const override { return QStringLiteral("DokFormyPlatDF"); }
    int PodajIdentyfikator() const override { return 10109; }
    TQORWykLadWTle_Filtr* Klonuj() const override;

    void WypelnijRodzaje(TDmQORWDWykazy* wykazy) { Wypelnij(wykazy); }
    int PodajTypDok() const { return TypDok; }
    const TMacSetOfIntegers& PodajOferowane() const { return Oferowane; }

protected:
    void Wypelnij(TDmQORWDWykazy* wykazy) override;

private:
    int TypDok;
    TMacSetOfIntegers Oferowane;
};

bool PodajWarunekFormPlatDFDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow);
