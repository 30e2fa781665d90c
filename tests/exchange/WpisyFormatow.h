/*
 * Reads the stored rows of one import format back from the database, so that a test can compare
 * them as a list of strings.
 */
#pragma once

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

// A stored import-format entry as "name=value" lines in stored order.
inline QStringList WpisFormatu(TQORBazaDanych& baza, int nr)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    // Without the sort on ZasobId the engine could return the rows in another order.
    q.SetSQL(QStringLiteral("select Typ, Sciezka from Zasob where Tabela = 1093 and Id = :Id order by ZasobId"));
    q.ParamByName(QStringLiteral("Id")).SetAsInteger(nr);
    QStringList wynik;
    for (q.Open(); !q.GetEof(); q.Next())
        wynik << q.FieldByName(QStringLiteral("Typ")).GetAsString() + u'=' +
                     q.FieldByName(QStringLiteral("Sciezka")).GetAsString();
    return wynik;
}
