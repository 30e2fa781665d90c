#include "documents/WartosciSql.h"

#include "framework/Liczby.h"
#include "framework/QORWDError.h"

QVariant IdDoBazy(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

QVariant DataDoBazy(TDateTime data)
{
    return data.Value() < 0.1 ? QVariant() : QVariant(data.ToQDateTime());
}

QVariant KwotaDoBazy(Currency kwota)
{
    const Currency x = kwota.Round(4);
    if (x.Abs() > LimitZapisu)
        throw EQORWDError(2006);
    return QVariant::fromValue(x);
}
