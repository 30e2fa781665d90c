#include "goods/WolnyPrefPLU.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

std::vector<int> PodajZapisanePrefPLU(TQORBazaDanych& baza)
{
    std::vector<int> numery;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    for (const QString& sql : {u"select PrefPLU from Towar where PrefPlu > 0 order by TowId"_s,
                               u"select PrefPLU from KodDod where PrefPlu > 0 order by TowId, Kolejnosc"_s}) {
        q.Close();
        q.SetSQL(sql);
        q.Open();
        const TMField& pole = q.FieldByName(u"PrefPLU"_s);
        for (q.First(); !q.GetEof(); q.Next())
            numery.push_back(pole.GetAsInteger());
    }
    q.Close();
    return numery;
}

int NajmniejszyWolnyNumer(const std::vector<int>& numery)
{
    // Among n numbers one of 1 .. n + 1 is always missing, so larger ones never decide.
    std::vector<bool> zajete(numery.size() + 2, false);
    for (int n : numery)
        if (n > 0 && size_t(n) < zajete.size())
            zajete[size_t(n)] = true;
    size_t wolny = 1;
    while (zajete[wolny])
        ++wolny;
    return int(wolny);
}

int PodajWolnyPrefPLU(TQORBazaDanych& baza, const std::vector<int>& wlasne)
{
    std::vector<int> numery = PodajZapisanePrefPLU(baza);
    numery.insert(numery.end(), wlasne.begin(), wlasne.end());
    return NajmniejszyWolnyNumer(numery);
}
