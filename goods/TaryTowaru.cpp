/*
 * Reads the tare text of one goods item from whichever of four description columns the
 * configuration selects.
 */
#include "goods/TaryTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

QString PodajListeTarTowaru(TDmQORWDWykazy* wykazy, int towId)
{
    // A parameter that is not found counts as 0, which is outside 1 to 4 and ends the call before
    // any query.
    const TMCfgParam* p = wykazy->PodajParametr(235, false);
    const int n = p ? p->GetAsInteger() : 0;
    if (n < 1 || n > 4)
        return QString();
    // The column comes from this fixed table, never from a translated word.
    static const char16_t* const Kolumny[] = {u"Opis1", u"Opis2", u"Opis3", u"Opis4"};
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // A column name cannot be a query parameter, so it is joined into the text; value 3 selects
    // Opis3.
    q.SetSQL(u"select "_s + QString::fromUtf16(Kolumny[n - 1]) +
             u" as Tary from Towar where TowId = :TowId"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(u"Tary"_s).GetAsString().trimmed();
}
