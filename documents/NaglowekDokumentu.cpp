/*
 * Writes a document's header: one row in Dok and its links in side tables. Insert and update share
 * one column list, from which the insert takes every column and the update those its write flags
 * select. A missing day ordinal is settled first, and an automatic number may need a second write
 * once the new id is known. Ordinals and numbers assigned here go back into the caller's header.
 * Nothing here opens or commits a transaction, so keeping the statements together is up to the
 * caller.
 */
#include "documents/NaglowekDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORNumeryDokumentow.h"
#include "documents/NumeryDokumentow.h"
#include "documents/WartosciSql.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"

#include <mutex>

using namespace Qt::StringLiterals;

// Paired by index with the header's Kwoty, so the two must keep the same order, and Kwoty may not
// hold more entries than there are names here.
const std::array<const char*, 15> KolumnyKwotNaglowka = {
    "Netto",    "Podatek",    "NettoUslugi",    "PodatekUslugi",
    "NettoDet", "PodatekDet", "NettoDetUslugi", "PodatekDetUslugi",
    "NettoMag", "PodatekMag", "NettoMagUslugi", "PodatekMagUslugi",
    "Razem",    "DoZaplaty",  "ZaplaconoWKasie"};

namespace NaglowekDokumentu_detail
{

// The first key of the advisory locks that serialise day ordinals on PostgreSQL.
constexpr int BlokadaKolejnychWDniu = 7420514;

// Two savers of one date must not both read the same highest ordinal: PostgreSQL takes a lock on the date
// until the commit; SQLite's save holds the write lock from its transaction's start.
void ZablokujDzien(TQORBazaDanych& baza, TDateTime data)
{
    if (!TQORSchemat::CzyPostgres(baza.GetPolaczenie()))
        return;
    TKMQuery q;
    baza.PowiazQuery(q);
    // This kind of lock lasts until the transaction ends. Without an open transaction it would go
    // with the statement itself and guard nothing.
    q.SetSQL(u"select pg_advisory_xact_lock(:Rodzaj, :Dzien)"_s);
    q.ParamByName(u"Rodzaj"_s).SetAsInteger(BlokadaKolejnychWDniu);
    q.ParamByName(u"Dzien"_s).SetAsInteger(int(data.Date().Value()));
    q.Open();
}

// The lock comes before the read, so on PostgreSQL a second saver of the date reads the maximum
// only after the first has finished. A highest ordinal of 7 gives 8, or 9 for type 16, which
// leaves one ordinal free in between.
int NowyKolejny(TDmQORWDWykazy* wykazy, const TQORNaglowekNowegoDok& naglowek)
{
    ZablokujDzien(*wykazy->Baza, naglowek.Data);
    int maks = 0;
    PodajMaksKolejnyWDniu(wykazy, naglowek.Data, maks);
    return maks + (naglowek.TypDok == 16 ? 2 : 1);
}

void DodajPowiazanie(TQORBazaDanych& baza, const QString& sql, int dokId, int id)
{
    if (id >= 0)
        baza.ExecSQL(sql, {{u"Dok"_s, dokId}, {u"Id"_s, id}});
}

// The one-row link of the table is deleted and written again when its id is set; the table name is one of
// the fixed names above, never outside input.
void ZastapPowiazanie(TQORBazaDanych& baza, const QString& tabela, const QString& sqlDodaj, int dokId, int id)
{
    // The delete runs for a negative id too, which is how an update clears a link.
    baza.ExecSQL(u"delete from %1 where DokId = :Dok"_s.arg(tabela), {{u"Dok"_s, dokId}});
    DodajPowiazanie(baza, sqlDodaj, dokId, id);
}

const QString SqlKasa = u"insert into DokKasa (DokId, KasaId) values (:Dok, :Id)"_s;
const QString SqlKontr = u"insert into DokKontr (DokId, KontrId) values (:Dok, :Id)"_s;
const QString SqlPlatnik = u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (:Dok, 1, :Id)"_s;
const QString SqlKonto = u"insert into DokKontoBankowe (DokId, KBId) values (:Dok, :Id)"_s;
const QString SqlPoprzedni = u"insert into Zaleznosc (DokId, PoprzedniDokId) values (:Dok, :Id)"_s;

// (column, value) of every Dok column the header writes, under the write flags of an update or all.
QList<std::pair<QString, QVariant>> Kolumny(const TQORNaglowekNowegoDok& n, bool wszystkie)
{
    QList<std::pair<QString, QVariant>> k;
    // An insert ignores the flag and takes every column. MagId, Data and DataDod pass true, so an
    // update writes them whatever its flags say.
    auto dodaj = [&](bool zapisz, const QString& kolumna, const QVariant& wartosc) {
        if (wszystkie || zapisz)
            k.append({kolumna, wartosc});
    };
    auto flaga = [](bool b) { return QVariant(b ? 1 : 0); };
    dodaj(n.ZapiszAutora, u"UzId"_s, IdDoBazy(n.UzId));
    dodaj(true, u"MagId"_s, IdDoBazy(n.MagId));
    dodaj(true, u"Data"_s, DataDoBazy(n.Data));
    dodaj(n.NadajKolejny, u"KolejnyWDniu"_s, n.KolejnyWDniu);
    dodaj(true, u"DataDod"_s, DataDoBazy(n.DataDod));
    dodaj(n.ZapiszDatePom, u"DataPom"_s, DataDoBazy(n.DataPom));
    dodaj(n.ZapiszNumer, u"NrDok"_s, n.NrDok);
    dodaj(n.ZapiszTypIAktywnosc, u"TypDok"_s, n.TypDok);
    dodaj(n.ZapiszTypIAktywnosc, u"Aktywny"_s, flaga(n.Aktywny));
    // Opcja1 has a flag of its own; the loop below puts Opcja2 to Opcja8 under ZapiszGrupe, index
    // 1 giving Opcja2.
    dodaj(n.ZapiszOpcje1, u"Opcja1"_s, n.Opcje[0]);
    for (int i = 1; i < 8; ++i)
        dodaj(n.ZapiszGrupe, u"Opcja%1"_s.arg(i + 1), n.Opcje[i]);
    dodaj(n.ZapiszGrupe, u"CenyZakBrutto"_s, flaga(n.CenyZakBrutto));
    dodaj(n.ZapiszGrupe, u"CenySpBrutto"_s, flaga(n.CenySpBrutto));
    dodaj(n.ZapiszGrupe, u"FormaPlat"_s, n.FormaPlat);
    dodaj(n.ZapiszGrupe, u"TerminPlat"_s, n.TerminPlat);
    dodaj(n.ZapiszGrupe, u"PoziomCen"_s, n.PoziomCen);
    dodaj(n.ZapiszGrupe, u"RabatProc"_s, KwotaDoBazy(n.RabatProc));
    for (size_t i = 0; i < n.Kwoty.size(); ++i)
        dodaj(n.ZapiszGrupe, QString::fromLatin1(KolumnyKwotNaglowka[i]), KwotaDoBazy(n.Kwoty[i]));
    dodaj(n.ZapiszZaplacono, u"Zaplacono"_s, KwotaDoBazy(n.Zaplacono));
    dodaj(n.ZapiszZaplacono, u"ZaplaconoPodatek"_s, KwotaDoBazy(n.ZaplaconoPodatek));
    for (int i = 0; i < 12; ++i)
        dodaj(n.ZapiszGrupe, u"Kwota%1"_s.arg(i + 1), KwotaDoBazy(n.KwotyTypu[i]));
    for (int i = 0; i < 6; ++i)
        dodaj(n.ZapiszGrupe, u"Param%1"_s.arg(i + 1), n.Parametry[i]);
    // An update writes the marker as a flag; an insert keeps the value held.
    dodaj(n.ZapiszEksportFK, u"EksportFK"_s, wszystkie ? n.EksportFK : (n.EksportFK != 0 ? 1 : 0));
    return k;
}

// Column names double as parameter names, so the SQL text and its values come from the same list
// and cannot drift apart.
QVariantMap Parametry(const QList<std::pair<QString, QVariant>>& kolumny)
{
    QVariantMap p;
    for (const auto& [kolumna, wartosc] : kolumny)
        p.insert(kolumna, wartosc);
    return p;
}

} // namespace NaglowekDokumentu_detail

