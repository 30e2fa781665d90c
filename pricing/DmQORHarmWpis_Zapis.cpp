/*
 * Saves, deletes and restores the entries of a price-change schedule kept in HarmWpis, along with
 * their rows in HarmCykl, HarmHarm, HarmCeny, Zasob and Polityka. Adding and updating follow one
 * path: dates and options are put in order, the HarmWpis row is written, then partner, pattern,
 * cycles, prices and shops under its id, and last a new change time and a line in the change
 * register. Deleting and restoring need only a database and an id, and treat the entry and its
 * partner alike inside a transaction. An id of -1 means there is none.
 */
#include "pricing/DmQORHarmWpis.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "lists/SlownikHarmWpisow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "pricing/QORHarmCykl.h"

#include <QVariant>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{
QVariant Data(TDateTime d)
{
    return d.ToQDateTime();
}

// Turns a null id column into -1, the mark for "none" that the callers test, so that null cannot
// pass for id 0.
int LiczbaLubBrak(const TMField& f)
{
    return f.GetIsNull() ? -1 : f.GetAsInteger();
}

// The row of an entry that deleting or restoring acts on, with its active (or deleted) partner.
struct TWpisDoZmiany {
    bool Jest = false;
    int CentrHarmId = -1;
    int Typ = 0;
    int Stan = 0;
    TDateTime Od, Do;
    int DrugiHarmId = -1;
};

// Entry and partner are read in the same state, both active or both deleted. An entry already
// deleted is therefore not found by UsunWpis, nor an active one by PrzywrocWpis.
TWpisDoZmiany CzytajWpis(TQORBazaDanych& baza, int id, bool aktywny)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    // The partner is another entry with the same PolId. A null PolId equals nothing in SQL, so an
    // unlinked entry gets no partner, and min() keeps the subquery to a single value.
    q.SetSQL(aktywny ? u"select CentrHarmId, HarmTyp, Uwzgledniony, WaznyOd, WaznyDo,\r\n"
                       " (select min(HarmId) from HarmWpis\r\n"
                       "  where PolId = HW.PolId and HarmId <> HW.HarmId and Aktywny <> 0) as DrugiHarmId\r\n"
                       "from HarmWpis HW where HarmId = :Id and Aktywny <> 0"_s
                     : u"select CentrHarmId, HarmTyp, Uwzgledniony, WaznyOd, WaznyDo,\r\n"
                       " (select min(HarmId) from HarmWpis\r\n"
                       "  where PolId = HW.PolId and HarmId <> HW.HarmId and Aktywny = 0) as DrugiHarmId\r\n"
                       "from HarmWpis HW where HarmId = :Id and Aktywny = 0"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    TWpisDoZmiany w;
    if (q.IsEmpty())
        return w;
    w.Jest = true;
    w.CentrHarmId = LiczbaLubBrak(q.FieldByName(u"CentrHarmId"_s));
    w.Typ = q.FieldByName(u"HarmTyp"_s).GetAsInteger();
    w.Stan = q.FieldByName(u"Uwzgledniony"_s).GetAsInteger();
    w.Od = q.FieldByName(u"WaznyOd"_s).GetAsDateTime();
    w.Do = q.FieldByName(u"WaznyDo"_s).GetAsDateTime();
    w.DrugiHarmId = LiczbaLubBrak(q.FieldByName(u"DrugiHarmId"_s));
    return w;
}

// A shop may not delete or restore the copy of a head-office entry, except in the program that manages it.
void SprawdzKopieCentrali(const TQORBazaDanych& baza, const TWpisDoZmiany& w, bool czySklep)
{
    if (czySklep && w.CentrHarmId >= 0 && baza.NumerProgramu() != 6)
        throw EQORWDError(3005);
}
} // namespace

void TDmQORHarmWpis::PrzygotujDatyIOpcje()
{
    const int typ = PodajTyp();
    if (CzyTypCykliczny(typ)) {
        UstawWaznyOd(PodajWaznyOd().Date());
        UstawWaznyDo(PodajWaznyDo().Date());
    } else if (CzyTypPromocji(typ)) {
        // An end before the start is raised to the start: a promotion from 10 May 08:00 to 9 May
        // 20:00 is saved with both dates at 10 May 08:00.
        if (PodajWaznyDo() < PodajWaznyOd())
            UstawWaznyDo(PodajWaznyOd());
    } else {
        // Other entries take effect at one moment, so the end repeats the start. The date filter
        // in the list query counts on the two being equal.
        UstawWaznyDo(PodajWaznyOd());
    }
    NormalizujOpcje();
}

