#include "platform/korvel/MParam.h"

#include <QDateTime>

void TMParam::SetValue(const QVariant& value)
{
    FValue = value.isNull() ? QVariant() : value;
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
