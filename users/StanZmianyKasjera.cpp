/*
 * Works out a user's state at a till from the documents linked to it and reports the document and
 * till behind that state. Kind 1 links are read first; the kind 2 query runs only when they leave
 * the state at 0. Both queries feed one copying routine, so the columns it names have to be in
 * both selects. The refusing check at the end reuses the same lookup.
 */
#include "users/StanZmianyKasjera.h"

#include "config/DmQORWDWykazy.h"
#include "config/KonwersjeWartosci.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace StanZmianyKasjera_detail
{

// The date column gives only the day: Date() drops its time, and the seconds column supplies the
// time of day.
TDateTime Moment(const TKMQuery& q, const QString& data, const QString& sekundy)
{
    return q.FieldByName(data).GetAsDateTime().Date() +
           ZamienSekundyNaCzas(q.FieldByName(sekundy).GetAsInteger()).Value();
}

void Przepisz(const TKMQuery& q, TStanZmianyKasjera& s)
{
    s.DokId = q.FieldByName(u"DokId"_s).GetAsInteger();
    s.Moment1 = Moment(q, u"Data"_s, u"Param3"_s);
    s.Moment2 = Moment(q, u"DataDod"_s, u"Param4"_s);
    s.KasaId = q.FieldByName(u"KasaId"_s).GetAsInteger();
    s.NrKasy = q.FieldByName(u"Numer"_s).GetAsInteger();
    s.NazwaKasy = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
    s.Stanowisko = q.FieldByName(u"Stanowisko"_s).GetAsString().trimmed();
}

} // namespace StanZmianyKasjera_detail

using namespace StanZmianyKasjera_detail;

TStanZmianyKasjera PodajStanZmianyKasjera(TDmQORWDWykazy* wykazy, int uzId, bool preferuj5, TDateTime limit)
{
    TStanZmianyKasjera s;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select D.DokId, D.Data, D.Param3, D.DataDod, D.Param4, D.TypDok, D.Opcja3, K.KasaId, K.Numer, "
             "K.Nazwa, K.Stanowisko\r\nfrom PowiazanieUz PU, Dok D, DokKasa DK, Kasa K\r\n"
             "where PU.UzId = :Uz and PU.RodzajPow = 1\r\n"
             "and   PU.Id = D.DokId and D.Aktywny <> 0 and D.TypDok in (70, 54)\r\n"
             "and   D.DokId = DK.DokId and DK.KasaId = K.KasaId\r\n"_s);
    q.ParamByName(u"Uz"_s).SetAsInteger(uzId);
    for (q.Open(); !q.GetEof(); q.Next()) {
        // A row is skipped only when both moments are later; one at or before the limit keeps it.
        if (limit.Value() > 0.1 && Moment(q, u"Data"_s, u"Param3"_s).Value() > limit.Value() &&
            Moment(q, u"DataDod"_s, u"Param4"_s).Value() > limit.Value())
            continue;
        const int typ = q.FieldByName(u"TypDok"_s).GetAsInteger();
        if (typ == 70) {
            s.Stan = 2;
        } else if (typ == 54) {
            // With `preferuj5`, rows giving 3, 5, 3 end as 5, because the third is skipped.
            // Without it the first row's 3 stays and the 5 is skipped.
            if (s.Stan == (preferuj5 ? 5 : 3))
                continue;
            s.Stan = q.FieldByName(u"Opcja3"_s).GetAsInteger() == 3 ? 5 : 3;
        } else {
            continue;
        }
        Przepisz(q, s);
        // State 2 outranks the rest, so no later row may overwrite it.
        if (s.Stan == 2)
            break;
    }
    q.Close();
    if (s.Stan != 0)
        return s;
    q.SetSQL(
        u"select D.DokId, D.Data, D.Param3, DataDod, D.Param4, K.KasaId, K.Numer, K.Nazwa, K.Stanowisko\r\n"
        "from PowiazanieUz PU, Dok D, DokKasa DK, Kasa K\r\n"
        "where PU.UzId = :Uz and PU.RodzajPow = 2\r\n"
        "and   PU.Id = D.DokId and D.Aktywny <> 0 and D.TypDok = 54\r\n"
        "and   D.DokId = DK.DokId and DK.KasaId = K.KasaId\r\n"_s);
    q.ParamByName(u"Uz"_s).SetAsInteger(uzId);
    q.Open();
    if (!q.IsEmpty()) {
        s.Stan = 1;
        Przepisz(q, s);
    }
    return s;
}

void SprawdzCzyKasjerWylogowany(TDmQORWDWykazy* wykazy, int uzId)
{
    // The true for `preferuj5` has no bearing here, since state 2 wins either way.
    if (PodajStanZmianyKasjera(wykazy, uzId, true, TDateTime()).Stan == 2)
        throw EQORWDError(2921, nullptr, QString::number(uzId));
}
