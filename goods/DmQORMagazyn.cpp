#include "goods/DmQORMagazyn.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

namespace DmQORMagazyn_detail
{

// The setting row of a warehouse, if any: (exists, trimmed text).
std::pair<bool, QString> WierszCenSp(TQORBazaDanych& baza, int magId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select Sciezka from Zasob where Tabela = :Tabela and Id = :Id and Typ = '' limit 1"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(TDmQORMagazyn::ZasobCenSp);
    q.ParamByName(u"Id"_s).SetAsInteger(magId);
    q.Open();
    if (q.IsEmpty())
        return {false, {}};
    return {true, q.FieldByName(u"Sciezka"_s).GetAsString().trimmed()};
}

// True when the statement gives a row whose first column is not null.
bool JestWierszMagazynu(TQORBazaDanych& baza, const QString& sql, int id)
{
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(sql, {{u"Id"_s, id}});
    return !wiersz.isEmpty() && !wiersz.first().isNull();
}

const QString UsunCenySp = u"delete from Zasob where Tabela = :Tabela and Id = :Id and Typ = ''"_s;

void DodajPola(TKMQuery& q)
{
    q.GetFields().Add(u"MagId"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
    q.GetFields().Add(u"Numer"_s, ftInteger);
    q.GetFields().Add(u"CenySp"_s, ftString);
}

// Every look-up by a goods item here binds it so: the answers kept for one are found by the others.
TMSqlParametryWgKolejnosci IdTowaru(int towId)
{
    return {{u"TowId"_s, towId}};
}

// What a new goods item's stock rows will be once the insert just queued has run, known without the
// engine: a row in every warehouse, nothing in stock, and so no warehouse without its row. The warehouses
// are read once a transaction while no write names them. The insert still takes them from the table as it
// runs, so the rows it writes are as before; a warehouse another session added since the read is among them
// and not in the answer, which is why a record's level for a warehouse missing there is asked of the
// database (see StanyTowaru).
void ZachowajStanyNowego(TMSqlPolaczenie& polaczenie, int towId)
{
    if (polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    static const QString magazyny = u"select distinct MagId from Magazyn order by MagId"_s;
    QList<QVariantList> stany;
    {
        const auto kursor = polaczenie.Otworz(magazyny);
        QVariantList w;
        while (kursor->Nastepny(w))
            stany.append({w.value(0), QVariant::fromValue(Currency())});
    }
    const TMSqlParametryWgKolejnosci id = IdTowaru(towId);
    polaczenie.ZachowajOdczytZnany(TekstStanowTowaru(), id, std::move(stany));
    UstawKluczBrakujacychStanow(polaczenie);
    polaczenie.ZachowajOdczytZnany(TekstBrakujacychStanow(), id, {});
}

} // namespace DmQORMagazyn_detail

using namespace DmQORMagazyn_detail;

TDmQORMagazyn::TDmQORMagazyn(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    DodajPola(*Query);
}

TDmQORMagazyn::TDmQORMagazyn(QObject* owner, TQORBazaDanych* baza) : TDmQORElement(owner, baza)
{
    DodajPola(*Query);
}

QString TDmQORMagazyn::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORMagazyn::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed().left(DlugoscNazwy));
}

int TDmQORMagazyn::PodajNumer()
{
    const TMField& pole = Query->FieldByName(u"Numer"_s);
    return pole.GetIsNull() ? -1 : pole.GetAsInteger();
}

int TDmQORMagazyn::PodajCenySp()
{
    bool ok = false;
    const int ustawienie = Query->FieldByName(u"CenySp"_s).GetAsString().trimmed().toInt(&ok);
    return ok && ustawienie >= CenySpDetaliczna && ustawienie <= CenySpNocna ? ustawienie : CenySpWszystkie;
}

void TDmQORMagazyn::UstawCenySp(int ustawienie)
{
    Query->FieldByName(u"CenySp"_s).SetAsString(QString::number(ustawienie));
}

void TDmQORMagazyn::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select MagId, Nazwa,\r\n"
                  " (select Sciezka from Zasob\r\n"
                  "  where Tabela = :Tabela\r\n"
                  "  and Id = Magazyn.MagId\r\n"
                  "  and Typ = '' limit 1) as CenySp\r\n"
                  "from Magazyn where MagId = :Id"_s);
    Query->ParamByName(u"Tabela"_s).SetAsInteger(ZasobCenSp);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORMagazyn::PoOtwarciu(bool nowy, int)
{
    if (nowy && !CzyKopiaSklepu())
        Query->FieldByName(u"Nazwa"_s).SetAsString(QString());
}

void TDmQORMagazyn::PrzygotujZapytanieKopiiSklepu()
{
    Query->SetSQL(u"select * from SklepMagazyn\r\nwhere SklepId = :Sklep\r\nand   SklepMagId = :Kopia"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Kopia"_s).SetAsInteger(IdKopii);
}

void TDmQORMagazyn::SprawdzNazwe(int pomijaneId)
{
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2835);
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select MagId from Magazyn where Nazwa = :Nazwa and MagId <> :Id"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa);
    q.ParamByName(u"Id"_s).SetAsInteger(pomijaneId);
    q.Open();
    if (!q.IsEmpty())
        throw EQORWDError(2836);
}