// Gives the id for the HarmHarm row with Znaczenie 0, or -1 when there should be none. Changing an
// entry to a cyclic or purchase type thus makes Aktualizuj delete the stored row.
int TDmQORHarmWpis::WzorzecDoZapisu()
{
    const int typ = PodajTyp();
    return CzyTypCykliczny(typ) || CzyTypZakupu(typ) ? -1 : PodajHarmIdCyklicznego();
}

// A false answer does not leave the stored shops alone: ZapiszSklepy still deletes them and only
// skips writing new ones.
bool TDmQORHarmWpis::CzyZapisacSklepy()
{
    return (CentralaSieci && CzyDlaSklepow()) || CentralaNaModemach;
}

void TDmQORHarmWpis::WstawCykle(int id)
{
    if (!Cykle)
        return;
    // Only type 5 stores an end for each cycle. For the others the three Do columns are null, and
    // CzyCykleJakWBazie checks for the same split.
    const bool zKoncem = PodajTyp() == 5;
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (const auto& c : *Cykle) {
        int d1, g1, m1, d2, g2, m2;
        RozlozMinuteTygodnia(c->PodajOd(), d1, g1, m1);
        RozlozMinuteTygodnia(c->PodajDo(), d2, g2, m2);
        baza.ExecSQL(u"insert into HarmCykl (HarmId, OdDnia, OdGodz, OdMin, DoDnia, DoGodz, DoMin)\r\n"
                     "values (:Id, :OdDnia, :OdGodz, :OdMin, :DoDnia, :DoGodz, :DoMin)"_s,
                     {{u"Id"_s, id},
                      {u"OdDnia"_s, d1},
                      {u"OdGodz"_s, g1},
                      {u"OdMin"_s, m1},
                      {u"DoDnia"_s, zKoncem ? QVariant(d2) : QVariant()},
                      {u"DoGodz"_s, zKoncem ? QVariant(g2) : QVariant()},
                      {u"DoMin"_s, zKoncem ? QVariant(m2) : QVariant()}});
    }
}

int TDmQORHarmWpis::Dodaj()
{
    PrzygotujDatyIOpcje();
    TQORBazaDanych& baza = *PodajBazeDanych();
    const auto brutto = PodajCenyBrutto();
    int id = -1;
    {
        // The insert and PobierzAutoId stay under one lock, so that another thread taking the same
        // lock cannot insert in between and leave this one with the wrong id.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into HarmWpis (HarmTyp, Nazwa, Opcje, CenyBrutto,\r\n"
                     " Aktywny, Uwzgledniony, Zmiana, CentrHarmId,\r\n"
                     " WaznyOd, WaznyDo)\r\n"
                     "values (:Typ, :Nazwa, :Opcje, :Brutto, 1, 0, getdate(), null, :Od, :Do)"_s,
                     {{u"Typ"_s, PodajTyp()},
                      {u"Nazwa"_s, PodajNazwe()},
                      {u"Opcje"_s, PodajOpcje()},
                      {u"Brutto"_s, brutto ? QVariant(*brutto ? 1 : 0) : QVariant()},
                      {u"Od"_s, Data(PodajWaznyOd())},
                      {u"Do"_s, Data(PodajWaznyDo())}});
        id = baza.PobierzAutoId();
    }
    const int typ = PodajTyp();
    if (!CzyTypCykliczny(typ) && PodajDrugiHarmId() != -1)
        PolaczWpisy(baza, id, PodajDrugiHarmId());
    const int wzorzec = WzorzecDoZapisu();
    if (wzorzec != -1)
        baza.ExecSQL(u"insert into HarmHarm (HarmId, Znaczenie, PoprzHarmId)\r\nvalues (:Id, 0, :Wzorzec)"_s,
                     {{u"Id"_s, id}, {u"Wzorzec"_s, wzorzec}});
    if (CzyTypCykliczny(typ))
        WstawCykle(id);
    ZapiszCeny(id, true);
    ZapiszSklepy(Wykazy, id, *Sklepy, CzyZapisacSklepy());
    // Sets the change time again once the dependent rows are in, so that it is not older than the
    // prices and shops it covers.
    baza.ExecSQL(u"update HarmWpis set\r\n Zmiana = getdate()\r\nwhere HarmId = :Id"_s, {{u"Id"_s, id}});
    baza.RejestrujZmiane(331,
                         ZakodujOpisZmiany(typ, Sklepy->GetCount(), wzorzec, PodajWaznyOd(), PodajWaznyDo()),
                         TabelaZmian, id, -1, QString());
    return id;
}

