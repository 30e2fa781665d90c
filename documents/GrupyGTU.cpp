#include "documents/GrupyGTU.h"

void WypelnijGrupyGTU(QSet<QString>& grupy)
{
    grupy.clear();
    for (int i = 1; i <= 13; ++i)
        grupy.insert(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
}
