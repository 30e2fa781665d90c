#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Currency.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORExceptionBase.h"
#include "tests/support/BazaTest.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// A batch's writes as an import's records make them, each record behind its savepoint, the batch going
// without waiting for the server; the server gets the writes of one text as one statement.
class ScalanieZapisow : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Baza().ExecSQL(u"create table Wiersz (WierszId integer not null primary key, Grupa integer, "
                       "Tekst varchar(40), Kwota numeric(15,4), Czas timestamp)"_s);
        Baza().ExecSQL(u"create table Nota (WierszId integer not null, Kolejnosc integer not null, "
                       "Tekst varchar(40), primary key (WierszId, Kolejnosc))"_s);
        Baza().ExecSQL(u"create table Kopia (Nr integer not null primary key, WierszId integer, Kwota numeric(15,4))"_s);
    }
    TMSqlPolaczenie& Polaczenie() { return Baza().GetPolaczenie(); }
    void Zapisz(const QString& sql, const QVariantMap& wartosci)
    {
        Polaczenie().WykonajBezOczekiwania(sql, wartosci);
        ++FZapisy;
    }
    int FZapisy = 0;
    void Rekord(const std::function<void()>& zapisy)
    {
        Baza().ExecSQL(u"savepoint Rekord"_s);
        zapisy();
        Baza().ExecSQL(u"release savepoint Rekord"_s);
    }
    // One batch going without waiting, its records' writes merged, committed.
    void PartiaBezOczekiwan(int rekordow, const std::function<void(int)>& zapisyRekordu)
    {
        Polaczenie().WlaczZapisyPartii();
        Baza().StartTransakcji();
        Polaczenie().ZacznijPartieBezOczekiwan();
        for (int r = 1; r <= rekordow; ++r)
            Rekord([&] { zapisyRekordu(r); });
        Baza().KoniecTransakcji();
        Polaczenie().ZakonczPartieBezOczekiwan(false);
        Polaczenie().WylaczZapisyPartii();
        ASSERT_FALSE(Polaczenie().CzyPartiaOdrzucona());
    }
    // A record: its row, its notes replaced, its amount moved.
    void Wiersz(int id, const QVariant& tekst, const QVariant& kwota, const QStringList& noty)
    {
        Rekord([&] {
            Zapisz(u"delete from Nota where WierszId = :Id"_s, {{u"Id"_s, id}});
            Zapisz(u"insert into Wiersz (WierszId, Grupa, Tekst, Kwota, Czas) values (:Id, :Grupa, :Tekst, :Kwota, "
                   "getdate())"_s,
                   {{u"Id"_s, id}, {u"Grupa"_s, id % 3}, {u"Tekst"_s, tekst}, {u"Kwota"_s, kwota}});
            for (int k = 0; k < noty.size(); ++k)
                Zapisz(u"insert into Nota (WierszId, Kolejnosc, Tekst) values (:Id, :K, :Tekst)"_s,
                       {{u"Id"_s, id}, {u"K"_s, k + 1}, {u"Tekst"_s, noty[k]}});
        });
    }
    // A copy of the row's amount as it is now, read by the insert itself.
    void Kopiuj(int id)
    {
        Rekord([&] {
            Zapisz(u"insert into Kopia (Nr, WierszId, Kwota) select :Nr, :Id, Kwota from Wiersz where WierszId = :Id"_s,
                   {{u"Nr"_s, ++FKopie}, {u"Id"_s, id}});
        });
    }
    int FKopie = 0;
    void Dodaj(int id, const Currency& ile)
    {
        Rekord([&] {
            Zapisz(u"update Wiersz set Kwota = Kwota + :Ile where WierszId = :Id"_s,
                   {{u"Id"_s, id}, {u"Ile"_s, QVariant::fromValue(ile)}});
        });
    }
    void Noty(int id, const QStringList& noty)
    {
        Rekord([&] {
            Zapisz(u"delete from Nota where WierszId = :Id"_s, {{u"Id"_s, id}});
            for (int k = 0; k < noty.size(); ++k)
                Zapisz(u"insert into Nota (WierszId, Kolejnosc, Tekst) values (:Id, :K, :Tekst)"_s,
                       {{u"Id"_s, id}, {u"K"_s, k + 1}, {u"Tekst"_s, noty[k]}});
        });
    }
    // Every row of both tables, in key order.
    QStringList Wiersze()
    {
        QStringList wynik;
        auto q = Otworz(u"select WierszId, Grupa, Tekst, cast(round(Kwota * 100) as integer) as Grosze, Czas "
                        "from Wiersz order by WierszId"_s);
        for (; !q->GetEof(); q->Next())
            wynik << u"%1|%2|%3|%4|%5"_s.arg(q->FieldByName(u"WierszId"_s).GetAsString(),
                                            q->FieldByName(u"Grupa"_s).GetAsString(),
                                            q->FieldByName(u"Tekst"_s).GetIsNull() ? u"NULL"_s
                                                                                : q->FieldByName(u"Tekst"_s).GetAsString(),
                                            q->FieldByName(u"Grosze"_s).GetIsNull() ? u"NULL"_s
                                                                                 : q->FieldByName(u"Grosze"_s).GetAsString(),
                                            q->FieldByName(u"Czas"_s).GetIsNull() ? u"bez czasu"_s : u"czas"_s);
        q = Otworz(u"select WierszId, Kolejnosc, Tekst from Nota order by WierszId, Kolejnosc"_s);
        for (; !q->GetEof(); q->Next())
            wynik << u"nota %1.%2 %3"_s.arg(q->FieldByName(u"WierszId"_s).GetAsString(),
                                            q->FieldByName(u"Kolejnosc"_s).GetAsString(),
                                            q->FieldByName(u"Tekst"_s).GetAsString());
        q = Otworz(u"select Nr, WierszId, cast(round(Kwota * 100) as integer) as Grosze from Kopia order by Nr"_s);
        for (; !q->GetEof(); q->Next())
            wynik << u"kopia %1 %2 %3"_s.arg(q->FieldByName(u"Nr"_s).GetAsString(),
                                             q->FieldByName(u"WierszId"_s).GetAsString(),
                                             q->FieldByName(u"Grosze"_s).GetAsString());
        return wynik;
    }
    qint64 Polecenia() { return Polaczenie().GetLicznikiSilnika().Polecenia; }
};

