/*
 * Queries the rules tied to a goods item or to a set of assortments, splitting them by type into
 * point rules and all others. For goods it returns joined names; for assortments it gives a yes or
 * no, reached through an in-list or, for large sets, by testing the pairs in memory. The point
 * side of the assortment check also depends on the date from PodajDateBOPunktow, which comes from
 * a document or, failing that, from the configuration.
 */
#include "pricing/RegulyTowarowIAsortymentow.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace RegulyTowarowIAsortymentow_detail
{

// Above this many assortments one statement would carry too long an in-list: every rule-assortment pair is
// read instead and tested in memory.
constexpr int NajwiecejWLiscie = 255;

// RegulyTowaru spells the same range as comparisons with 10 and 18, so a new type has to be added
// in both places.
const QString TypyPunktowe = u"10, 11, 12, 13, 14, 15, 16, 17, 18"_s;

// Gives at most five names, highest RegulaId first. The end is compared with today's date, not the
// current time, so a rule that ended at 08:00 today is still listed at 15:00; the start date is
// not tested.
QStringList RegulyTowaru(TDmQORWDWykazy* wykazy, int towId, bool punktowe)
{
    QStringList nazwy;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(
        u"select R.Nazwa from Regula R where "_s +
        (punktowe ? u" R.Aktywny <> 0 and R.Typ <= 18\r\n and R.Typ >= 10 "_s
                  : u" R.Aktywny <> 0 and (R.Typ > 18\r\n or R.Typ < 10) "_s) +
        u"\r\n and exists (select RT.TowId from RegulaTowar RT where RT.RegulaId = R.RegulaId and RT.TowId = "
        ":TowId) "
        " and (R.DataCzasDo is null or R.DataCzasDo >= :Dzis) "
        " and R.Usunieto is null "
        " order by R.RegulaId desc limit 5"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.ParamByName(u"Dzis"_s).SetValue(TDateTime::Today().ToQDateTime());
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        nazwy << q.FieldByName(u"Nazwa"_s).GetAsString();
    return nazwy;
}

// The first row of the statement, or with `zbior` the first AsId of the rows that is in it.
bool CzyWiersz(TDmQORWDWykazy* wykazy, const QString& sql, const QVariantMap& parametry,
               const TMacSetOfIntegers* zbior)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(sql);
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    // Without a set the statement has done the filtering, so one row is enough for a yes; with a
    // set the rows are only candidates, and reading stops at the first match.
    if (zbior == nullptr)
        return !q.IsEmpty();
    for (q.First(); !q.GetEof(); q.Next())
        if (zbior->Contains(q.FieldByName(u"AsId"_s).GetAsInteger()))
            return true;
    return false;
}

} // namespace RegulyTowarowIAsortymentow_detail

namespace reguly = RegulyTowarowIAsortymentow_detail;

bool PodajRegulyTowaru(TDmQORWDWykazy* wykazy, int towId, QString& tekst)
{
    tekst = reguly::RegulyTowaru(wykazy, towId, false).join(u", "_s);
    return !tekst.isEmpty();
}

bool PodajRegulyPunktoweTowaru(TDmQORWDWykazy* wykazy, int towId, QString& tekst)
{
    tekst = reguly::RegulyTowaru(wykazy, towId, true).join(u", "_s);
    return !tekst.isEmpty();
}

