#pragma once

#include "platform/korvel/Currency.h"

#include <QString>

class TDmQORTowar;

// The label fields of a goods item taken when its label was asked for, so that a label of a goods item an
// edit window holds (maybe never saved) shows the values of that moment.
class TQORTowarDlaEtykiety
{
public:
    // Reads the notes too, which may load them; a getter's error leaves the constructor.
    explicit TQORTowarDlaEtykiety(TDmQORTowar& towar);

    // Writes every field but the id into the record, in the order the setters need (the short name after
    // the name, which may make one up); gives the id, -1 for a goods item never saved.
    int PrzepiszDoTowaru(TDmQORTowar& towar) const;

    int Id = -1;
    QString Nazwa;
    QString Skrot;
    QString Indeks1;
    QString Indeks2;
    QString Kod;
    int Producent = -1;
    int JMId = -1;
    int AsId = -1;
    int Stawka = -1;
    Currency CenaEw;
    Currency CenaDet;
    Currency CenaHurt;
    Currency CenaDod;
    Currency CenaNoc;
    Currency IleWCalosci;
    QString Opis1, Opis2, Opis3, Opis4;
    QString Notatki;
};
