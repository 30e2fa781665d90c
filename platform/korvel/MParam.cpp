#include "platform/korvel/MParam.h"

#include <QDateTime>

void TMParam::SetValue(const QVariant& value)
{
    if (value.isNull())
        FValue.clear();
    else
        FValue = value;
    FBound = true;
}

void TMParam::SetValue(QVariant&& value)
{
    if (value.isNull())
        FValue.clear();
    else
        FValue = std::move(value);
    FBound = true;
}

void TMParam::SetAsId(int value)
{
    if (value < 0)
        SetNull();
    else
        SetAsInteger(value);
}

void TMParam::SetAsDateTime(TDateTime value)
{
    SetValue(value.ToQDateTime());
}

void TMParam::Clear()
{
    FValue = QVariant();
    FBound = false;
}
