#pragma once

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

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