TRELVO_NA_OBU_SILNIKACH(ScalanieZapisow);

// Forty records in one batch: on the server each text's rows go as one statement, and what is stored is what
// the records wrote one after another, where later records write again the rows of earlier ones (the notes
// of one row deleted and inserted again, one row's amount moved twice), with NULLs and texts that an array's
// text must quote.
TEST_P(ScalanieZapisow, WieleWierszyJednymPoleceniemWKolejnosciRekordow)
{
    const bool serwer = GetParam() != TSilnikBazy::SQLite;
    QStringList oczekiwane;
    QStringList noty;
    Polaczenie().WlaczZapisyPartii();
    Baza().StartTransakcji();
    Polaczenie().ZacznijPartieBezOczekiwan();
    const qint64 przed = Polecenia();
    const QList<QVariant> teksty{u"zwykły"_s, u"cudzysłów \" i \\ ukośnik"_s, u"{klamry, przecinek}"_s, u"NULL"_s,
                                 QVariant(), u" spacja "_s};
    for (int id = 1; id <= 40; ++id) {
        const QVariant tekst = teksty[id % teksty.size()];
        const QVariant kwota = id % 4 == 0 ? QVariant() : QVariant::fromValue(Currency::FromString(u"%1.25"_s.arg(id)).value());
        Wiersz(id, tekst, kwota, {u"a%1"_s.arg(id), u"b%1"_s.arg(id)});
        if (id % 10 == 1)
            Kopiuj(id);
    }
    // Written again by later records of the same batch, and read by inserts in between.
    Noty(7, {u"nowa"_s});
    Dodaj(5, Currency::FromString(u"1"_s).value());
    Kopiuj(5);
    Dodaj(5, Currency::FromString(u"2.5"_s).value());
    Kopiuj(5);
    Noty(7, {u"najnowsza"_s, u"druga"_s});
    Wiersz(41, u"ostatni"_s, QVariant::fromValue(Currency::FromString(u"0"_s).value()), {});
    Dodaj(41, Currency::FromString(u"3"_s).value());
    const qint64 wyslane = Polecenia() - przed;
    Baza().KoniecTransakcji();
    Polaczenie().ZakonczPartieBezOczekiwan(false);
    Polaczenie().WylaczZapisyPartii();
    EXPECT_FALSE(Polaczenie().CzyPartiaOdrzucona());
    // The batch's savepoints, the look-ups of the tables' id columns and, once, of each text's parameter types
    // included.
    if (serwer) {
        EXPECT_LT(Polecenia() - przed, FZapisy / 4) << "wysłane przed zatwierdzeniem: " << wyslane;
    }

    for (int id = 1; id <= 41; ++id) {
        const QVariant tekst = id == 41 ? QVariant(u"ostatni"_s) : teksty[id % teksty.size()];
        QString kwota = id % 4 == 0 ? u"NULL"_s : QString::number(id * 100 + 25);
        if (id == 5)
            kwota = u"875"_s;
        if (id == 41)
            kwota = u"300"_s;
        oczekiwane << u"%1|%2|%3|%4|czas"_s.arg(id).arg(id % 3).arg(tekst.isNull() ? u"NULL"_s : tekst.toString(), kwota);
    }
    for (int id = 1; id <= 40; ++id) {
        if (id == 7) {
            oczekiwane << u"nota 7.1 najnowsza"_s << u"nota 7.2 druga"_s;
            continue;
        }
        oczekiwane << u"nota %1.1 a%1"_s.arg(id) << u"nota %1.2 b%1"_s.arg(id);
    }
    oczekiwane << u"kopia 1 1 125"_s << u"kopia 2 11 1125"_s << u"kopia 3 21 2125"_s << u"kopia 4 31 3125"_s
               << u"kopia 5 5 625"_s << u"kopia 6 5 875"_s;
    EXPECT_EQ(Wiersze(), oczekiwane);
}