bool CzyAsortymentyWRegulach(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& asortymenty, bool punktowe,
                             bool inne)
{
    if (!punktowe && !inne)
        return false;
    // A set of 255 still goes into the in-list and 256 switches to the scan. The two forms of each
    // statement below must keep the same conditions, or the answer would change with the size of
    // the set.
    const bool skan = asortymenty.GetCount() > reguly::NajwiecejWLiscie;
    // The ids are the caller's integers, written as numbers: no text reaches the statement.
    const QString lista = skan ? QString() : FormatujListeLiczb(asortymenty, 1, 16, true);
    if (punktowe) {
        int kolejny = -1;
        const TDateTime bo = PodajDateBOPunktow(wykazy, kolejny, false);
        QVariantMap parametry;
        QString data;
        // A value below 1.0 counts as no date and drops the end-date condition. Otherwise the time
        // of day is cut off: 45000.75 gives the bound 45000, so a rule ending at noon that day
        // passes, while one ending exactly at its opening midnight does not.
        if (bo.Value() >= 1.0) {
            data = skan ? u" and (R.DataCzasDo is null or R.DataCzasDo > :Bo)"_s
                        : u" and (DataCzasDo is null or DataCzasDo > :Bo)"_s;
            parametry.insert(u"Bo"_s, bo.Date().ToQDateTime());
        }
        // Inactive rules count here as well, since neither Aktywny nor the start date is in the
        // condition, unlike in the branch for the other types.
        const QString sql =
            skan ? u"select RA.AsId from Regula R, RegulaAsort RA where  RA.RegulaId = R.RegulaId "
                   " and R.Typ in ("_s +
                       reguly::TypyPunktowe + u") "_s + data
                 : u"select R.RegulaId from Regula R where  R.Typ in ("_s + reguly::TypyPunktowe +
                       u")  and exists (select RA.AsId from RegulaAsort RA where \r\n"
                       "             RA.RegulaId = R.RegulaId and RA.AsId in ("_s +
                       lista + u") )"_s + data + u" limit 1"_s;
        if (reguly::CzyWiersz(wykazy, sql, parametry, skan ? &asortymenty : nullptr))
            return true;
    }
    if (inne) {
        // Only rules in force at the database's current time count: active, begun and not yet
        // ended, with a null date leaving that side open.
        const QString sql =
            skan ? u"select RA.AsId from Regula R, RegulaAsort RA where  R.RegulaId = RA.RegulaId "
                   " and R.Typ not in ("_s +
                       reguly::TypyPunktowe +
                       u")  and R.Aktywny <> 0 "
                       " and (R.DataCzasOd is null or R.DataCzasOd < getdate()) "
                       " and (R.DataCzasDo is null or R.DataCzasDo > getdate()) "_s
                 : u"select R.RegulaId from Regula R where  R.Typ not in ("_s + reguly::TypyPunktowe +
                       u")  and exists (select RA.AsId from RegulaAsort RA where \r\n"
                       "             RA.RegulaId = R.RegulaId and RA.AsId in ("_s +
                       lista +
                       u") ) and Aktywny <> 0 "
                       " and (DataCzasOd is null or DataCzasOd < getdate()) "
                       " and (DataCzasDo is null or DataCzasDo > getdate())  limit 1"_s;
        if (reguly::CzyWiersz(wykazy, sql, {}, skan ? &asortymenty : nullptr))
            return true;
    }
    return false;
}

// Among active documents of type 89 the latest Data wins, and for equal Data the highest
// KolejnyWDniu: of numbers 1 and 2 it takes 2. kolejnyWDniu stays -1 whenever the date does not
// come from a document.
TDateTime PodajDateBOPunktow(TDmQORWDWykazy* wykazy, int& kolejnyWDniu, bool bezZastepczej)
{
    kolejnyWDniu = -1;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Data, KolejnyWDniu from Dok where TypDok = 89\r\n"
             "and Aktywny <> 0 order by Data desc, KolejnyWDniu desc limit 1"_s);
    q.GetFields().Add(u"Data"_s, ftDateTime);
    q.Open();
    if (!q.IsEmpty()) {
        kolejnyWDniu = q.FieldByName(u"KolejnyWDniu"_s).GetAsInteger();
        return q.FieldByName(u"Data"_s).GetAsDateTime();
    }
    // The caller can refuse the configured substitute; an empty date then tells it that no such
    // document was found.
    if (bezZastepczej)
        return TDateTime();
    TMConfig konfiguracja;
    wykazy->Baza->WczytajKonfiguracje(konfiguracja, u"LPS_Config"_s);
    const TMCfgParam* data = konfiguracja.FindParam(u"InitDate"_s);
    return data != nullptr ? data->GetAsDateTime() : TDateTime();
}
