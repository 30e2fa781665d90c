/*
 * Builds a semicolon-separated reference to a receipt line; the seven fields keep their places, so
 * an empty one still leaves its separator.
 */
#include "exchange/OpisyParagonu.h"

#include "platform/korvel/dtTools.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString ZbudujDaneParagonu(bool zParagonu, int id, int numerPozycji, const QString& pole4, TDateTime data,
                           const QString& pole6, const QString& pole7)
{
    if (id < 0 || numerPozycji < 0)
        return {};
    // Position 3 is written as 2 for a till receipt and as 3 for a receipt document.
    const int numer = zParagonu ? numerPozycji - 1 : numerPozycji;
    return QStringList{zParagonu ? u"P"_s : u"D"_s,
                       QString::number(id),
                       QString::number(numer),
                       pole4,
                       TdtTools::ToString(data, TdtTools::dtfCompact),
                       pole6,
                       pole7}
        .join(u';');
}