using namespace NaglowekDokumentu_detail;

bool PodajMaksKolejnyWDniu(TDmQORWDWykazy* wykazy, TDateTime data, int& maks)
{
    maks = 0;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select max(KolejnyWDniu) as MaxKolejny from Dok where Data = :Data"_s);
    q.ParamByName(u"Data"_s).SetAsDateTime(data);
    q.Open();
    // The aggregate gives a row even for a day without documents, so NULL is what marks that case;
    // maks then stays 0. A negative maximum is raised to 0 but still answers true.
    if (q.IsEmpty() || q.FieldByName(u"MaxKolejny"_s).GetIsNull())
        return false;
    maks = std::max(0, q.FieldByName(u"MaxKolejny"_s).GetAsInteger());
    return true;
}

// Ordinal and number are settled before the insert because they are columns of the row; the links
// follow it because they need the new id, which is also the result.
int DodajNaglowekDokumentu(TDmQORWDWykazy* wykazy, TQORNaglowekNowegoDok& naglowek)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    if (naglowek.KolejnyWDniu < 1)
        naglowek.KolejnyWDniu = NowyKolejny(wykazy, naglowek);
    TWynikNumeru opis;
    if (naglowek.NumerujAutomatycznie)
        PodajNumeryDokumentow(wykazy)->PodajNumerDokumentu(
            naglowek.NrDok, naglowek.TekstNumeru, naglowek.MagId, naglowek.KasaId, naglowek.Data,
            naglowek.TypDok, naglowek.Opcje[0], naglowek.Opcje[1], naglowek.Opcje[2], naglowek.Opcje[4],
            naglowek.FormaPlat, naglowek.KBId, true, opis);
    const auto kolumny = Kolumny(naglowek, true);
    QStringList nazwy;
    QStringList znaczniki;
    // One pass fills both lists, so each column and its placeholder keep the same place: MagId
    // pairs with :MagId.
    for (const auto& [kolumna, wartosc] : kolumny) {
        nazwy << kolumna;
        znaczniki << u':' + kolumna;
    }
    int id = -1;
    {
        // The new id is the connection's last insert: nothing of another thread may come between.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Dok (%1, Zmiana)\r\nvalues (%2, getdate())"_s.arg(nazwy.join(u", "_s),
                                                                                     znaczniki.join(u", "_s)),
                     Parametry(kolumny));
        id = baza.PobierzAutoId();
    }
    // A position of 0 or more says where the document's own id belongs in the number. That id
    // exists only after the insert, hence the second statement.
    if (opis.PozycjaP >= 0) {
        naglowek.NrDok = WstawNumerSystemowy(naglowek.NrDok, id, opis.PozycjaP, opis.SzerokoscP);
        baza.ExecSQL(u"update Dok set NrDok = :NrDok where DokId = :Dok"_s,
                     {{u"NrDok"_s, naglowek.NrDok}, {u"Dok"_s, id}});
    }
    DodajPowiazanie(baza, SqlKasa, id, naglowek.KasaId);
    DodajPowiazanie(baza, SqlKontr, id, naglowek.KontrId);
    if (naglowek.PlatnikId != naglowek.KontrId)
        DodajPowiazanie(baza, SqlPlatnik, id, naglowek.PlatnikId);
    DodajPowiazanie(baza, SqlKonto, id, naglowek.KBId);
    DodajPowiazanie(baza, SqlPoprzedni, id, naglowek.PoprzedniDokId);
    return id;
}

