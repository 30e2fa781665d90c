/*
 * Turns a requested sort column into an order clause using a list's column table. The column text
 * in the clause is copied from the table, not from the request.
 */
#include "goods/SortowanieListy.h"

QString ZnajdzPoleSortowania(TPolaSortowania pola, const QString& nazwa)
{
    const QString przycieta = nazwa.trimmed();
    for (const TPoleSortowania& p : pola) {
        const QString pole = QString::fromUtf16(p.Pole);
        if (przycieta.compare(pole, Qt::CaseInsensitive) == 0)
            return pole;
    }
    return {};
}

QString KlauzulaSortowania(TPolaSortowania pola, const QString& pole, bool rosnaco, const QString& domyslna)
{
    const QString znane = ZnajdzPoleSortowania(pola, pole);
    if (znane.isEmpty())
        return domyslna;
    // The entry is looked up again for its tie-breaks: " nazwa " against {"Nazwa", ", TowId"}
    // ascending gives "order by Nazwa asc, TowId".
    for (const TPoleSortowania& p : pola)
        if (znane == QString::fromUtf16(p.Pole))
            return QStringLiteral("order by ") + znane +
                   (rosnaco ? QStringLiteral(" asc") : QStringLiteral(" desc")) + QString::fromUtf16(p.Dalej);
    return domyslna;
}
