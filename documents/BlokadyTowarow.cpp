/*
 * Narrows a query under construction to a set of goods; the text must already hold a where clause,
 * since only an "and" is added.
 */
#include "documents/BlokadyTowarow.h"

#include "platform/korvel/MacSetOfIntegers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

void OgraniczDoTowarow(QString& sql, QVariantMap& parametry, const TMacSetOfIntegers& towary,
                       const QString& kolumna)
{
    if (towary.GetCount() >= 256)
        return;
    QStringList znaczniki;
    for (int i = 0; i < towary.GetCount(); ++i) {
        // Ids 7 and 9 give "in (:T0, :T1)" with T0 = 7 and T1 = 9.
        const QString nazwa = u"T"_s + QString::number(i);
        znaczniki.append(u':' + nazwa);
        parametry.insert(nazwa, towary.GetValues(i));
    }
    // An empty set gives no rows.
    sql += znaczniki.isEmpty() ? u"and   1 = 0\r\n"_s
                               : u"and   "_s + kolumna + u" in ("_s + znaczniki.join(u", "_s) + u")\r\n"_s;
}