// An item's rows for every group, inserted by a select that casts the item's id, then one of them updated by
// both keys, record after record: the inserts and the updates each go as one statement, and every row holds
// what its record wrote.
TEST_P(ScalanieZapisow, WstawieniaZRzutowanymKluczemIAktualizacjeTychWierszy)
{
    Baza().ExecSQL(u"create table Grupa (GrupaId integer not null primary key)"_s);
    Baza().ExecSQL(u"insert into Grupa (GrupaId) values (1)"_s);
    Baza().ExecSQL(u"insert into Grupa (GrupaId) values (2)"_s);
    Baza().ExecSQL(
        u"create table Stan (GrupaId integer not null, WierszId integer not null, Ilosc numeric(15,4), "
        "primary key (GrupaId, WierszId))"_s);
    Polaczenie().WlaczZapisyPartii();
    Baza().StartTransakcji();
    Polaczenie().ZacznijPartieBezOczekiwan();
    const qint64 przed = Polecenia();
    constexpr int Rekordy = 30;
    for (int id = 1; id <= Rekordy; ++id)
        Rekord([&] {
            Zapisz(u"insert into Stan (GrupaId, WierszId, Ilosc)\r\nselect GrupaId, CAST(:Id AS INTEGER), "
                   "CAST(:Ilosc AS NUMERIC(15,4))\r\nfrom Grupa"_s,
                   {{u"Id"_s, id}, {u"Ilosc"_s, QVariant::fromValue(Currency::FromInt(id))}});
            Zapisz(
                u"update Stan set\r\n Ilosc = :Ilosc\r\nwhere GrupaId = :GrupaId\r\nand   WierszId = :Id"_s,
                {{u"Id"_s, id},
                 {u"GrupaId"_s, 2},
                 {u"Ilosc"_s, QVariant::fromValue(Currency::FromInt(id * 10))}});
        });
    Baza().KoniecTransakcji();
    Polaczenie().ZakonczPartieBezOczekiwan(false);
    Polaczenie().WylaczZapisyPartii();
    EXPECT_FALSE(Polaczenie().CzyPartiaOdrzucona());
    if (GetParam() != TSilnikBazy::SQLite) {
        EXPECT_LT(Polecenia() - przed, FZapisy / 4);
    }

    QStringList wiersze;
    QStringList oczekiwane;
    auto q = Otworz(u"select GrupaId, WierszId, cast(round(Ilosc) as integer) as Ilosc from Stan "
                    "order by GrupaId, WierszId"_s);
    for (; !q->GetEof(); q->Next())
        wiersze << u"%1.%2 %3"_s.arg(q->FieldByName(u"GrupaId"_s).GetAsString(),
                                     q->FieldByName(u"WierszId"_s).GetAsString(),
                                     q->FieldByName(u"Ilosc"_s).GetAsString());
    for (int grupa = 1; grupa <= 2; ++grupa)
        for (int id = 1; id <= Rekordy; ++id)
            oczekiwane << u"%1.%2 %3"_s.arg(grupa).arg(id).arg(grupa == 2 ? id * 10 : id);
    EXPECT_EQ(wiersze, oczekiwane);
}

