#include "contractors/DmQORKontrahent.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

bool TDmQORKontrahent::CzyPlatnikiemNaFakturach(const QList<int>& typyDokumentow)
{
    if (CzyNowy() || typyDokumentow.isEmpty())
        return false;
    QStringList parametry;
    for (int i = 0; i < typyDokumentow.size(); ++i)
        parametry << u":T"_s + QString::number(i);
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select count(*) from DokDodKth DDK, Dok D\r\n"
             u"where DDK.KontrId = :KontrId and DDK.Znaczenie = 1 and D.DokId = DDK.DokId\r\n"
             u"and D.TypDok in ("_s +
             parametry.join(u", "_s) + u')');
    q.ParamByName(u"KontrId"_s).SetAsInteger(PodajId());
    for (int i = 0; i < typyDokumentow.size(); ++i)
        q.ParamByName(u"T"_s + QString::number(i)).SetAsInteger(typyDokumentow.at(i));
    q.Open();
    return q.GetFields().GetField(0)->GetAsInteger() > 0;
}

void TDmQORKontrahent::OznaczZmianeRoliSklepu(int sklepId)
{
    // Inside the contractor's save: a refused or failed save leaves the goods' flags as they were.
    PodajBazeDanych()->ExecSQL(u"update SklepFlagi set ZmianaTylkoCen = getdate()\r\nwhere SklepId = :SklepId"_s,
                               {{u"SklepId"_s, sklepId}});
}
