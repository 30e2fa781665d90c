#include "contractors/DmQORKontrahent.h"

#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

void TDmQORKontrahent::OznaczZmianeRoliSklepu(int sklepId)
{
    // Inside the contractor's save: a refused or failed save leaves the goods' flags as they were.
    PodajBazeDanych()->ExecSQL(u"update SklepFlagi set ZmianaTylkoCen = getdate()\r\nwhere SklepId = :SklepId"_s,
                               {{u"SklepId"_s, sklepId}});
}
