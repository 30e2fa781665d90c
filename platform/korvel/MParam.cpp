#include "platform/korvel/MParam.h"

#include <QDateTime>

namespace MParam_detail
{

// QVariant::isNull without its calls into the library: a query's values are
// set for every row it runs.
inline bool CzyPusta(const QVariant& v)
{
    const QVariant::Private& d = v.data_ptr();
    if (d.is_null || !d.typeInterface())
        return true;
    return (d.type().flags() & QMetaType::IsPointer) && v.isNull();
}

} // namespace MParam_detail

void TMParam::SetValue(const QVariant& value)
{
    if (MParam_detail::CzyPusta(value))
        FValue.clear();
    else
        FValue = value;
    FBound = true;
}

void TMParam::SetValue(QVariant&& value)
{
    if (MParam_detail::CzyPusta(value))
        FValue.clear();
    else
        FValue = std::move(value);
    FBound = true;
}

void TMParam::SetAsDateTime(TDateTime value)
{
    SetValue(value.ToQDateTime());
}