int TDmQORMagazyn::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    SprawdzNazwe(-1);
    const QString nazwa = PodajNazwe().trimmed();
    int id = -1;
    {
        // The new id is the connection's last insert: nothing of another thread may come between.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Magazyn (Nazwa) values (:Nazwa)"_s, {{u"Nazwa"_s, nazwa}});
        id = baza.PobierzAutoId();
    }
    if (PodajCenySp() != CenySpWszystkie)
        baza.ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (:Tabela, :Id, '', :Sciezka)"_s,
                     {{u"Tabela"_s, ZasobCenSp},
                      {u"Id"_s, id},
                      {u"Sciezka"_s, Query->FieldByName(u"CenySp"_s).GetAsString().trimmed()}});
    DodajStanyMagazynu(baza, id);
    baza.RejestrujZmiane(121, OpisZmianyMagazynu(nazwa, PodajNumer()), TabelaZmian, id, -1, QString());
    return id;
}

void TDmQORMagazyn::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    SprawdzNazwe(id);
    const QString nazwa = PodajNazwe().trimmed();
    const auto [jestWiersz, zapisane] = WierszCenSp(baza, id);
    baza.ExecSQL(u"update Magazyn set Nazwa = :Nazwa where MagId = :Id"_s,
                 {{u"Nazwa"_s, nazwa}, {u"Id"_s, id}});
    const QVariantMap klucz{{u"Tabela"_s, ZasobCenSp}, {u"Id"_s, id}};
    if (PodajCenySp() != CenySpWszystkie) {
        QVariantMap wartosci = klucz;
        wartosci.insert(u"Sciezka"_s, Query->FieldByName(u"CenySp"_s).GetAsString().trimmed());
        if (!jestWiersz)
            baza.ExecSQL(
                u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (:Tabela, :Id, '', :Sciezka)"_s,
                wartosci);
        else if (zapisane != wartosci.value(u"Sciezka"_s).toString())
            baza.ExecSQL(
                u"update Zasob set Sciezka = :Sciezka where Tabela = :Tabela and Id = :Id and Typ = ''"_s,
                wartosci);
    } else if (jestWiersz) {
        baza.ExecSQL(UsunCenySp, klucz);
    }
    baza.RejestrujZmiane(123, OpisZmianyMagazynu(nazwa, PodajNumer()), TabelaZmian, id, -1, QString());
}

QString OpisZmianyMagazynu(const QString& nazwa, int numer)
{
    if (numer < 0)
        return nazwa;
    return TMLgTools::GetString(u"QorWyDok_DQorMag"_s, u"str"_s, u"[nr "_s) + QString::number(numer) +
           u"] "_s + nazwa;
}

void DodajStanyMagazynu(TQORBazaDanych& baza, int magId)
{
    baza.ExecSQL(u"insert into Istw (MagId, TowId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax)\r\n"
                 "select distinct CAST(:MagId AS INTEGER), TowId, 0.0, 0.0, CenaEw, 0.0, 0.0\r\n"
                 "from Towar\r\n"
                 "where TowId not in (select TowId from Istw where MagId = :MagId)"_s,
                 {{u"MagId"_s, magId}});
}

void DodajStanyMagazynu(TDmQORWDWykazy* wykazy, int magId)
{
    DodajStanyMagazynu(*wykazy->Baza, magId);
}

const QString& TekstBrakujacychStanow()
{
    static const QString sql =
        u"select M.MagId from Magazyn M\r\n"
        "where not exists (select 1 from Istw I where I.MagId = M.MagId and I.TowId = :TowId)\r\n"
        "limit 1"_s;
    return sql;
}

void UstawKluczBrakujacychStanow(TMSqlPolaczenie& polaczenie)
{
    polaczenie.UstawKluczOdczytu(TekstBrakujacychStanow(), u"TowId"_s, u"TowId"_s, {u"Istw"_s});
}

const QString& TekstStanuMinMax()
{
    static const QString sql = u"select StanMin, StanMax from Istw where TowId = :TowId and MagId = :MagId"_s;
    return sql;
}

const QString& TekstStanowTowaru()
{
    static const QString sql = u"select MagId, StanMag from Istw where TowId = :TowId order by MagId"_s;
    return sql;
}

QList<std::pair<int, Currency>> StanyTowaru(TQORBazaDanych& baza, int towId, bool& zPamieci)
{
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    const TMSqlParametryWgKolejnosci id = IdTowaru(towId);
    zPamieci = polaczenie.CzyOdczytZachowany(TekstStanowTowaru(), id);
    QList<std::pair<int, Currency>> stany;
    const auto kursor = polaczenie.Otworz(TekstStanowTowaru(), id);
    QVariantList w;
    while (kursor->Nastepny(w))
        stany.append({TMField::NaInt(w.value(0)), TMField::NaKwote(w.value(1))});
    return stany;
}