// Compares the record's cycles with the stored rows pair by pair, so that Aktualizuj can leave
// equal ones alone. Rows come sorted by start; the same cycles held in another order count as
// different, which only causes a rewrite.
bool TDmQORHarmWpis::CzyCykleJakWBazie(int id)
{
    const int typ = PodajTyp();
    const int ile = WczytajCykle() ? int(Cykle->size()) : 0;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select * from HarmCykl where HarmId = :Id order by HarmId, OdDnia, OdGodz, OdMin"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    if (q.GetCount() != ile)
        return false;
    int i = 0;
    for (q.First(); !q.GetEof(); q.Next(), ++i) {
        const TQORHarmCykl& c = *(*Cykle)[i];
        int d, g, m;
        RozlozMinuteTygodnia(c.PodajOd(), d, g, m);
        if (q.FieldByName(u"OdDnia"_s).GetAsInteger() != d ||
            q.FieldByName(u"OdGodz"_s).GetAsInteger() != g || q.FieldByName(u"OdMin"_s).GetAsInteger() != m)
            return false;
        const TMField& dd = q.FieldByName(u"DoDnia"_s);
        const TMField& dg = q.FieldByName(u"DoGodz"_s);
        const TMField& dm = q.FieldByName(u"DoMin"_s);
        // Type 5 needs all three end columns filled and equal. For other types a filled one is a
        // difference, as after a change from type 5 to another cyclic type.
        if (typ == 5) {
            RozlozMinuteTygodnia(c.PodajDo(), d, g, m);
            if (dd.GetIsNull() || dg.GetIsNull() || dm.GetIsNull() || dd.GetAsInteger() != d ||
                dg.GetAsInteger() != g || dm.GetAsInteger() != m)
                return false;
        } else if (!dd.GetIsNull() || !dg.GetIsNull() || !dm.GetIsNull()) {
            return false;
        }
    }
    return true;
}

