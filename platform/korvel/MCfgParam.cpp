#include "platform/korvel/MCfgParam.h"

#include "platform/korvel/dtTools.h"
#include "platform/korvel/xfTools.h"

#include <QLocale>
#include <cmath>
#include <limits>

TMCfgParam::TMCfgParam(QString name, QString value) : FName(std::move(name)), FValue(std::move(value)) {}

std::unique_ptr<TMCfgParam> TMCfgParam::Clone() const
{
    return std::unique_ptr<TMCfgParam>(new TMCfgParam(*this));
}

bool TMCfgParam::HasName(const QString& name) const
{
    return FName.compare(name, Qt::CaseInsensitive) == 0;
}

QString TMCfgParam::DefaultDecode(QString stored) const
{
    return stored;
}

QString TMCfgParam::DefaultEncode(QString value) const
{
    return value;
}

QString TMCfgParam::GetAsString() const
{
    return DefaultDecode(FValue);
}

void TMCfgParam::SetAsString(const QString& value)
{
    FValue = DefaultEncode(value);
}

int TMCfgParam::GetAsInteger() const
{
    const QString text = DefaultDecode(FValue).trimmed();
    bool ok = false;
    int v = text.toInt(&ok);
    if (ok)
        return v;
    // An extended value read as an integer gives its whole part.
    auto d = TxfTools::TryFromString(text);
    if (!d || std::fabs(*d) >= double(std::numeric_limits<int>::max()))
        return 0;
    return int(std::trunc(*d));
}

void TMCfgParam::SetAsInteger(int value)
{
    FValue = DefaultEncode(QString::number(value));
}

double TMCfgParam::GetAsExtended() const
{
    return TxfTools::TryFromString(DefaultDecode(FValue)).value_or(0.0);
}

void TMCfgParam::SetAsExtended(double value)
{
    FValue = DefaultEncode(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

Currency TMCfgParam::GetAsCurrency() const
{
    return Currency::FromString(DefaultDecode(FValue)).value_or(Currency());
}

void TMCfgParam::SetAsCurrency(Currency value)
{
    FValue = DefaultEncode(value.ToShortString());
}

TDateTime TMCfgParam::GetAsDateTime() const
{
    return TdtTools::TryFromString(DefaultDecode(FValue)).value_or(TDateTime());
}

void TMCfgParam::SetAsDateTime(TDateTime value)
{
    FValue = DefaultEncode(TdtTools::ToString(value, TdtTools::dtfCompact));
}

bool TMCfgParam::GetAsBoolean() const
{
    return GetAsInteger() != 0;
}

void TMCfgParam::SetAsBoolean(bool value)
{
    SetAsInteger(value ? 1 : 0);
}
