#include "platform/korvel/MLgTools.h"

QString TMLgTools::GetString(const QString& section, const QString& id, const QString& defaultText)
{
    return defaultText;
}