// A merged write the server refuses refuses the batch; written again record by record with waiting off, as an
// import does, only the record that caused it fails, and the others are stored whole.
TEST_P(ScalanieZapisow, OdrzuconePolecenieWieluWierszyZnajdujeSwojRekord)
{
    if (GetParam() == TSilnikBazy::SQLite)
        GTEST_SKIP() << "the embedded engine meets a failure at its write";
    const auto partia = [&](bool bezOczekiwan, QList<int>& nieudane) {
        Baza().StartTransakcji();
        if (bezOczekiwan)
            Polaczenie().ZacznijPartieBezOczekiwan();
        for (int id = 1; id <= 10; ++id) {
            try {
                // The sixth record gives its second note the first's place.
                Wiersz(id, u"w%1"_s.arg(id), QVariant(), {u"a"_s, u"b"_s});
                if (id == 6)
                    Rekord([&] {
                        Zapisz(u"insert into Nota (WierszId, Kolejnosc, Tekst) values (:Id, :K, :Tekst)"_s,
                               {{u"Id"_s, id}, {u"K"_s, 1}, {u"Tekst"_s, u"powtórzona"_s}});
                    });
            } catch (const EQORExceptionBase&) {
                nieudane << id;
                Baza().ExecSQL(u"rollback to savepoint Rekord"_s);
                Baza().ExecSQL(u"release savepoint Rekord"_s);
            }
        }
        try {
            Baza().KoniecTransakcji();
        } catch (const EQORExceptionBase&) {
            if (Baza().GetCzyWTransakcji())
                Baza().WycofTransakcji();
        }
        const bool odrzucona = Polaczenie().CzyPartiaOdrzucona();
        if (bezOczekiwan)
            Polaczenie().ZakonczPartieBezOczekiwan(odrzucona);
        return odrzucona;
    };
    Polaczenie().WlaczZapisyPartii();
    QList<int> nieudane;
    EXPECT_TRUE(partia(true, nieudane));
    EXPECT_EQ(Otworz(u"select count(*) as Ile from Nota"_s)->FieldByName(u"Ile"_s).GetAsInteger(), 0);
    nieudane.clear();
    EXPECT_FALSE(partia(false, nieudane));
    Polaczenie().WylaczZapisyPartii();
    EXPECT_EQ(nieudane, QList<int>{6});
    // The sixth record's own row and notes stay: only its last savepoint's write failed.
    EXPECT_EQ(Otworz(u"select count(*) as Ile from Nota"_s)->FieldByName(u"Ile"_s).GetAsInteger(), 20);
    EXPECT_EQ(Otworz(u"select count(*) as Ile from Wiersz"_s)->FieldByName(u"Ile"_s).GetAsInteger(), 10);
}

