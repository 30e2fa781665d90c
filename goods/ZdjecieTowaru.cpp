/*
 * Accepts a picture name only when, once trimmed, it cannot name a folder or drive.
 */
#include "goods/ZdjecieTowaru.h"

bool CzyNazwaZdjeciaTowaru(const QString& nazwa)
{
    const QString n = nazwa.trimmed();
    if (n.isEmpty() || n == u"." || n == u"..")
        return false;
    for (const QChar z : n)
        if (z == u'/' || z == u'\\' || z == u':' || z.unicode() < 0x20)
            return false;
    return true;
}