// The entry row is rewritten in every case, the HarmHarm and HarmCykl rows only when they differ,
// and the prices only when they were opened. Aktywny, Uwzgledniony and CentrHarmId stay as stored.
void TDmQORHarmWpis::Aktualizuj(int id)
{
    PrzygotujDatyIOpcje();
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int typ = PodajTyp();
    const auto brutto = PodajCenyBrutto();
    baza.ExecSQL(u"update HarmWpis\r\n"
                 "set HarmTyp = :Typ,\r\n"
                 "    Nazwa = :Nazwa,\r\n"
                 "    Opcje = :Opcje,\r\n"
                 "    CenyBrutto = :Brutto,\r\n"
                 "    Zmiana = getdate(),\r\n"
                 "    WaznyOd = :Od,\r\n"
                 "    WaznyDo = :Do\r\n"
                 "where HarmId = :Id"_s,
                 {{u"Typ"_s, typ},
                  {u"Nazwa"_s, PodajNazwe()},
                  {u"Opcje"_s, PodajOpcje()},
                  {u"Brutto"_s, brutto ? QVariant(*brutto ? 1 : 0) : QVariant()},
                  {u"Od"_s, Data(PodajWaznyOd())},
                  {u"Do"_s, Data(PodajWaznyDo())},
                  {u"Id"_s, id}});
    // Passing -1 is how an existing link is undone, so the call is made with or without a partner.
    // A cyclic entry loses its link here.
    PolaczWpisy(baza, id, CzyTypCykliczny(typ) ? -1 : PodajDrugiHarmId());
    const int wzorzec = WzorzecDoZapisu();
    const int zapisany = PodajWzorzecCyklicznyZBazy(baza, id);
    // With 12 stored and 15 wanted, the old row is deleted and a new one inserted; with 12 and -1
    // it is only deleted; with -1 and 15 only inserted.
    if (zapisany != wzorzec) {
        if (zapisany != -1)
            baza.ExecSQL(u"delete from HarmHarm where HarmId = :Id and Znaczenie = 0"_s, {{u"Id"_s, id}});
        if (wzorzec != -1)
            baza.ExecSQL(
                u"insert into HarmHarm (HarmId, Znaczenie, PoprzHarmId)\r\nvalues (:Id, 0, :Wzorzec)"_s,
                {{u"Id"_s, id}, {u"Wzorzec"_s, wzorzec}});
    }
    // A cyclic entry whose cycles were never loaded keeps its stored ones; one no longer cyclic loses them.
    if ((!CzyTypCykliczny(typ) || Cykle) && !CzyCykleJakWBazie(id)) {
        baza.ExecSQL(u"delete from HarmCykl where HarmId = :Id"_s, {{u"Id"_s, id}});
        if (CzyTypCykliczny(typ))
            WstawCykle(id);
    }
    ZapiszCeny(id, false);
    ZapiszSklepy(Wykazy, id, *Sklepy, CzyZapisacSklepy());
    baza.ExecSQL(u"update HarmWpis set\r\n Zmiana = getdate()\r\nwhere HarmId = :Id"_s, {{u"Id"_s, id}});
    baza.RejestrujZmiane(332,
                         ZakodujOpisZmiany(typ, Sklepy->GetCount(), wzorzec, PodajWaznyOd(), PodajWaznyDo()),
                         TabelaZmian, id, -1, QString());
}

// Replaces the entry's price lines with those in memory and tells whether it did. Without opened
// prices it returns before the delete, which would otherwise wipe the stored lines with nothing to
// put back.
bool TDmQORHarmWpis::ZapiszCeny(int id, bool nowy)
{
    if (!CenyOtwarte)
        return false;
    TQORBazaDanych& baza = *PodajBazeDanych();
    if (!nowy)
        baza.ExecSQL(u"delete from HarmCeny where HarmId = :Id"_s, {{u"Id"_s, id}});
    // The rate stored is the goods item's at the moment of saving; goods gone from Towar get no line.
    const QString sql =
        u"insert into HarmCeny (HarmId, TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, Inne)\r\n"
        "select :Id, TowId, :Det, :Hurt, :Dod, :Noc, Stawka, :Inne\r\n"
        "from Towar where TowId = :Tow"_s;
    // The index decides what is stored: a line in Linie that no IndeksCen entry points to is not
    // written. Row numbers outside Linie are passed over before the array is read.
    for (const auto& [towId, wiersz] : IndeksCen) {
        if (towId < 0 || wiersz < 0 || wiersz >= int(Linie.size()))
            continue;
        const TLinia& l = Linie[wiersz];
        baza.ExecSQL(sql, {{u"Id"_s, id},
                           {u"Det"_s, QVariant::fromValue(l.CenaDet)},
                           {u"Hurt"_s, QVariant::fromValue(l.CenaHurt)},
                           {u"Dod"_s, QVariant::fromValue(l.CenaDod)},
                           {u"Noc"_s, QVariant::fromValue(l.CenaNoc)},
                           {u"Inne"_s, l.Inne},
                           {u"Tow"_s, towId}});
    }
    return true;
}

