/*
 * Keeps the extra texts of a lot and writes an own lot back to the database. Texts are read on
 * first use into a list held by the record, changed there, and reach the tables only through
 * Zapisz. Saving works in one transaction: it settles the lot number, brings the stored texts in
 * line with the list, updates the lot row and then refreshes the lot's data. A replica's texts can
 * be read, but Zapisz returns at once for it.
 */
#include "documents/QORPrtMag.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DaneTowaruPartii.h"
#include "documents/NumeracjaPartii.h"
#include "documents/OdswiezaniePartii.h"
#include "documents/WartosciSql.h"
#include "documents/ZapisyPartii.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <map>

using namespace Qt::StringLiterals;

// Shared by loading and saving, so both see the same set of rows. komentarz is placed at the head
// of the statement and must itself be a complete SQL comment. There is no shop id in the
// condition, so it fits own lots only.
void TQORPrtMag::OtworzSzczegolyPartii(TKMQuery& q, const QString& komentarz) const
{
    OtworzZapytanie(*Wykazy->Baza, q,
                    komentarz +
                        u"\r\n"
                        "select TypDanych, Tekst\r\n"
                        "from SzczegPrtMag\r\n"
                        "where TowId = :Tow\r\n"
                        "and   PMId = :PM\r\n"
                        "order by TowId, PMId, TypDanych"_s,
                    {{u"Tow"_s, TowId}, {u"PM"_s, PMId}});
}

// A direct call reads again and drops changes not saved yet.
void TQORPrtMag::WczytajSzczegoly()
{
    if (!FSzczegoly)
        FSzczegoly.emplace();
    WyczyscSzczegoly();
    // An unread record is left with an empty list that counts as read, so PodajSzczegol and
    // UstawSzczegol can dereference it.
    if (!FWczytana)
        return;
    TKMQuery q;
    if (SklepId < 0)
        OtworzSzczegolyPartii(q, u"/* odczyt listy dodatkowych szczegolow jednej partii */"_s);
    else
        OtworzZapytanie(*Wykazy->Baza, q,
                        u"/* odczyt listy dodatkowych szczegolow jednej repliki partii */\r\n"
                        "select TypDanych, Tekst\r\n"
                        "from SklepSzczegPrtMag\r\n"
                        "where SklepId = :Sklep\r\n"
                        "and   SklepTowId = :Tow\r\n"
                        "and   PMId = :PM\r\n"
                        "order by SklepId, SklepTowId, PMId, TypDanych"_s,
                        {{u"Sklep"_s, SklepId}, {u"Tow"_s, TowId}, {u"PM"_s, PMId}});
    for (q.First(); !q.GetEof(); q.Next())
        UstawSzczegolNaLiscie(*FSzczegoly, q.FieldByName(u"TypDanych"_s).GetAsInteger(),
                              q.FieldByName(u"Tekst"_s).GetAsString());
}

QString TQORPrtMag::PodajSzczegol(int typDanych)
{
    if (!FSzczegoly)
        WczytajSzczegoly();
    return PodajSzczegolZListy(*FSzczegoly, typDanych);
}

// The stored texts are loaded before the first change, because ZapiszSzczegoly compares the whole
// list with the table and not just the changed type.
void TQORPrtMag::UstawSzczegol(int typDanych, const QString& tekst)
{
    if (!FSzczegoly)
        WczytajSzczegoly();
    UstawSzczegolNaLiscie(*FSzczegoly, typDanych, tekst);
}

// The list stays held after this, so Zapisz still compares it with the table. After
// ZwolnijSzczegoly it leaves the stored texts alone.
void TQORPrtMag::WyczyscSzczegoly()
{
    if (FSzczegoly)
        WyczyscListeSzczegolow(*FSzczegoly);
}

void TQORPrtMag::ZwolnijSzczegoly()
{
    FSzczegoly.reset();
}

// Needs the list to be held, which Zapisz checks before the call. The table is read afresh, so the
// differences are taken against its present rows and not against those seen at loading.
void TQORPrtMag::ZapiszSzczegoly()
{
    TKMQuery q;
    OtworzSzczegolyPartii(q, u"/* odczyt przed modyfikacja dodatkowych szczegolow jednej partii */"_s);
    std::map<int, QString> zapisane;
    for (q.First(); !q.GetEof(); q.Next())
        zapisane[q.FieldByName(u"TypDanych"_s).GetAsInteger()] = q.FieldByName(u"Tekst"_s).GetAsString();
    // A stored type whose text in the list is blank loses its row.
    for (const auto& [typ, tekst] : zapisane)
        if (PodajSzczegolZListy(*FSzczegoly, typ).trimmed().isEmpty())
            UsunSzczegolPartii(Wykazy, TowId, PMId, typ);
    for (const TSzczegolPartii& s : *FSzczegoly) {
        const auto it = zapisane.find(s.TypDanych);
        if (it == zapisane.end()) {
            // A blank text of a type that is not stored creates no row.
            if (!s.Tekst.trimmed().isEmpty())
                DodajSzczegolPartii(Wykazy, TowId, PMId, s.TypDanych, s.Tekst);
        } else if (it->second != s.Tekst) {
            ZmienSzczegolPartii(Wykazy, TowId, PMId, s.TypDanych, s.Tekst);
        }
    }
}

void TQORPrtMag::Zapisz()
{
    if (!FWczytana || SklepId >= 0)
        return;
    TQORTransakcja transakcja(*Wykazy->Baza);
    // A typed number is stored as typed, blanks included, and one of blanks only as none; only a lot with no
    // number at all takes one from the format.
    QString numer = NrPartii;
    if (NadajNumerWgFormatu && numer.isEmpty()) {
        // The counter is read under its row lock inside this transaction and stored in it, so a number is
        // never given without its counter.
        QString format;
        int licznik = 0;
        // Without numbering data the number stays empty and the lot is stored with NULL.
        if (OdczytajNumeracjePartii(Wykazy, format, licznik)) {
            // The stored value is the last one given: from 41 the lot gets 42, and 42 is written
            // back.
            ++licznik;
            numer = ZbudujNumerPartii(Wykazy, format, licznik, 0, Data, PodajKodGlownyTowaru(Wykazy, TowId), MagId);
            ZapiszLicznikPartii(Wykazy, licznik);
        }
    }
    // Texts nobody asked for are not loaded here, and their rows stay untouched.
    if (FSzczegoly)
        ZapiszSzczegoly();
    Wykazy->Baza->ExecSQL(u"-- zapis numeru i daty waznosci partii\r\n"
                          "update PrtMag set\r\n"
                          " NrPartii = :Nr,\r\n"
                          " DataWazn = :Wazn,\r\n"
                          " Zmiana = getdate()\r\n"
                          "where TowId = :Tow\r\n"
                          "and   PMId = :PM"_s,
                          {{u"Nr"_s, numer.trimmed().isEmpty() ? QVariant() : QVariant(numer)},
                           {u"Wazn"_s, DataDoBazy(DataWazn)},
                           {u"Tow"_s, TowId},
                           {u"PM"_s, PMId}});
    // Runs after the update and inside the same transaction, so it works on the row as just saved.
    OdswiezDanePartii(Wykazy, TowId, PMId, false, false, false, TDateTime(), false);
    // The last step; an exception from any write above leaves the method before the commit.
    transakcja.Zatwierdz();
}
