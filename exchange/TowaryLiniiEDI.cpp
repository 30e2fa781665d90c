/*
 * Keeps goods rows in a hash by TowId and fills it from the database. Wczytaj and WczytajTowar
 * decide which ids to read and Czytaj runs the queries for both, while Podaj looks in memory
 * alone. An id without a row leaves no entry, so Podaj answers null for it and the next Wczytaj
 * asks for it again.
 */
#include "exchange/TowaryLiniiEDI.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The most ids put into one query's list: 600 ids are read as 255, 255 and 90.
constexpr size_t PaczkaTowarowLinii = 255;
}

void TQORTowaryLiniiEDI::Wczytaj(const std::vector<int>& idy)
{
    std::vector<int> brakujace;
    for (int id : idy)
        if (id >= 0 && !FTowary.contains(id))
            brakujace.push_back(id);
    // std::unique drops only neighbouring duplicates, so the sort must come first: 7, 3, 7 becomes
    // 3, 7.
    std::sort(brakujace.begin(), brakujace.end());
    brakujace.erase(std::unique(brakujace.begin(), brakujace.end()), brakujace.end());
    Czytaj(brakujace);
}

void TQORTowaryLiniiEDI::WczytajTowar(int towId)
{
    // Removed before the reading, so that a row no longer in the database does not survive as an
    // old copy.
    FTowary.remove(towId);
    Czytaj({towId});
}

const TTowarLiniiEDI* TQORTowaryLiniiEDI::Podaj(int towId) const
{
    // The pointer leads into the hash: do not keep it across Wczytaj, WczytajTowar or Dodaj, which
    // may move or remove the entry.
    const auto it = FTowary.constFind(towId);
    return it == FTowary.constEnd() ? nullptr : &*it;
}

void TQORTowaryLiniiEDI::Czytaj(const std::vector<int>& idy)
{
    // An empty list runs no query at all, so the SQL never gets an empty "in ()".
    for (size_t od = 0; od < idy.size(); od += PaczkaTowarowLinii) {
        QStringList lista;
        for (size_t i = od; i < od + PaczkaTowarowLinii && i < idy.size(); ++i)
            lista << QString::number(idy[i]);
        TKMQuery q;
        FBaza->PowiazQuery(q);
        // The ids are numbers held in memory, never text from a file.
        q.SetSQL(u"select t.TowId, t.Aktywny, t.TypTowaru, t.AsId, t.Stawka, t.Nazwa, t.Kod, t.Indeks1, t.Indeks2,\r\n"
                 "       t.Opis1, t.Opis2, t.Opis3, t.Opis4, t.GrupaGTU, t.KodCN, t.CenaEw,\r\n"
                 "       j.Nazwa as NazwaJM, a.Nazwa as NazwaAs,\r\n"
                 "       (select count(*) from KodDod d where d.TowId = t.TowId) as IleKodow\r\n"
                 "from Towar t left join JM j on j.JMId = t.JMId left join Asort a on a.AsId = t.AsId\r\n"
                 "where t.TowId in ("_s +
                 lista.join(u',') + u")"_s);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            TTowarLiniiEDI t;
            auto tekst = [&q](const QString& pole) { return q.FieldByName(pole).GetAsString().trimmed(); };
            t.TowId = q.FieldByName(u"TowId"_s).GetAsInteger();
            t.Aktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
            t.TypTowaru = q.FieldByName(u"TypTowaru"_s).GetAsInteger();
            // A missing AsId is held as -1, the struct's default.
            t.AsId = q.FieldByName(u"AsId"_s).GetIsNull() ? -1 : q.FieldByName(u"AsId"_s).GetAsInteger();
            t.Stawka = q.FieldByName(u"Stawka"_s).GetAsInteger();
            t.Nazwa = tekst(u"Nazwa"_s);
            t.Kod = tekst(u"Kod"_s);
            t.Indeks1 = tekst(u"Indeks1"_s);
            t.Indeks2 = tekst(u"Indeks2"_s);
            // Columns Opis1 to Opis4 go to indexes 0 to 3.
            for (int i = 0; i < 4; ++i)
                t.Opis[i] = tekst(u"Opis"_s + QString::number(i + 1));
            t.GrupaGTU = tekst(u"GrupaGTU"_s);
            t.KodCN = tekst(u"KodCN"_s);
            t.CenaEw = q.FieldByName(u"CenaEw"_s).GetAsCurrency();
            t.JM = tekst(u"NazwaJM"_s);
            t.Asortyment = tekst(u"NazwaAs"_s);
            t.LiczbaKodowDod = q.FieldByName(u"IleKodow"_s).GetAsInteger();
            // Replaces an entry already held under the same TowId.
            FTowary.insert(t.TowId, t);
        }
    }
}
