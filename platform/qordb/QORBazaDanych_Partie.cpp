#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

bool TQORBazaDanych::CzyUpgradeWykryty(int numer) const
{
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(u"select count(*) as Ile from UpgradeBazy where NrUpgrade = :Nr"_s);
    q.ParamByName(u"Nr"_s).SetAsInteger(numer);
    q.Open();
    return q.FieldByName(u"Ile"_s).GetAsInteger() > 0;
}

int TQORBazaDanych::GenerujPMIdWTransakcji(bool& wTransakcji, int towId) const
{
    wTransakcji = GetCzyWTransakcji();
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(u"select coalesce(max(PMId), 0) + 1 as Nowy from PrtMag where TowId = :Tow"_s);
    q.ParamByName(u"Tow"_s).SetAsInteger(towId);
    q.Open();
    return std::max(1, q.FieldByName(u"Nowy"_s).GetAsInteger());
}
