/*
 * Keeps a per-connection memory of which upgrade numbers the UpgradeBazy table holds, and proposes
 * the next PMId for a TowId. Marking an upgrade first asks the detection method, so both work
 * through the same map under the same lock.
 */
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool TQORBazaDanych::CzyUpgradeWykryty(int numer, bool ponownieGdyNie) const
{
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    // Values and totals of document lines ask this per line, so it is read once per connection.
    if (FPolaczenieUpgradow != &GetPolaczenie()) {
        // The answers belong to one connection; without this, numbers found in the previous
        // database would be reported for the new one.
        FUpgrady.clear();
        FPolaczenieUpgradow = &GetPolaczenie();
    }
    // A remembered yes is final, while a remembered no is read again if ponownieGdyNie is set.
    if (const auto it = FUpgrady.find(numer); it != FUpgrady.end() && (it->second || !ponownieGdyNie))
        return it->second;
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(u"select count(*) as Ile from UpgradeBazy where NrUpgrade = :Nr"_s);
    q.ParamByName(u"Nr"_s).SetAsInteger(numer);
    q.Open();
    const bool jest = q.FieldByName(u"Ile"_s).GetAsInteger() > 0;
    FUpgrady[numer] = jest;
    return jest;
}

void TQORBazaDanych::OznaczUpgrade(int numer) const
{
    // CzyUpgradeWykryty takes this lock again on the same thread, so the mutex must stay
    // recursive.
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    if (!CzyUpgradeWykryty(numer))
        ExecSQL(u"insert into UpgradeBazy (NrUpgrade) values (:Nr)"_s, {{u"Nr"_s, numer}});
    FUpgrady[numer] = true;
}

int TQORBazaDanych::GenerujPMIdWTransakcji(bool& wTransakcji, int towId) const
{
    wTransakcji = GetCzyWTransakcji();
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(u"select coalesce(max(PMId), 0) + 1 as Nowy from PrtMag where TowId = :Tow"_s);
    q.ParamByName(u"Tow"_s).SetAsInteger(towId);
    q.Open();
    // With no rows the query gives 0 + 1 = 1; a highest PMId of -5 gives -4, raised here to 1.
    return std::max(1, q.FieldByName(u"Nowy"_s).GetAsInteger());
}
