#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

// One goods item of the edited schedule entry found on one other entry of the same type planned for an
// overlapping time. The schedule entry window fills it; the overlapping-promotions dialog reads it and sets
// only `Wybrany`. A price below -0.9 means the entry sets no such price.
class TQORPromocjaTowaru
{
public:
    bool Wybrany = false;
    int Pozycja = -1;
    int TowId = -1;
    QString KodTowaru;
    QString NazwaTowaru;
    double Cena = -1;
    double CenaDod = -1;
    double CenaNoc = -1;
    double CenaHurt = -1;
    int HarmId = -1;
    TDateTime WaznyOd;
    TDateTime WaznyDo;
    QString HarmNazwa;
    double InnaCena = -1;
    double InnaCenaDod = -1;
    double InnaCenaNoc = -1;
    double InnaCenaHurt = -1;

    QString PodajCzasPromocji() const;
    QString PodajNazweHarm() const;

    // "0.00", or empty for a price the entry does not set.
    static QString TekstCeny(double cena);
    // The two prices differ by a grosz or more; a mere rounding rest does not count.
    static bool CzyRozneCeny(double a, double b);
};

// By position on the edited entry, then by the other entry's start: a goods item's rows follow one another.
int PorownajPromocjeTowaru(const TQORPromocjaTowaru& a, const TQORPromocjaTowaru& b);
// The date, a blank and the time as hours and minutes.
QString TekstDatyICzasu(TDateTime czas);