// Stores the set as text in as many Zasob rows as it needs, with Typ Sklepy0, Sklepy1 and so on.
// The old rows go first in every case, so an empty set or a false zapisac leaves the entry with no
// shops.
void TDmQORHarmWpis::ZapiszSklepy(TDmQORWDWykazy* wykazy, int id, const TMacSetOfIntegers& sklepy,
                                  bool zapisac)
{
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    baza.ExecSQL(u"delete from Zasob\r\nwhere Tabela = 1021\r\nand   Id = :Id"_s, {{u"Id"_s, id}});
    if (!zapisac || sklepy.GetIsEmpty())
        return;
    int numer = 0;
    auto zapiszWiersz = [&](const QString& tekst) {
        baza.ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (1021, :Id, :Typ, :Sciezka)"_s,
                     {{u"Id"_s, id}, {u"Typ"_s, u"Sklepy%1"_s.arg(numer++)}, {u"Sciezka"_s, tekst}});
    };
    QString wiersz;
    const int ile = sklepy.GetCount();
    for (int i = 0; i < ile; ++i) {
        const QString czesc = QString::number(sklepy.GetValues(i)) + (i + 1 < ile ? u";"_s : QString());
        // Rows hold up to 250 characters. Four-digit shop numbers take five each with the
        // semicolon, so fifty fill a row exactly and the fifty-first starts the next. Numbers are
        // not split between rows, and one alone is far below the limit, so no empty row is written
        // here.
        if (wiersz.size() + czesc.size() > 250) {
            zapiszWiersz(wiersz);
            wiersz.clear();
        }
        wiersz += czesc;
    }
    zapiszWiersz(wiersz);
}

int TDmQORHarmWpis::WczytajSklepy(TDmQORWDWykazy* wykazy, int id, TMacSetOfIntegers& sklepy,
                                  bool tylkoIstniejace)
{
    if (wykazy == nullptr) {
        sklepy.Clear();
        return 0;
    }
    return PodajSklepyHarmWpisu(*wykazy, id, sklepy, tylkoIstniejace);
}