// Values of every kind a record binds, stored by records one statement at a time and by a batch whose rows go
// merged, then updated by their keys in the same batch, bound as numbers and as texts, some too long to be read
// as numbers: both store what the records wrote, texts as their UTF-8 without NULs, amounts exactly.
TEST_P(ScalanieZapisow, WartosciKazdegoRodzajuJakZwiazane)
{
    const bool serwer = GetParam() != TSilnikBazy::SQLite;
    for (const QString& tabela : {u"Pojedynczo"_s, u"Scalone"_s})
        Baza().ExecSQL(u"create table %1 (Nr bigint not null primary key, Tekst text, Kwota numeric(15,4))"_s.arg(tabela));
    const QList<qint64> numery{1, -3, 999999999999999999, 1234567890123456789, -123456789012345678, 0};
    const QStringList teksty{u"zażółć gęślą jaźń"_s,
                             u"para \U0001F600 zastępcza"_s,
                             u"abcdefg\0hijkl z\0ółw"_s,
                             QString(QChar(0xD800)) + u"bez pary"_s,
                             QString(u""_s),
                             u"\"{cudzysłów, klamry}\" \\"_s};
    const QStringList kwoty{u"12.5"_s, u"-0.0001"_s, u"100"_s, u"123456789.1234"_s, u"0"_s, u"-7.25"_s};
    const auto kwota = [&](qsizetype i) { return QVariant::fromValue(Currency::FromString(kwoty[i]).value()); };
    const auto nr = [&](qsizetype i, bool jakoTekst) {
        return jakoTekst ? QVariant(QString::number(numery[i])) : QVariant(numery[i]);
    };
    const auto zapisy = [&](const QString& tabela, const std::function<void(const QString&, const QVariantMap&)>& zapisz) {
        for (qsizetype i = 0; i < numery.size(); ++i)
            Rekord([&] {
                zapisz(u"insert into %1 (Nr, Tekst, Kwota) values (:Nr, :Tekst, :Kwota)"_s.arg(tabela),
                       {{u"Nr"_s, nr(i, false)}, {u"Tekst"_s, u"przed"_s}, {u"Kwota"_s, kwota(i)}});
            });
        for (qsizetype i = 0; i < numery.size(); ++i)
            Rekord([&] {
                zapisz(u"update %1 set Tekst = :Tekst where Nr = :Nr"_s.arg(tabela),
                       {{u"Nr"_s, nr(i, i % 2 == 1)}, {u"Tekst"_s, teksty[i]}});
            });
    };
    Baza().StartTransakcji();
    zapisy(u"Pojedynczo"_s, [&](const QString& sql, const QVariantMap& w) { Baza().ExecSQL(sql, w); });
    Baza().KoniecTransakcji();
    Polaczenie().WlaczZapisyPartii();
    Baza().StartTransakcji();
    Polaczenie().ZacznijPartieBezOczekiwan();
    zapisy(u"Scalone"_s, [&](const QString& sql, const QVariantMap& w) { Zapisz(sql, w); });
    Baza().KoniecTransakcji();
    Polaczenie().ZakonczPartieBezOczekiwan(false);
    Polaczenie().WylaczZapisyPartii();
    EXPECT_FALSE(Polaczenie().CzyPartiaOdrzucona());

    QStringList oczekiwane;
    for (qsizetype i = 0; i < numery.size(); ++i) {
        QString tekst = teksty[i];
        tekst.remove(QChar(0));
        oczekiwane << u"%1|%2|%3"_s.arg(numery[i])
                          .arg(QString::fromUtf8(tekst.toUtf8()))
                          .arg(Currency::FromString(kwoty[i])->Raw());
    }
    std::sort(oczekiwane.begin(), oczekiwane.end());
    for (const QString& tabela : {u"Pojedynczo"_s, u"Scalone"_s}) {
        QStringList wiersze;
        auto q = Otworz(u"select Nr, Tekst, cast(round(Kwota * 10000) as bigint) as Raw from %1"_s.arg(tabela));
        for (; !q->GetEof(); q->Next())
            wiersze << u"%1|%2|%3"_s.arg(q->FieldByName(u"Nr"_s).GetAsString(), q->FieldByName(u"Tekst"_s).GetAsString(),
                                         q->FieldByName(u"Raw"_s).GetAsString());
        std::sort(wiersze.begin(), wiersze.end());
        EXPECT_EQ(wiersze, oczekiwane) << tabela.toStdString();
    }
    // The server is sent an amount's shortest text, as it keeps its scale: what it stores and refuses is as before.
    if (serwer) {
        for (qsizetype i = 0; i < kwoty.size(); ++i)
            EXPECT_EQ(Polaczenie().PierwszyWiersz(u"select cast(:Kwota as text)"_s, {{u"Kwota"_s, kwota(i)}}),
                      QVariantList{kwoty[i]});
    }
}