void AktualizujNaglowekDokumentu(TDmQORWDWykazy* wykazy, TQORNaglowekNowegoDok& naglowek, int dokId)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    // An ordinal of 1 or more is kept. Without NadajKolejny the column is not written, so drawing
    // a new ordinal would serve nothing.
    if (naglowek.KolejnyWDniu < 1 && naglowek.NadajKolejny)
        naglowek.KolejnyWDniu = NowyKolejny(wykazy, naglowek);
    // An update draws no new number: NrDok is written as held, and only under ZapiszNumer.
    naglowek.NumerujAutomatycznie = false;
    const auto kolumny = Kolumny(naglowek, false);
    QString sql = u"update Dok set\r\n"_s;
    for (const auto& [kolumna, wartosc] : kolumny)
        sql += u"    %1 = :%1,\r\n"_s.arg(kolumna);
    // Zmiana is set on each update and closes the list, which lets every generated line before it
    // end with a comma.
    sql += u"    Zmiana = getdate()\r\nwhere DokId = :DokIdAkt"_s;
    QVariantMap parametry = Parametry(kolumny);
    parametry.insert(u"DokIdAkt"_s, dokId);
    baza.ExecSQL(sql, parametry);
    const QVariantMap id{{u"Dok"_s, dokId}};
    if (naglowek.ZapiszKase)
        ZastapPowiazanie(baza, u"DokKasa"_s, SqlKasa, dokId, naglowek.KasaId);
    if (naglowek.ZapiszKontrahenta) {
        ZastapPowiazanie(baza, u"DokKontr"_s, SqlKontr, dokId, naglowek.KontrId);
        // ZastapPowiazanie would delete all of the document's DokDodKth rows; the condition on
        // Znaczenie limits this to the payer's. A payer equal to the contractor is then left
        // without a row.
        baza.ExecSQL(u"delete from DokDodKth where DokId = :Dok and Znaczenie = 1"_s, id);
        if (naglowek.PlatnikId != naglowek.KontrId)
            DodajPowiazanie(baza, SqlPlatnik, dokId, naglowek.PlatnikId);
    }
    if (naglowek.ZapiszKonto)
        ZastapPowiazanie(baza, u"DokKontoBankowe"_s, SqlKonto, dokId, naglowek.KBId);
    if (naglowek.ZapiszPoprzedni)
        ZastapPowiazanie(baza, u"Zaleznosc"_s, SqlPoprzedni, dokId, naglowek.PoprzedniDokId);
}