// Makes drugiId the only partner of id, or unlinks id when drugiId is negative. Linked entries
// share a PolId naming a Polityka row, and each combination of stored link and wanted partner has
// its own branch. If the wanted link already stands, nothing is written and no change time moves.
void TDmQORHarmWpis::PolaczWpisy(TQORBazaDanych& baza, int id, int drugiId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select PolId from HarmWpis where HarmId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    const int polId = q.IsEmpty() ? -1 : LiczbaLubBrak(q.FieldByName(u"PolId"_s));
    q.Close();
    if (polId < 0 && drugiId < 0)
        return;
    if (polId >= 0 && drugiId >= 0) {
        q.SetSQL(u"select HarmId from HarmWpis where HarmId <> :Id and PolId = :Pol"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.ParamByName(u"Pol"_s).SetAsInteger(polId);
        q.Open();
        if (q.GetCount() == 1 && q.FieldByName(u"HarmId"_s).GetAsInteger() == drugiId)
            return;
        // The group keeps its PolId: earlier partners leave it and the new one is moved in, so id
        // itself needs no update.
        baza.ExecSQL(
            u"update HarmWpis set PolId = null, Zmiana = getdate()\r\nwhere HarmId <> :Id and PolId = :Pol"_s,
            {{u"Id"_s, id}, {u"Pol"_s, polId}});
        baza.ExecSQL(u"update HarmWpis set PolId = :Pol, Zmiana = getdate()\r\nwhere HarmId = :Drugi"_s,
                     {{u"Pol"_s, polId}, {u"Drugi"_s, drugiId}});
        return;
    }
    if (polId >= 0) {
        // All members lose the PolId before the Polityka row is deleted, so that no entry is left
        // pointing at a missing row.
        baza.ExecSQL(u"update HarmWpis set PolId = null, Zmiana = getdate() where PolId = :Pol"_s,
                     {{u"Pol"_s, polId}});
        baza.ExecSQL(u"delete from Polityka where PolId = :Pol"_s, {{u"Pol"_s, polId}});
        return;
    }
    int nowy = -1;
    {
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Polityka (Zastosowanie, Nazwa, Aktywny)\r\nvalues (0, '', 1)"_s);
        nowy = baza.PobierzAutoId();
    }
    baza.ExecSQL(u"update HarmWpis set PolId = :Pol, Zmiana = getdate()\r\nwhere HarmId in (:Id, :Drugi)"_s,
                 {{u"Pol"_s, nowy}, {u"Id"_s, id}, {u"Drugi"_s, drugiId}});
}

// With no matching row, min() still returns one row holding null, which LiczbaLubBrak turns into
// -1.
int TDmQORHarmWpis::PodajWzorzecCyklicznyZBazy(TQORBazaDanych& baza, int id)
{
    if (id < 0)
        return -1;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(
        u"select min(PoprzHarmId) as PoprzHarmId\r\nfrom HarmHarm\r\nwhere HarmId = :Id\r\nand   Znaczenie = 0"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    return q.IsEmpty() ? -1 : LiczbaLubBrak(q.FieldByName(u"PoprzHarmId"_s));
}

// Deletes by clearing Aktywny, so the rows stay for PrzywrocWpis. Zatwierdz is reached only after
// both the entry and its partner are written and registered.
void TDmQORHarmWpis::UsunWpis(TQORBazaDanych& baza, int id, bool czySklep)
{
    TQORTransakcja transakcja(baza);
    const TDateTime teraz = baza.PobierzCzasSerwera();
    const TWpisDoZmiany w = CzytajWpis(baza, id, true);
    if (!w.Jest)
        return;
    const double minuta = 1.0 / 1440.0;
    // A promotion that has begun also gets its end cut to now. The start has a minute of
    // tolerance: at 12:00:00 one starting at 12:00:30 counts as begun, while one starting at 12:05
    // keeps its dates. If the end has already passed, it is moved only while Uwzgledniony is 1.
    // The partner follows the same decision.
    const bool przytnij = CzyTypPromocji(w.Typ) && w.Od < teraz + minuta && (w.Stan == 1 || w.Do > teraz);
    SprawdzKopieCentrali(baza, w, czySklep);
    // The cut takes the server's own time at the statement, as every other write's Zmiana does.
    const QString sql = przytnij ? u"update HarmWpis set\r\n Aktywny = 0,\r\n WaznyDo = getdate(),\r\n"
                                   " Zmiana = getdate()\r\nwhere HarmId = :Id"_s
                                 : u"update HarmWpis set\r\n Aktywny = 0,\r\n Zmiana = getdate()\r\n"
                                   "where HarmId = :Id"_s;
    for (const int harmId : {id, w.DrugiHarmId}) {
        if (harmId < 0)
            continue;
        baza.ExecSQL(sql, {{u"Id"_s, harmId}});
        baza.RejestrujZmiane(333, QString(), TabelaZmian, harmId, -1, QString());
    }
    transakcja.Zatwierdz();
}

// Brings back Aktywny but not the dates: a promotion cut short by UsunWpis keeps its shortened
// end.
void TDmQORHarmWpis::PrzywrocWpis(TQORBazaDanych& baza, int id, bool czySklep)
{
    TQORTransakcja transakcja(baza);
    const TWpisDoZmiany w = CzytajWpis(baza, id, false);
    if (!w.Jest)
        return;
    SprawdzKopieCentrali(baza, w, czySklep);
    for (const int harmId : {id, w.DrugiHarmId}) {
        if (harmId < 0)
            continue;
        baza.ExecSQL(u"update HarmWpis set\r\n Aktywny = 1,\r\n Zmiana = getdate()\r\nwhere HarmId = :Id"_s,
                     {{u"Id"_s, harmId}});
        baza.RejestrujZmiane(334, QString(), TabelaZmian, harmId, -1, QString());
    }
    transakcja.Zatwierdz();
}

// Builds the text for the change register. Type 2 with 3 shops begins "2/3/", followed by both
// dates cut to 12 characters; a pattern with id 17 adds its label and 17 at the end, and -1 adds
// nothing.
QString TDmQORHarmWpis::ZakodujOpisZmiany(int typ, int iloscSklepow, int wzorzec, TDateTime od, TDateTime do_)
{
    QString tekst = u"%1/%2/%3/%4"_s.arg(typ)
                        .arg(iloscSklepow)
                        .arg(TdtTools::ToString(od, TdtTools::dtfCompact).left(12),
                             TdtTools::ToString(do_, TdtTools::dtfCompact).left(12));
    if (wzorzec != -1)
        tekst += TMLgTools::GetString(u"QorWyDok_DQorHarW"_s, u"CyklHarmId"_s, u"/CyklHarmId:"_s) +
                 QString::number(wzorzec);
    return tekst;
}
