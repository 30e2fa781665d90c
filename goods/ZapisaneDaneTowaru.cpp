/*
 * Reads goods straight from the Towar table: the stored name and prices of one item, or the ids
 * belonging to an article. Both functions query the given database on each call and keep nothing.
 */
#include "goods/ZapisaneDaneTowaru.h"

#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

bool WczytajZapisaneDaneTowaru(TQORBazaDanych& baza, int towId, TZapisaneDaneTowaru& dane)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select Nazwa, CenaDet, CenaHurt, CenaNoc, CenaDod from Towar where TowId = :TowId"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.Open();
    if (q.IsEmpty()) {
        // Clears the caller's structure, so values from an earlier read cannot pass for this
        // item's.
        dane = {};
        return false;
    }
    dane.Nazwa = q.FieldByName(u"Nazwa"_s).GetAsString();
    // The order fixes the index in Ceny; CenaNoc, for example, lands in Ceny[2].
    const char* kolumny[] = {"CenaDet", "CenaHurt", "CenaNoc", "CenaDod"};
    for (int i = 0; i < 4; ++i)
        dane.Ceny[i] = PobierzCeneZPola(q.FieldByName(QString::fromLatin1(kolumny[i])));
    return true;
}

QList<int> PodajTowaryArtykulu(TQORBazaDanych& baza, int artId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    // There is no filter on Aktywny, so deactivated goods are listed too.
    q.SetSQL(u"select TowId from Towar where ArtId = :ArtId"_s);
    q.ParamByName(u"ArtId"_s).SetAsInteger(artId);
    q.Open();
    QList<int> wynik;
    for (q.First(); !q.GetEof(); q.Next())
        wynik.append(q.FieldByName(u"TowId"_s).GetAsInteger());
    return wynik;
}
