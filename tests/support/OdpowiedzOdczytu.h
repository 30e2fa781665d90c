#pragma once

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <utility>

// A read's answer as a test compares it with the engine's: its first column's name and type, then each row's
// value of that column with the value's type; and whether the read reached no engine (the read buffer gave it).
inline std::pair<QStringList, bool> OdpowiedzOdczytu(TMSqlPolaczenie& polaczenie, const QString& sql,
                                                     const QVariantMap& parametry)
{
    QStringList wynik;
    const qint64 przed = polaczenie.GetLicznikiSilnika().Polecenia;
    const auto kursor = polaczenie.Otworz(sql, parametry);
    wynik.append(kursor->GetNazwaKolumny(0) + u'/' + QString::number(kursor->GetTypKolumny(0)));
    QVariantList w;
    while (kursor->Nastepny(w))
        wynik.append(QString::fromLatin1(w.value(0).typeName()) + u':' + w.value(0).toString());
    return {wynik, polaczenie.GetLicznikiSilnika().Polecenia == przed};
}

// The engine's own answer of a read whose text ends in its conditions: a condition that holds for every row
// but names a function of chance keeps the read buffer out.
inline QStringList OdpowiedzSilnika(TMSqlPolaczenie& polaczenie, const QString& sql, const QVariantMap& parametry)
{
    return OdpowiedzOdczytu(polaczenie, sql + QStringLiteral(" and random() is not null"), parametry).first;
}
