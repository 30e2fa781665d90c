#pragma once

#include <QString>

class TDmQORWDWykazy;
class TQORPrtMag;

// What the lot card shows of a lot beside its own fields: the names of its goods, warehouse and supplier and
// the goods' lot-handling profile, for an own lot or a shop's replica. A name not found stays empty.
struct TNazwyPartii {
    QString Towar;
    QString Magazyn;
    QString Dostawca;
    int ObslugaPartii = 0;

    void Wczytaj(TDmQORWDWykazy* wykazy, const TQORPrtMag& partia);

    // For a plant passport of an own lot with a supplier: the supplier's register text and country code.
    QString RejestrDostawcy;
    QString KrajDostawcy;
    void WczytajDanePaszportu(TDmQORWDWykazy* wykazy, const TQORPrtMag& partia);
    // The code of the goods' country of origin; empty when the goods have none.
    static QString KodKrajuPochodzenia(TDmQORWDWykazy* wykazy, int towId);

    // True when no own lot carries the number; otherwise false and "TowId/PMId" of the first lot found.
    static bool CzyNrPartiiWolny(TDmQORWDWykazy* wykazy, const QString& nrPartii, QString& partia);
};
