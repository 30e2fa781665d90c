/*
 * Answers questions about a goods item from a hash keyed by goods id, and on a miss fills the
 * record with one select and stores it. An id without a row is stored too, so it is not asked for
 * again until Wyczysc empties the hash. Callers get a reference into that hash, so they must not
 * keep it across a Podaj of another goods item or a Wyczysc.
 */
#include "pricing/DaneTowarowHZC.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORListaTowarowBufora.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

const TDaneTowarowHZC::TDaneTowaru& TDaneTowarowHZC::Podaj(int towId)
{
    const auto it = Dane.constFind(towId);
    if (it != Dane.constEnd())
        return *it;
    TDaneTowaru d;
    TKMQuery q;
    Baza->PowiazQuery(q);
    // The names, precision, stock and notes come from scalar subqueries, so goods without a
    // category, producer or unit still give their row, with nulls there. The max over the notes'
    // text keeps each subquery to one value even if several notes share the row number.
    q.SetSQL(u"select T.Indeks1, T.Indeks2, T.Opis1, T.Opis2, T.Opis3, T.Opis4, T.CenaOtwarta, T.StatusZam, "
             "T.TypTowaru, T.Aktywny, T.NowoscOd, T.NowoscPrzez, "
             "(select A.Nazwa from Asort A where A.AsId = T.AsId) as Asortyment, "
             "(select K.Nazwa from Kategoria K where K.KatId = T.KatId) as Kategoria, "
             "(select P.Nazwa from Kontrahent P where P.KontrId = T.Producent) as Producent, "
             "(select J.Precyzja from JM J where J.JMId = T.JMId) as Precyzja, "
             "(select sum(I.StanMag) from Istw I where I.TowId = T.TowId) as Ilosc, "
             "(select max(N.Tekst) from Notatki N where N.TowId = T.TowId and N.Kolejnosc = :WierszCen) as "
             "StareCeny, "
             "(select max(N.Tekst) from Notatki N where N.TowId = T.TowId and N.Kolejnosc = :WierszCenyZak) "
             "as StaraCenaZak "
             "from Towar T where T.TowId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(towId);
    q.ParamByName(u"WierszCen"_s).SetAsInteger(TQORTowStareCeny::WierszNotatek);
    q.ParamByName(u"WierszCenyZak"_s).SetAsInteger(TQORTowStaraCenaZak::WierszNotatek);
    q.Open();
    if (!q.IsEmpty()) {
        auto tekst = [&q](const char16_t* pole) {
            return q.FieldByName(QString::fromUtf16(pole)).GetAsString();
        };
        d.Jest = true;
        d.SWW = tekst(u"Indeks1");
        d.PKWiU = tekst(u"Indeks2");
        d.Opis1 = tekst(u"Opis1");
        d.Opis2 = tekst(u"Opis2");
        d.Opis3 = tekst(u"Opis3");
        d.Opis4 = tekst(u"Opis4");
        d.Asortyment = tekst(u"Asortyment");
        d.Kategoria = tekst(u"Kategoria");
        d.NazwaProducenta = tekst(u"Producent");
        d.CenaOtwarta = q.FieldByName(u"CenaOtwarta"_s).GetAsInteger();
        d.StatusZam = q.FieldByName(u"StatusZam"_s).GetAsInteger();
        d.TypTowaru = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
        d.Aktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
        // A novelty for its days from its start, as the goods list and the labels mark it.
        const TMField& nowoscOd = q.FieldByName(u"NowoscOd"_s);
        // A null start date is passed on as an invalid QDateTime, leaving CzyNowosc to decide.
        d.Nowosc = TQORListaTowarowBufora::CzyNowosc(
            nowoscOd.GetIsNull() ? QDateTime() : nowoscOd.GetAsDateTime().ToQDateTime(),
            q.FieldByName(u"NowoscPrzez"_s).GetAsInteger(), QDateTime::currentDateTime());
        const TMField& precyzja = q.FieldByName(u"Precyzja"_s);
        // Null is told apart from a stored 0, which stays 0 decimals.
        d.Precyzja = precyzja.GetIsNull() ? 3 : precyzja.GetAsInteger();
        d.Ilosc = q.FieldByName(u"Ilosc"_s).GetAsCurrency();
        // A blank note is not parsed, so the record stays as constructed, that is, not valid.
        if (const QString t = tekst(u"StareCeny").trimmed(); !t.isEmpty())
            d.StareCeny.WczytajZTekstu(t);
        if (const QString t = tekst(u"StaraCenaZak").trimmed(); !t.isEmpty())
            d.StaraCenaZak.WczytajZTekstu(t);
    }
    // Inserted even when no row was found; the reference returned is to the stored copy, not to
    // the local d.
    return *Dane.insert(towId, d);
}
