/*
 * Builds the SQL that decides, row by row inside the query, whether a contractor's data show or
 * the placeholder stands in.
 */
#include "platform/qordb/DaneOsobFizycznych.h"

#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

bool TDaneOsobFizycznych::CzyWidzi(const TQORBazaDanych& baza)
{
    return baza.GetUprawnienia().Contains(Prawo);
}

QString TDaneOsobFizycznych::Warunek(const QString& alias, bool widzi)
{
    // In SQL a null compared with <> is never true, so a null Osoba needs its own test.
    return widzi ? QStringLiteral("(%1.Osoba <> -1 or %1.Osoba is null)").arg(alias)
                 : QStringLiteral("(%1.Osoba is null or %1.Osoba = 0)").arg(alias);
}

QString TDaneOsobFizycznych::Kolumna(const QString& alias, const QString& kolumna, bool widzi)
{
    return QStringLiteral("case when %1 then %2.%3 else '%4' end")
        .arg(Warunek(alias, widzi), alias, kolumna, Zastepnik());
}
