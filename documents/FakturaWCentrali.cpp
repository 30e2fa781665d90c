/*
 * Splits a "date;number" text at its first semicolon, so any later ones stay in the number, and
 * drops the time part of the date.
 */
#include "documents/FakturaWCentrali.h"

#include "platform/korvel/dtTools.h"

#include <optional>

bool RozbierzFaktureWCentrali(const QString& tekst, TDateTime& data, QString& numer)
{
    const qsizetype srednik = tekst.indexOf(QLatin1Char(';'));
    if (srednik < 0)
        return false;
    const std::optional<TDateTime> odczyt = TdtTools::TryFromString(tekst.left(srednik).trimmed());
    if (!odczyt)
        return false;
    data = odczyt->Date();
    numer = tekst.mid(srednik + 1).trimmed();
    return true;
}