// A statement's values that outgrow the room their first ones were written in: those before the long text keep
// their own, one statement at a time and merged alike; and a long text's quotes and backslashes past its first
// bytes, and negative whole numbers, reach a merged statement's arrays as they were bound.
TEST_P(ScalanieZapisow, WartosciPrzedDlugimTekstemZostajaJakZwiazane)
{
    Baza().ExecSQL(u"create table Dlugi (Nr integer not null primary key, A varchar(10), Kwota numeric(15,4), "
                   "Dlugi text, B varchar(10), C integer)"_s);
    const QString wstaw = u"insert into Dlugi (Nr, A, Kwota, Dlugi, B, C) values (:Nr, :A, :Kwota, :Dlugi, :B, :C)"_s;
    const auto Dlugi = [](int nr) { return QString(300 * nr, QChar(u'ż')) + u"ab\"cd\\ef{g,h}\"%1"_s.arg(nr); };
    const auto wartosci = [&](int nr) {
        return QVariantMap{{u"Nr"_s, nr},
                           {u"A"_s, u"ą%1"_s.arg(nr)},
                           {u"Kwota"_s, QVariant::fromValue(Currency::FromRaw(-12345 * nr))},
                           {u"Dlugi"_s, Dlugi(nr)},
                           {u"B"_s, u"b%1"_s.arg(nr)},
                           {u"C"_s, -7 * nr}};
    };
    Baza().StartTransakcji();
    for (int nr = 1; nr <= 3; ++nr)
        Baza().ExecSQL(wstaw, wartosci(nr));
    Baza().KoniecTransakcji();
    Polaczenie().WlaczZapisyPartii();
    Baza().StartTransakcji();
    Polaczenie().ZacznijPartieBezOczekiwan();
    for (int nr = 4; nr <= 6; ++nr)
        Rekord([&] { Zapisz(wstaw, wartosci(nr)); });
    Baza().KoniecTransakcji();
    Polaczenie().ZakonczPartieBezOczekiwan(false);
    Polaczenie().WylaczZapisyPartii();
    EXPECT_FALSE(Polaczenie().CzyPartiaOdrzucona());
    auto q = Otworz(u"select Nr, A, cast(round(Kwota * 10000) as bigint) as Raw, Dlugi, B, C from Dlugi order by Nr"_s);
    int nr = 0;
    for (; !q->GetEof(); q->Next()) {
        ++nr;
        EXPECT_EQ(q->FieldByName(u"Nr"_s).GetAsInteger(), nr);
        EXPECT_EQ(q->FieldByName(u"A"_s).GetAsString(), u"ą%1"_s.arg(nr));
        EXPECT_EQ(q->FieldByName(u"Raw"_s).GetAsString(), QString::number(-12345 * nr));
        EXPECT_EQ(q->FieldByName(u"Dlugi"_s).GetAsString(), Dlugi(nr));
        EXPECT_EQ(q->FieldByName(u"B"_s).GetAsString(), u"b%1"_s.arg(nr));
        EXPECT_EQ(q->FieldByName(u"C"_s).GetAsInteger(), -7 * nr);
    }
    EXPECT_EQ(nr, 6);
}

// The server's types of a merged text and the statement written for them hold only while the table does: one
// made again with other column types takes the next batch's rows of the same text as the new columns read them.
TEST_P(ScalanieZapisow, TypyScalonegoTekstuPoZmianieTabeli)
{
    const QString wstaw = u"insert into Zmienna (A, B) values (:A, :B)"_s;
    const auto partia = [&](const QList<std::pair<QVariant, QVariant>>& wiersze) {
        Polaczenie().WlaczZapisyPartii();
        Baza().StartTransakcji();
        Polaczenie().ZacznijPartieBezOczekiwan();
        for (const auto& [a, b] : wiersze)
            Rekord([&] { Zapisz(wstaw, {{u"A"_s, a}, {u"B"_s, b}}); });
        Baza().KoniecTransakcji();
        Polaczenie().ZakonczPartieBezOczekiwan(false);
        Polaczenie().WylaczZapisyPartii();
        EXPECT_FALSE(Polaczenie().CzyPartiaOdrzucona());
    };
    // Whole numbers and texts are bound alike (untyped): the same kinds as the next batch's texts.
    Baza().ExecSQL(u"create table Zmienna (A integer, B integer)"_s);
    partia({{1, 10}, {2, 20}, {3, 30}});
    Baza().ExecSQL(u"drop table Zmienna"_s);
    Baza().ExecSQL(u"create table Zmienna (A varchar(10), B varchar(10))"_s);
    partia({{u"x1"_s, u"ą"_s}, {u"x2"_s, u"b"_s}, {u"x3"_s, u"c"_s}});
    QStringList wiersze;
    auto q = Otworz(u"select A, B from Zmienna order by A"_s);
    for (; !q->GetEof(); q->Next())
        wiersze << q->FieldByName(u"A"_s).GetAsString() + u'|' + q->FieldByName(u"B"_s).GetAsString();
    EXPECT_EQ(wiersze, (QStringList{u"x1|ą"_s, u"x2|b"_s, u"x3|c"_s}));
}

