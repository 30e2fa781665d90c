/*
 * Supplies one fixed list of printer driver names, as a string list and as quoted text ready for
 * an SQL "in (...)" condition.
 */
#include "lists/TypyDrukarekFiskalnych.h"

#include "platform/korvel/xTools.h"

using namespace Qt::StringLiterals;

const QStringList& PodajSterownikiDrukarekFiskalnych()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList Sterowniki{u"DF_KASIX_7"_s, u"DF_KSXG"_s, u"DF_KSXM"_s, u"DF_KSXN"_s,
                                        u"DF_KSXP"_s};
    return Sterowniki;
}

QString PodajTypyDrukarekFiskalnych()
{
    QStringList cytowane;
    for (const QString& t : PodajSterownikiDrukarekFiskalnych())
        cytowane << TxTools::ToDBField(t);
    return cytowane.join(u", "_s);
}
