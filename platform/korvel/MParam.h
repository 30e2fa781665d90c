#pragma once

#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QVariant>

// The value of one ":name" parameter of a query. It always reaches the
// engine as a bound value, never as statement text.
class TMParam
{
public:
    explicit TMParam(QString name) : FName(std::move(name)) {}

    const QString& GetName() const { return FName; }
    // False until a value (null included) has been given.
    bool GetBound() const { return FBound; }
    const QVariant& GetValue() const { return FValue; }

    void SetValue(const QVariant& value);
    void SetValue(QVariant&& value);
    void SetAsString(const QString& value) { SetValue(value); }
    void SetAsInteger(int value) { SetValue(qlonglong(value)); }
    void SetAsLargeInt(qint64 value) { SetValue(qlonglong(value)); }
    void SetAsDateTime(TDateTime value);

private:
    QString FName;
    QVariant FValue;
    bool FBound = false;
};