// Batch after batch the writes of one text merge into the same statement: the server keeps it prepared from
// the first batch and runs it by name at every later one, neither parsing nor planning it again, and every
// batch's rows are stored.
TEST_P(ScalanieZapisow, ScalonePolecenieJednoNaWszystkiePartie)
{
    constexpr int Partii = 7;
    constexpr int Rekordow = 5;
    for (int p = 0; p < Partii; ++p)
        PartiaBezOczekiwan(Rekordow, [&](int r) {
            Zapisz(u"insert into Nota (WierszId, Kolejnosc, Tekst) values (:Id, :K, :Tekst)"_s,
                   {{u"Id"_s, p}, {u"K"_s, r}, {u"Tekst"_s, u"n%1"_s.arg(r)}});
            Zapisz(u"update Nota set Tekst = Tekst || :Dopisek where WierszId = :Id and Kolejnosc = :K"_s,
                   {{u"Id"_s, p}, {u"K"_s, r}, {u"Dopisek"_s, u"+"_s}});
        });
    EXPECT_EQ(Polaczenie().PierwszyWiersz(u"select count(*), min(Tekst), max(Tekst) from Nota"_s, {}),
              (QVariantList{Partii * Rekordow, u"n1+"_s, u"n%1+"_s.arg(Rekordow)}));
    if (GetParam() == TSilnikBazy::SQLite)
        return;
    // The insert's and the update's merged statements, each run once a batch.
    const QVariantList przygotowane = Polaczenie().PierwszyWiersz(
        u"select count(*), cast(sum(generic_plans + custom_plans) as integer) from pg_prepared_statements "
        "where statement like '%unnest(%' and statement not like '%pg_prepared_statements%'"_s,
        {});
    ASSERT_EQ(przygotowane.size(), 2);
    EXPECT_EQ(przygotowane[0].toInt(), 2);
    EXPECT_EQ(przygotowane[1].toInt(), 2 * Partii);
}

// A merged update kept prepared from the first batches, over a table that was nearly empty then, is prepared
// again as its runs double: once the table has grown, its batches find their rows by the key instead of
// reading the whole table each time, as a plan kept from the first batches did.
TEST_P(ScalanieZapisow, ScalonePolecenieNaRosnacejTabeliPlanowaneOdNowa)
{
    if (GetParam() == TSilnikBazy::SQLite)
        GTEST_SKIP() << "SQLite plans each statement as it prepares it";
    constexpr int Rekordow = 20;
    const auto partia = [&](int p) {
        PartiaBezOczekiwan(Rekordow, [&](int r) {
            Zapisz(u"update Nota set Tekst = Tekst || :Dopisek where WierszId = :Id and Kolejnosc = :K"_s,
                   {{u"Id"_s, p}, {u"K"_s, r}, {u"Dopisek"_s, u"+"_s}});
        });
    };
    Baza().ExecSQL(u"insert into Nota (WierszId, Kolejnosc, Tekst) values (0, 1, 'n')"_s);
    for (int p = 1; p <= 7; ++p)
        partia(p);
    Baza().ExecSQL(u"insert into Nota (WierszId, Kolejnosc, Tekst) "
                   "select w, k, 'n' from generate_series(1, 2000) w, generate_series(1, 20) k"_s);
    const auto odczytyCalej = [&] {
        Baza().ExecSQL(u"select pg_stat_force_next_flush()"_s);
        return Polaczenie()
            .PierwszyWiersz(u"select seq_scan from pg_stat_user_tables where relname = 'nota'"_s, {})
            .value(0)
            .toInt();
    };
    const int przed = odczytyCalej();
    for (int p = 8; p <= 40; ++p)
        partia(p);
    EXPECT_LE(odczytyCalej() - przed, 8);
    EXPECT_EQ(
        Polaczenie().PierwszyWiersz(u"select count(*) from Nota where Tekst = 'n+'"_s, {}).value(0).toInt(),
        33 * Rekordow);
}

} // namespace
