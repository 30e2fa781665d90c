/*
 * Builds the order clause of a dictionary list from a table of permitted columns. A requested
 * column is used only to find its table row, and the clause takes the row's own spelling.
 */
#include "contractors/SortowanieSlownikow.h"

QString ZnajdzPoleSortowaniaSlownika(TPolaSortowaniaSlownika pola, const QString& nazwa)
{
    const QString przycieta = nazwa.trimmed();
    for (const TPoleSortowaniaSlownika& p : pola)
        if (przycieta.compare(QString::fromUtf16(p.Pole), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(p.Pole);
    return {};
}

QString KlauzulaSortowaniaSlownika(TPolaSortowaniaSlownika pola, const QString& pole, bool rosnaco,
                                   const QString& domyslna)
{
    const QString kierunek = rosnaco ? QStringLiteral("asc") : QStringLiteral("desc");
    const QString znane = ZnajdzPoleSortowaniaSlownika(pola, pole);
    for (const TPoleSortowaniaSlownika& p : pola)
        if (!znane.isEmpty() && znane == QString::fromUtf16(p.Pole)) {
            // With Pole "Nazwa", Dalej ", Kod %1" and rosnaco false, the clause is "order by Nazwa
            // desc, Kod desc".
            QString dalej = QString::fromUtf16(p.Dalej);
            dalej.replace(QStringLiteral("%1"), kierunek);
            return QStringLiteral("order by ") + znane + QLatin1Char(' ') + kierunek + dalej;
        }
    return domyslna;
}
