/*
 * Builds, by joining text, an SQL condition that picks goods through a subquery.
 */
#include "platform/qordb/QORZnacznikZmianyTowaru.h"

QString TQORZnacznikZmianyTowaru::Warunek(const QString& towId, const QString& porownanie)
{
    return towId + QStringLiteral(" in (select TowId from ZnacznikZmianyTowaru where Zmiana ") + porownanie +
           QLatin1Char(')');
}
