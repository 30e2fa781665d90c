#include "goods/WolnyPrefPLU.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

std::vector<int> PodajZapisanePrefPLU(TQORBazaDanych& baza)
{
    // Hundreds of thousands of rows: read by a plain cursor, row by row, into nothing but the numbers.
    std::vector<int> numery;
    QVariantList wiersz;
    for (const QString& sql : {u"select PrefPLU from Towar where PrefPlu > 0 order by TowId"_s,
                               u"select PrefPLU from KodDod where PrefPlu > 0 order by TowId, Kolejnosc"_s}) {
        const auto kursor = baza.GetPolaczenie().Otworz(sql);
        while (kursor->Nastepny(wiersz))
            numery.push_back(TMField::NaInt(wiersz[0]));
    }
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
