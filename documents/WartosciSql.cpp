/*
 * Turns the program's ids, dates, amounts and texts into values a statement can bind, and opens a
 * query with such values. An amount out of range ends in an exception instead of being cut.
 */
#include "documents/WartosciSql.h"

#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <cmath>

QVariant IdDoBazy(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

QVariant DataDoBazy(TDateTime data)
{
    // A date of value 0 goes out as NULL too, not only one below it.
    return data.Value() < 0.1 ? QVariant() : QVariant(data.ToQDateTime());
}

QVariant KwotaDoBazy(Currency kwota)
{
    const Currency x = kwota.Round(4);
    if (x.Abs() > LimitZapisu)
        throw EQORWDError(2006);
    return QVariant::fromValue(x);
}

QVariant KwotaDoBazy(double kwota)
{
    // Beyond the field's limit the amount may also lie past what Currency holds, which must not turn into
    // another error than the field's own.
    if (!std::isfinite(kwota) || std::abs(kwota) >= 1e11)
        throw EQORWDError(2006);
    return KwotaDoBazy(Currency::FromDouble(kwota));
}

QString PrzytnijTekstDokumentu(const QString& tekst)
{
    constexpr int dlugosc = 255;
    // Trimmed before the cut so that leading blanks do not use up the 255 characters.
    const QString t = tekst.trimmed();
    return t.size() > dlugosc ? t.left(dlugosc).trimmed() : t;
}

void OtworzZapytanie(TQORBazaDanych& baza, TKMQuery& q, const QString& sql, const QVariantMap& parametry,
                     bool pusty)
{
    // Closed first, so a query still open from an earlier statement can be used again.
    q.Close();
    baza.PowiazQuery(q);
    q.SetOpenEmpty(pusty);
    q.SetSQL(sql);
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
}
