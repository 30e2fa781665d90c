#include "goods/ZnajdzTowaryWgKodu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

bool ZnajdzTowaryWgKodu(TDmQORWDWykazy* wykazy, const QString& kod, int rodzaj, TMacSetOfIntegers& wynik,
                        bool tezKodyDod, bool tylkoPierwszy)
{
    wynik.Clear();
    // The expressions match the indexes on the digits of Indeks2 and KodCN, so each code is one index
    // look-up. Those indexes hold only goods with a code: a look-up says that the code is not empty, as no
    // caller looks for an empty one.
    static const QString warunki[] = {QString(), u"Kod = :Kod"_s, u"Indeks1 = :Kod and Indeks1 <> ''"_s,
                                      u"SetNumberOnly(Indeks2) = :Kod and SetNumberOnly(Indeks2) <> ''"_s,
                                      u"SetNumberOnly(KodCN) = :Kod and SetNumberOnly(KodCN) <> ''"_s};
    if (rodzaj < 1 || rodzaj > 4)
        return false;
    QString szukany = kod;
    if (rodzaj >= 3) {
        szukany = TxTools::DelAnyOtherChar(kod, u"0123456789"_s);
        if (szukany.isEmpty())
            return false;
    }
    bool znaleziono = false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select TowId from Towar where "_s + warunki[rodzaj] + (tylkoPierwszy ? u" limit 1"_s : QString()));
    q.ParamByName(u"Kod"_s).SetAsString(szukany);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        wynik.Add(q.FieldByName(u"TowId"_s).GetAsInteger());
        znaleziono = true;
        if (tylkoPierwszy)
            break;
    }
    q.Close();
    if (rodzaj == 1 && tezKodyDod && !znaleziono) {
        q.SetSQL(u"select TowId from KodDod where Kod = :Kod limit 1"_s);
        q.ParamByName(u"Kod"_s).SetAsString(szukany);
        q.Open();
        if (!q.GetEof()) {
            wynik.Add(q.FieldByName(u"TowId"_s).GetAsInteger());
            znaleziono = true;
        }
        q.Close();
    }
    return znaleziono;
}
