/*
 * Finds, through the caller's own SQL, the record that already holds a dictionary name, reading
 * the id from the first column of the first row returned.
 */
#include "goods/NazwySlownikow.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

int ZnajdzIdPoNazwie(TQORBazaDanych& baza, const QString& sql, const QString& nazwa, int pomijaneId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("Nazwa")).SetAsString(nazwa.trimmed());
    q.ParamByName(QStringLiteral("Id")).SetAsInteger(pomijaneId);
    q.Open();
    return q.IsEmpty() ? -1 : q.GetFields().GetField(0)->GetAsInteger();
}
