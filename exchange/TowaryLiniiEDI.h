#pragma once

#include "platform/korvel/Currency.h"

#include <QHash>
#include <QString>
#include <vector>

class TQORBazaDanych;

// What the goods identification of an EDI file shows and checks of one goods item.
struct TTowarLiniiEDI {
    int TowId = -1;
    bool Aktywny = false;
    int TypTowaru = 0;
    int AsId = -1;
    int Stawka = 0;
    QString Nazwa, Kod, JM, Asortyment, Indeks1, Indeks2, GrupaGTU, KodCN;
    QString Opis[4];
    int LiczbaKodowDod = 0;
    Currency CenaEw;
};

// The goods the lines of one EDI file are linked to, held in memory for the window that compares them:
// read in batches once, then one goods item again after an action changed it. Deleted goods are held too,
// since the window must tell them apart.
class TQORTowaryLiniiEDI
{
public:
    explicit TQORTowaryLiniiEDI(TQORBazaDanych* baza) : FBaza(baza) {}

    // Reads the goods of the ids not held yet.
    void Wczytaj(const std::vector<int>& idy);
    // Reads one goods item again; a goods row that is gone is forgotten.
    void WczytajTowar(int towId);
    // Null for goods that no row has.
    const TTowarLiniiEDI* Podaj(int towId) const;
    // For the callers that fill the memory themselves (a prepared set of goods).
    void Dodaj(const TTowarLiniiEDI& towar) { FTowary.insert(towar.TowId, towar); }

private:
    void Czytaj(const std::vector<int>& idy);

    TQORBazaDanych* FBaza;
    QHash<int, TTowarLiniiEDI> FTowary;
};
