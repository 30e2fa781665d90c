/*
 * Fills a caller's set with goods ids, either the full list or the list without goods held by a
 * lock column, and checks whether a shop has a different supplier recorded for a goods item. The
 * three listing methods build one query through a shared helper and differ only in the column they
 * name. That filter applies only in a database whose shop number is above zero; elsewhere the full
 * list comes back.
 */
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace
{

bool CzyBazaSklepu(TDmQORWDWykazy& wykazy)
{
    int numer = 0;
    wykazy.PodajNumerSklepu(numer, false);
    return numer > 0;
}

// `blokada` names the lock column; none lists every goods item.
int SpiszTowary(TDmQORWDWykazy& wykazy, const QString& blokada, TMacSetOfIntegers& towary)
{
    towary.Clear();
    TKMQuery q;
    wykazy.Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    // With BlokZmian in a shop database, a row with CKU 'A1' and lock 1 drops out; a row with a
    // null or blank CKU stays in whatever its lock, and so does one with a null lock.
    QString sql = u"select TowId from Towar\r\n"_s;
    // A code of blanks only is no central code.
    if (!blokada.isEmpty() && CzyBazaSklepu(wykazy))
        sql += u"where not (trim(coalesce(CKU, '')) <> '' and coalesce(%1, 0) <> 0)\r\n"_s.arg(blokada);
    q.SetSQL(sql + u"order by TowId"_s);
    q.Open();
    for (; !q.GetEof(); q.Next())
        towary.Add(q.FieldByName(u"TowId"_s).GetAsInteger());
    return towary.GetCount();
}

} // namespace

int TDmQORListaTowarow::SpiszWszystkieTowary(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& towary)
{
    return SpiszTowary(wykazy, QString(), towary);
}

int TDmQORListaTowarow::SpiszTowaryBezBlokadyDostawcow(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& towary)
{
    return SpiszTowary(wykazy, u"BlokDostawcow"_s, towary);
}

int TDmQORListaTowarow::SpiszTowaryBezBlokadyZmian(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& towary)
{
    return SpiszTowary(wykazy, u"BlokZmian"_s, towary);
}

bool TDmQORListaTowarow::CzyInnyDostawcaNarzucony(TDmQORWDWykazy& wykazy, int sklepId, int towId, int kontrId)
{
    TKMQuery q;
    wykazy.Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select count(*) as Ile from SklepNarzDost\r\n"
             "where SklepId = :SklepId and TowId = :TowId and KontrId <> :KontrId"_s);
    q.ParamByName(u"SklepId"_s).SetValue(sklepId);
    q.ParamByName(u"TowId"_s).SetValue(towId);
    q.ParamByName(u"KontrId"_s).SetValue(kontrId);
    q.Open();
    return q.FieldByName(u"Ile"_s).GetAsInteger() > 0;
}
