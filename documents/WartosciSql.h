#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class TKMQuery;
class TQORBazaDanych;

// Bound values of the document statements: an id below 0 is NULL, as is a date before the zero date.
QVariant IdDoBazy(int id);
QVariant DataDoBazy(TDateTime data);
// Rounded to four decimals; EQORWDError 2006 beyond what a field holds.
QVariant KwotaDoBazy(Currency kwota);
// The same for an amount held in floating point, also one far beyond what a field holds.
QVariant KwotaDoBazy(double kwota);

// A document text as stored: trimmed, at most 255 characters, trimmed again after the cut.
QString PrzytnijTekstDokumentu(const QString& tekst);
// Binds the query to the connection and opens the statement with the values; `pusty` opens it without rows.
void OtworzZapytanie(TQORBazaDanych& baza, TKMQuery& q, const QString& sql, const QVariantMap& parametry,
                     bool pusty = false);
