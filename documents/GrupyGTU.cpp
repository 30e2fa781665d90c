/*
 * Rebuilds a set of codes from the list PodajKodyGTU supplies.
 */
#include "documents/GrupyGTU.h"

#include "goods/GrupyGTU.h"

#include <QStringList>

void WypelnijGrupyGTU(QSet<QString>& grupy)
{
    grupy.clear();
    QStringList kody;
    PodajKodyGTU(&kody);
    for (const QString& kod : kody)
        grupy.insert(kod);
}
