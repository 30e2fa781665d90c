/*
 * Answers two questions about the Sklep table straight from the database, without a loaded
 * contractor: which shop uses a warehouse, and which shops belong to a given head office.
 */
#include "contractors/DmQORKontrahent.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QString>

using namespace Qt::StringLiterals;

// Gives the matching shop with the lowest id, or -1 with the name empty and the flag off when
// there is none. The shop in pominSklepId is left out, so a shop can ask whether another one has
// its warehouse.
int TDmQORKontrahent::PodajSklepZMagazynem(TQORBazaDanych& baza, int magId, int pominSklepId, QString& nazwa,
                                           bool& nieaktywny)
{
    nazwa.clear();
    nieaktywny = false;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select S.SklepId, K.Nazwa, K.Aktywny\r\n"
             "from Sklep S join Kontrahent K on K.KontrId = S.SklepId\r\n"
             "where S.MagId = :Mag and S.SklepId <> :Pomin\r\n"
             "order by S.SklepId"_s);
    q.ParamByName(u"Mag"_s).SetAsInteger(magId);
    q.ParamByName(u"Pomin"_s).SetAsInteger(pominSklepId);
    q.Open();
    if (q.GetEof())
        return -1;
    nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
    nieaktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() == 0;
    return q.FieldByName(u"SklepId"_s).GetAsInteger();
}

void TDmQORKontrahent::PobierzSklepyWlasneNaCentrale(TQORBazaDanych& baza, const QString& centrala,
                                                     TMacSetOfIntegers& sklepy, int& biezacy)
{
    sklepy.Clear();
    biezacy = -1;
    TKMQuery q;
    baza.PowiazQuery(q);
    // A shop counts when its role is 0 or null, its serial number is not blank, and description
    // 125 is either absent or equal to centrala.
    q.SetSQL(u"select S.SklepId, S.NrSeryjny\r\n"
             "from Sklep S\r\n"
             "where coalesce(S.Rola, 0) = 0 and trim(coalesce(S.NrSeryjny, '')) <> ''\r\n"
             "and not exists (select 1 from KontrOpis O where O.KontrId = S.SklepId and O.Znaczenie = 125\r\n"
             "                and O.Tekst <> :Centrala)\r\n"
             "order by S.SklepId"_s);
    q.ParamByName(u"Centrala"_s).SetAsString(centrala);
    for (q.Open(); !q.GetEof(); q.Next()) {
        const int id = q.FieldByName(u"SklepId"_s).GetAsInteger();
        sklepy.Add(id);
        // Biezacy stays -1 unless a listed shop's serial number equals centrala exactly; should
        // several match, the highest id remains.
        if (!centrala.isEmpty() && q.FieldByName(u"NrSeryjny"_s).GetAsString() == centrala && id > 0)
            biezacy = id;
    }
}