std::optional<Currency> StanTowaru(TQORBazaDanych& baza, int towId, int magId)
{
    const QVariantList w =
        baza.GetPolaczenie().PierwszyWiersz(u"select StanMag from Istw where TowId = :TowId and MagId = :MagId"_s,
                                            {{u"TowId"_s, towId}, {u"MagId"_s, magId}});
    if (w.isEmpty())
        return std::nullopt;
    return TMField::NaKwote(w.value(0));
}

void DodajStanyTowaru(TQORBazaDanych& baza, int towId, Currency cena, Currency stanMin, Currency stanMax,
                      bool nowyTowar)
{
    // Reading Istw while inserting into it makes the engine gather the rows in a temporary table first,
    // which a goods item just inserted has no need of. MagId is the warehouse's key: each comes once, and a
    // plain select of the goods item's id lets a batch's inserts of new items go to a server as one.
    static const QString wstawienie =
        u"insert into Istw (MagId, TowId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax)\r\n"
        "select MagId, CAST(:TowId AS INTEGER), 0.0, 0.0, CAST(:Cena AS NUMERIC(15,4)),\r\n"
        " CAST(:StanMin AS NUMERIC(15,4)), CAST(:StanMax AS NUMERIC(15,4))\r\n"
        "from Magazyn"_s;
    static const QString brakujace =
        wstawienie + u"\r\nwhere MagId not in (select MagId from Istw where TowId = :TowId)"_s;
    // A stored goods item mostly has its rows already: asking first spares the temporary table. The question
    // looks up each warehouse's row by its key; "not in" would gather the item's rows in a temporary table
    // too.
    if (!nowyTowar && baza.GetPolaczenie().PierwszyWiersz(TekstBrakujacychStanow(), {{u"TowId"_s, towId}}).isEmpty())
        return;
    // Nothing reads what the insert returns: it goes with the record's other queued writes.
    baza.ExecSQLWKolejce(nowyTowar ? wstawienie : brakujace, {{u"TowId"_s, towId},
                                                              {u"Cena"_s, QVariant::fromValue(cena)},
                                                              {u"StanMin"_s, QVariant::fromValue(stanMin)},
                                                              {u"StanMax"_s, QVariant::fromValue(stanMax)}});
    if (nowyTowar)
        ZachowajStanyNowego(baza.GetPolaczenie(), towId);
}

void UsunMagazyn(TQORBazaDanych& baza, int magId)
{
    TQORTransakcja transakcja(baza);
    struct TOdmowa {
        const char16_t* Sql;
        int Kod;
    };
    // The order decides which refusal the operator sees when several apply.
    static const TOdmowa odmowy[] = {
        {u"select MagId as MinMagId from Kasa where MagId = :Id limit 1", 2805},
        {u"select MagId as MinMagId from Dok where MagId = :Id limit 1", 2806},
        {u"select MagId as MinMagId from Sklep where MagId IS NOT NULL AND MagId = :Id limit 1", 2993},
    };
    for (const TOdmowa& odmowa : odmowy)
        if (JestWierszMagazynu(baza, QString::fromUtf16(odmowa.Sql), magId))
            throw EQORWDError(odmowa.Kod);

    const bool saNumery =
        JestWierszMagazynu(baza, u"select TypNumeru from NumMag where MagId = :Id limit 1"_s, magId);
    const bool jestUstawienie = WierszCenSp(baza, magId).first;
    const QVariantMap id{{u"Id"_s, magId}};
    baza.ExecSQL(u"delete from Istw where MagId = :Id"_s, id);
    if (saNumery)
        baza.ExecSQL(u"delete from NumMag where MagId = :Id"_s, id);
    if (jestUstawienie)
        baza.ExecSQL(UsunCenySp, {{u"Tabela"_s, TDmQORMagazyn::ZasobCenSp}, {u"Id"_s, magId}});
    baza.ExecSQL(u"delete from Magazyn where MagId = :Id"_s, id);
    baza.RejestrujZmiane(122, QString(), TDmQORMagazyn::TabelaZmian, magId, -1, QString());
    transakcja.Zatwierdz();
}

int PodajOstatniBilansOtwarcia(TDmQORMagazyn& magazyn, TDateTime& data, int& kolejnyWDniu, QString& numer)
{
    data = TDateTime();
    kolejnyWDniu = -1;
    numer.clear();
    TKMQuery q;
    magazyn.PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select DokId, Data, KolejnyWDniu, NrDok from Dok\r\n"
             "where TypDok = 14\r\n"
             "and   MagId = :Id\r\n"
             "and   Aktywny <> 0\r\n"
             "order by Data desc, KolejnyWDniu desc limit 1"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(magazyn.PodajId());
    q.Open();
    if (q.IsEmpty())
        return -1;
    data = q.FieldByName(u"Data"_s).GetAsDateTime().Date();
    kolejnyWDniu = q.FieldByName(u"KolejnyWDniu"_s).GetAsInteger();
    numer = q.FieldByName(u"NrDok"_s).GetAsString().trimmed();
    return q.FieldByName(u"DokId"_s).GetAsInteger();
}
