#include "goods/TowarNaKasach.h"

#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

int PodajWolnyPrefPLU(TQORBazaDanych& baza, const QList<int>& naKarcie)
{
    QList<int> karta = naKarcie;
    std::sort(karta.begin(), karta.end());
    // Both columns are walked in one ascending pass; the first gap is the answer.
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select PrefPLU from Towar where PrefPLU > 0\r\n"
             u"union\r\n"
             u"select PrefPLU from KodDod where PrefPLU > 0\r\n"
             u"order by 1"_s);
    q.Open();
    int wolny = 1;
    auto k = karta.cbegin();
    auto pomin = [&] {
        while (k != karta.cend() && *k <= wolny) {
            if (*k == wolny)
                ++wolny;
            ++k;
        }
    };
    pomin();
    for (; !q.GetEof(); q.Next()) {
        const int numer = q.GetFields().GetField(0)->GetAsInteger();
        if (numer > wolny)
            break;
        if (numer == wolny) {
            ++wolny;
            pomin();
        }
    }
    return wolny;
}

void OznaczDoWyslaniaNaKasy(TDmQORTowar& towar)
{
    towar.PodajBazeDanych()->ExecSQL(u"update KasTow set ZmianyCen = 1, ZmianyInne = 1 where TowId = :TowId"_s,
                                     {{u"TowId"_s, towar.PodajId()}});
}
