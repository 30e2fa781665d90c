#pragma once

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"

#include <QStringList>
#include <functional>
#include <map>

// The rows a statement gives, each as its values joined by "|" (null as "null"), in the statement's order.
inline QStringList WierszeZapytania(TQORBazaDanych& baza, const QString& sql)
{
    QStringList wynik;
    auto kursor = baza.GetPolaczenie().Otworz(sql);
    QVariantList w;
    while (kursor->Nastepny(w)) {
        QStringList komorki;
        for (const QVariant& v : w)
            komorki << (v.isNull() ? QStringLiteral("null") : v.toString());
        wynik << komorki.join(u'|');
    }
    return wynik;
}

// Every table of the database's own schema, by name, sorted.
inline QStringList TabeleBazy(TQORBazaDanych& baza)
{
    QStringList tabele = WierszeZapytania(
        baza, TQORSchemat::CzyPostgres(baza.GetPolaczenie())
                  ? QStringLiteral("select table_name from information_schema.tables where table_schema = "
                                   "current_schema() and table_type = 'BASE TABLE'")
                  : QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite%'"));
    tabele.sort();
    return tabele;
}

// Every row of every table, by table in lower case: each row its values in column order joined by "|",
// exactly as stored (null as "null") or as `wartosc` gives them, the rows sorted.
inline std::map<QString, QStringList> WierszeBazy(TQORBazaDanych& baza,
                                                  const std::function<QString(TMField&)>& wartosc = {})
{
    std::map<QString, QStringList> wynik;
    for (const QString& tabela : TabeleBazy(baza)) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(QStringLiteral("select * from ") + tabela);
        q.Open();
        QStringList wiersze;
        for (q.First(); !q.GetEof(); q.Next()) {
            QStringList wartosci;
            for (int i = 0; i < q.GetFields().GetCount(); ++i) {
                TMField& pole = *q.GetFields().GetField(i);
                wartosci << (wartosc ? wartosc(pole) : pole.GetIsNull() ? QStringLiteral("null") : pole.GetAsString());
            }
            wiersze << wartosci.join(u'|');
        }
        wiersze.sort();
        wynik[tabela.toLower()] = wiersze;
    }
    return wynik;
}
