#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORExceptionBase.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORTransakcja.h"
#include "tests/support/BazaTest.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

class Polecenia : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        Baza().ExecSQL(QStringLiteral("create table Proba (ProbaId integer not null primary key, Tekst text)"));
    }
    TMSqlPolaczenie& Polaczenie() { return Baza().GetPolaczenie(); }
    void Wstaw(int id, const QString& tekst = QStringLiteral("x"))
    {
        Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, :Tekst)"),
                       {{QStringLiteral("Id"), id}, {QStringLiteral("Tekst"), tekst}});
    }
    void WstawWKolejce(int id, const QString& tekst = QStringLiteral("q"))
    {
        Baza().ExecSQLWKolejce(QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, :Tekst)"),
                               {{QStringLiteral("Id"), id}, {QStringLiteral("Tekst"), tekst}});
    }
    int Ile()
    {
        return Otworz(QStringLiteral("select count(*) as Ile from Proba"))->FieldByName("Ile").GetAsInteger();
    }
    QString Tekst(int id)
    {
        return Otworz(QStringLiteral("select Tekst from Proba where ProbaId = :Id"), {{QStringLiteral("Id"), id}})
            ->FieldByName("Tekst")
            .GetAsString();
    }
};

TRELVO_NA_OBU_SILNIKACH(Polecenia);

// A statement run again reuses what was prepared, whatever the letter case
// of its parameter names, and the store of statements stays within its bound.
TEST_P(Polecenia, PrzygotowaneRazNaTekst)
{
    Polaczenie().WyczyscPolecenia();
    Wstaw(1, QStringLiteral("a"));
    const int poPierwszym = Polaczenie().GetIlePolecen();
    EXPECT_EQ(poPierwszym, 1);
    Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, :Tekst)"),
                   {{QStringLiteral("id"), 2}, {QStringLiteral("TEKST"), QStringLiteral("b")}});
    Wstaw(3, QString());
    // Values listed out of the statement's order still find their markers.
    Baza().ExecSQLWKolejce(QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, :Tekst)"),
                           {{QStringLiteral("Tekst"), QStringLiteral("c")}, {QStringLiteral("Id"), 4}});
    EXPECT_EQ(Polaczenie().GetIlePolecen(), poPierwszym);
    EXPECT_EQ(Tekst(2), QStringLiteral("b"));
    EXPECT_EQ(Tekst(3), QString());
    EXPECT_EQ(Tekst(4), QStringLiteral("c"));
    // A one-row look-up: the cells in the statement's order, nothing for no row.
    const QString jeden =
        QStringLiteral("select Tekst, ProbaId from Proba where ProbaId = :Id and Tekst <> :Bez");
    const QVariantList wiersz = Polaczenie().PierwszyWiersz(
        jeden, {{QStringLiteral("bez"), QStringLiteral("-")}, {QStringLiteral("Id"), 4}});
    ASSERT_EQ(wiersz.size(), 2);
    EXPECT_EQ(wiersz[0].toString(), QStringLiteral("c"));
    EXPECT_EQ(wiersz[1].toLongLong(), 4);
    EXPECT_TRUE(Polaczenie()
                    .PierwszyWiersz(jeden, {{QStringLiteral("Id"), 5}, {QStringLiteral("Bez"), QString()}})
                    .isEmpty());
    // Values and names held by the caller, given by reference: out of order and in another letter case they
    // are found by name.
    const QString nazwaId = QStringLiteral("ID"), nazwaTekst = QStringLiteral("Tekst");
    const QVariant id(6), tekst(QStringLiteral("d"));
    TMSqlWskazaniaWgKolejnosci wskazania;
    wskazania.Dodaj(nazwaTekst, tekst);
    wskazania.Dodaj(nazwaId, id);
    Polaczenie().Wykonaj(QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, :Tekst)"),
                         wskazania);
    EXPECT_EQ(Tekst(6), QStringLiteral("d"));
    // The same names in the statement's order, run after run, and then the same texts out of its order.
    const QString id2 = QStringLiteral("Id");
    const auto zmien = [&](bool wKolejnosci, int n) {
        const QVariant numer(n), opis(QString::number(n * 10));
        TMSqlWskazaniaWgKolejnosci w;
        if (!wKolejnosci)
            w.Dodaj(id2, numer);
        w.Dodaj(nazwaTekst, opis);
        if (wKolejnosci)
            w.Dodaj(id2, numer);
        Polaczenie().Wykonaj(QStringLiteral("update Proba set Tekst = :Tekst where ProbaId = :Id"), w);
        return Tekst(n);
    };
    EXPECT_EQ(zmien(true, 4), QStringLiteral("40"));
    EXPECT_EQ(zmien(true, 6), QStringLiteral("60"));
    EXPECT_EQ(zmien(false, 2), QStringLiteral("20"));
    EXPECT_EQ(zmien(true, 3), QStringLiteral("30"));

    // A text held by the caller and changed in place between runs runs as it reads at each run, between
    // other texts, and after texts of the same length built anew in between.
    QString zmienny = QString::fromLatin1("select ProbaId + 1 as Wynik from Proba where ProbaId = :Id");
    for (int i = 1; i <= 3; ++i) {
        zmienny[17] = QChar(u'0' + i);
        EXPECT_EQ(Otworz(zmienny, {{QStringLiteral("Id"), 4}})->FieldByName("Wynik").GetAsInteger(), 4 + i);
        EXPECT_EQ(Otworz(QString(zmienny).replace(17, 1, u'9'), {{QStringLiteral("Id"), 4}})
                      ->FieldByName("Wynik")
                      .GetAsInteger(),
                  13);
    }

    // The least recently used go first; a statement let go of is prepared anew.
    Polaczenie().SetLimitPolecen(3);
    for (int i = 0; i < 5; ++i) {
        auto q = Otworz(QStringLiteral("select ProbaId + %1 as Wynik from Proba where ProbaId = :Id").arg(i),
                        {{QStringLiteral("Id"), 1}});
        EXPECT_EQ(q->FieldByName("Wynik").GetAsInteger(), 1 + i);
    }
    EXPECT_EQ(Polaczenie().GetIlePolecen(), 3);
    for (int i = 0; i < 5; ++i) {
        auto q = Otworz(QStringLiteral("select ProbaId + %1 as Wynik from Proba where ProbaId = :Id").arg(i),
                        {{QStringLiteral("Id"), 3}});
        EXPECT_EQ(q->FieldByName("Wynik").GetAsInteger(), 3 + i);
    }
    EXPECT_EQ(Polaczenie().GetIlePolecen(), 3);
    EXPECT_THROW(Baza().ExecSQL(QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, :Tekst)"),
                                {{QStringLiteral("Id"), 9}}),
                 EMException);
}

// A savepoint per record, the middle one rolled back, as an import sets them: each undoes only its own
// record, run after run of the same texts. The embedded engine keeps them prepared.
TEST_P(Polecenia, PunktZapisuNaRekord)
{
    Polaczenie().WyczyscPolecenia();
    Baza().StartTransakcji();
    for (int i = 1; i <= 3; ++i) {
        Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
        Wstaw(i);
        if (i == 2)
            Baza().ExecSQL(QStringLiteral("rollback to savepoint Rekord"));
        Baza().ExecSQL(QStringLiteral("release savepoint Rekord"));
    }
    Baza().KoniecTransakcji();
    // The insert, the savepoint and its release.
    if (dynamic_cast<TQORPolaczenieSQLite*>(&Polaczenie()) != nullptr) {
        EXPECT_EQ(Polaczenie().GetIlePolecen(), 3);
    }
    EXPECT_EQ(Ile(), 2);
    EXPECT_EQ(Tekst(2), QString());
}

// What a caller registers to put back runs when the writes before it are undone, newest first: at a rollback
// of the transaction, at a rollback to a savepoint opened before it (also after an inner savepoint was
// released into that one), and at a commit refused for a failed write; a commit or a release into a
// transaction that commits forgets it, and nothing runs once the caller let it go.
TEST_P(Polecenia, CofnieciaPrzyWycofaniu)
{
    QStringList cofniete;
    std::vector<TMSqlPolaczenie::TCofniecie> trzymane;
    const auto zapamietaj = [&](const char* nazwa) {
        auto cofnij = std::make_shared<const std::function<void()>>(
            [&cofniete, nazwa] { cofniete << QString::fromLatin1(nazwa); });
        const bool zapamietane = Polaczenie().PrzyWycofaniu(cofnij);
        trzymane.push_back(std::move(cofnij));
        return zapamietane;
    };
    EXPECT_FALSE(zapamietaj("poza")) << "nothing to undo outside a transaction";

    struct TPrzypadek {
        const char* Opis;
        std::function<void()> Koniec;
        QStringList Cofniete;
    };
    const auto sql = [this](const char* tekst) { Baza().ExecSQL(QString::fromLatin1(tekst)); };
    const TPrzypadek przypadki[] = {
        {"commit", [&] { Baza().KoniecTransakcji(); }, {}},
        {"rollback", [&] { Baza().WycofTransakcji(); }, {u"wewnatrz"_s, u"glebiej"_s, u"przed"_s}},
        {"rollback to the outer savepoint, then commit",
         [&] {
             sql("rollback to savepoint Zewn");
             EXPECT_EQ(cofniete, (QStringList{u"wewnatrz"_s, u"glebiej"_s}));
             sql("release savepoint Zewn");
             Baza().KoniecTransakcji();
         },
         {u"wewnatrz"_s, u"glebiej"_s}},
        {"release the outer savepoint, then rollback",
         [&] {
             sql("release savepoint Zewn");
             Baza().WycofTransakcji();
         },
         {u"wewnatrz"_s, u"glebiej"_s, u"przed"_s}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        cofniete.clear();
        Baza().StartTransakcji();
        zapamietaj("przed");
        zapamietaj("puszczone");
        trzymane.pop_back();
        sql("savepoint Zewn");
        Wstaw(1);
        sql("savepoint Wewn");
        zapamietaj("glebiej");
        sql("release savepoint Wewn");
        zapamietaj("wewnatrz");
        p.Koniec();
        EXPECT_EQ(cofniete, p.Cofniete);
        Baza().ExecSQL(u"delete from Proba"_s);
    }

    // A begin inside the transaction (the embedded engine refuses it, a server lets it pass) starts nothing:
    // the savepoints stay open, and rolling back to one still puts back what came after it.
    cofniete.clear();
    Baza().StartTransakcji();
    sql("savepoint Zewn");
    Wstaw(1);
    zapamietaj("po punkcie");
    try {
        sql("begin");
    } catch (const std::exception&) {
    }
    sql("rollback to savepoint Zewn");
    EXPECT_EQ(cofniete, QStringList{u"po punkcie"_s});
    Baza().WycofTransakcji();

    // A connection closed inside its transaction takes the transaction's writes with it.
    cofniete.clear();
    {
        std::unique_ptr<TMSqlPolaczenie> link = Baza().WypozyczSklonowanyLink();
        link->StartTransakcji();
        link->Wykonaj(u"insert into Proba (ProbaId, Tekst) values (7, 'l')"_s);
        auto cofnij = std::make_shared<const std::function<void()>>([&cofniete] { cofniete << u"link"_s; });
        ASSERT_TRUE(link->PrzyWycofaniu(cofnij));
        link.reset();
    }
    EXPECT_EQ(cofniete, QStringList{u"link"_s});

    // The server refuses the commit of a transaction a failed write broke, and rolls it back.
    if (GetParam() != TSilnikBazy::PostgreSQL)
        return;
    cofniete.clear();
    Baza().StartTransakcjiCalosciowej();
    zapamietaj("przed");
    Wstaw(1);
    EXPECT_ANY_THROW(Wstaw(1));
    EXPECT_TRUE(cofniete.isEmpty());
    EXPECT_ANY_THROW(Baza().KoniecTransakcji());
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(cofniete, QStringList{u"przed"_s});

    // A connection that breaks takes its transaction with it, which nothing then rolls back: the next
    // transaction begun finds what was kept and runs it.
    cofniete.clear();
    Baza().StartTransakcji();
    Wstaw(1);
    zapamietaj("przed zerwaniem");
    EXPECT_ANY_THROW(Otworz(u"select pg_terminate_backend(pg_backend_pid())"_s));
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    EXPECT_ANY_THROW(Baza().StartTransakcji());
    EXPECT_EQ(cofniete, QStringList{u"przed zerwaniem"_s});
}

// The mark of the data a connection reads: none outside a transaction or where a transaction sees other
// sessions' commits; inside the embedded engine's transaction it stays over reads and savepoints opened or
// released, and moves with every write, queued ones and a rollback to a savepoint included.
TEST_P(Polecenia, WersjaDanych)
{
    Wstaw(1);
    EXPECT_EQ(Polaczenie().PodajWersjeDanych(), 0u);
    Baza().StartTransakcji();
    const bool wbudowany = dynamic_cast<TQORPolaczenieSQLite*>(&Polaczenie()) != nullptr;
    quint64 wersja = Polaczenie().PodajWersjeDanych();
    EXPECT_EQ(wersja != 0, wbudowany);
    if (wbudowany) {
        const std::pair<std::function<void()>, bool> polecenia[] = {
            {[&] { Wstaw(2); }, true},
            {[&] { WstawWKolejce(3); }, true},
            {[&] { Baza().ExecSQL(QStringLiteral("savepoint Rekord")); }, false},
            {[&] { Wstaw(4); }, true},
            {[&] { Baza().ExecSQL(QStringLiteral("rollback to savepoint Rekord")); }, true},
            {[&] { Baza().ExecSQL(QStringLiteral("release savepoint Rekord")); }, false},
        };
        for (const auto& [polecenie, zmienia] : polecenia) {
            Ile();
            EXPECT_EQ(Polaczenie().PodajWersjeDanych(), wersja);
            polecenie();
            EXPECT_EQ(Polaczenie().PodajWersjeDanych() != wersja, zmienia);
            wersja = Polaczenie().PodajWersjeDanych();
        }
    }
    Baza().KoniecTransakcji();
    EXPECT_EQ(Polaczenie().PodajWersjeDanych(), 0u);
}

// Long texts beyond ASCII bound together in one statement each come back
// whole, on the first run and on the kept statement's next.
TEST_P(Polecenia, WieleDlugichTekstowWJednymPoleceniu)
{
    Baza().ExecSQL(QStringLiteral("create table Teksty (Id integer not null primary key, A text, B text, C text)"));
    const QString a = QStringLiteral("ąę€").repeated(400);
    const QString b = QStringLiteral("b").repeated(3000);
    const QString c = QStringLiteral("zażółć");
    for (int id : {1, 2}) {
        Baza().ExecSQL(QStringLiteral("insert into Teksty (Id, A, B, C) values (:Id, :A, :B, :C)"),
                       {{QStringLiteral("Id"), id}, {QStringLiteral("A"), a}, {QStringLiteral("B"), b},
                        {QStringLiteral("C"), id == 1 ? c : QString()}});
    }
    for (int id : {1, 2}) {
        auto q = Otworz(QStringLiteral("select A, B, C from Teksty where Id = :Id"), {{QStringLiteral("Id"), id}});
        EXPECT_EQ(q->FieldByName("A").GetAsString(), a);
        EXPECT_EQ(q->FieldByName("B").GetAsString(), b);
        EXPECT_EQ(q->FieldByName("C").GetAsString(), id == 1 ? c : QString());
    }
}

// A statement text the caller changes in place between two runs runs as
// changed, whether it writes or reads.
TEST_P(Polecenia, TekstZmienionyWMiejscu)
{
    QString wstaw = QStringLiteral("insert into Proba (ProbaId, Tekst) values (:Id, 'A')");
    wstaw.detach();
    Polaczenie().Wykonaj(wstaw, {{QStringLiteral("Id"), 1}});
    wstaw[wstaw.size() - 3] = QLatin1Char('B');
    Polaczenie().Wykonaj(wstaw, {{QStringLiteral("Id"), 2}});
    EXPECT_EQ(Tekst(1), QStringLiteral("A"));
    EXPECT_EQ(Tekst(2), QStringLiteral("B"));

    QString czytaj = QStringLiteral("select ProbaId from Proba where Tekst = 'A'");
    czytaj.detach();
    QVariantList wiersz;
    ASSERT_TRUE(Polaczenie().Otworz(czytaj)->Nastepny(wiersz));
    EXPECT_EQ(wiersz.value(0).toInt(), 1);
    czytaj[czytaj.size() - 2] = QLatin1Char('B');
    ASSERT_TRUE(Polaczenie().Otworz(czytaj)->Nastepny(wiersz));
    EXPECT_EQ(wiersz.value(0).toInt(), 2);
}

// A changed table is read with its new columns: the prepared statements go
// with the change.
TEST_P(Polecenia, ZmianaSchematuCzysciPrzygotowane)
{
    Wstaw(1);
    EXPECT_EQ(Otworz(QStringLiteral("select * from Proba"))->GetFields().GetCount(), 2);
    Baza().ExecSQL(QStringLiteral("alter table Proba add column Dodatkowa integer"));
    EXPECT_EQ(Polaczenie().GetIlePolecen(), 0);
    auto q = Otworz(QStringLiteral("select * from Proba"));
    EXPECT_EQ(q->GetFields().GetCount(), 3);
    EXPECT_TRUE(q->FieldByName("Dodatkowa").GetIsNull());
}

// Writes to a table with an index limited to some values of a column the write names: many runs with the
// values changing keep writing the right rows, a change of the schema by another connection between two
// runs is followed, and a refusal still names the statement and the engine's reason.
TEST_P(Polecenia, ZapisyPrzyIndeksieCzesciowym)
{
    Baza().ExecSQL(u"create table Wiersze (Id integer not null, Poz integer not null, Tekst varchar(20))"_s);
    // Not unique on the two columns the writes name: the engine then weighs every index for them.
    Baza().ExecSQL(u"create unique index WierszeId on Wiersze (Id, Poz, Tekst)"_s);
    Baza().ExecSQL(u"create index WierszePoz on Wiersze (Poz, Id) where Poz = 2 or Poz = 4"_s);
    const auto zapisz = [&](int id, int poz, const QString& tekst) {
        Baza().ExecSQLWKolejce(u"delete from Wiersze where Id = :Id and Poz = :Poz"_s,
                               {{u"Id"_s, id}, {u"Poz"_s, poz}});
        Baza().ExecSQLWKolejce(u"insert into Wiersze (Id, Poz, Tekst) values (:Id, :Poz, :Tekst)"_s,
                               {{u"Id"_s, id}, {u"Poz"_s, poz}, {u"Tekst"_s, tekst}});
    };
    const auto tekst = [&](int id, int poz) {
        return Otworz(u"select Tekst from Wiersze where Id = :Id and Poz = :Poz"_s, {{u"Id"_s, id}, {u"Poz"_s, poz}})
            ->FieldByName("Tekst")
            .GetAsString();
    };
    const auto ile = [&] {
        return Otworz(u"select count(*) as Ile from Wiersze"_s)->FieldByName("Ile").GetAsInteger();
    };
    for (int przebieg = 0; przebieg < 2; ++przebieg)
        for (int id = 1; id <= 5; ++id)
            for (int poz : {2, 29, 4, 142})
                zapisz(id, poz, u"%1-%2-%3"_s.arg(id).arg(poz).arg(przebieg));
    EXPECT_EQ(ile(), 20);
    EXPECT_EQ(tekst(3, 29), u"3-29-1"_s);
    EXPECT_EQ(tekst(5, 4), u"5-4-1"_s);

    Db().NowePolaczenie()->ExecSQL(u"alter table Wiersze add column Inny integer"_s);
    zapisz(2, 142, u"po zmianie"_s);
    zapisz(6, 2, u"nowy"_s);
    EXPECT_EQ(tekst(2, 142), u"po zmianie"_s);
    EXPECT_EQ(tekst(6, 2), u"nowy"_s);
    EXPECT_EQ(ile(), 21);

    const auto przenies = [&](int id, int poz, int nowe, const QString& tekst) {
        Baza().ExecSQL(u"update Wiersze set Id = :Nowe, Tekst = :Tekst where Id = :Id and Poz = :Poz"_s,
                       {{u"Id"_s, id}, {u"Poz"_s, poz}, {u"Nowe"_s, nowe}, {u"Tekst"_s, tekst}});
    };
    przenies(6, 2, 8, u"a"_s);
    przenies(1, 29, 9, u"b"_s);
    przenies(8, 2, 6, u"nowy"_s);
    Baza().StartTransakcji();
    try {
        przenies(9, 29, 2, u"2-29-1"_s);
        ADD_FAILURE() << "powtórzony klucz przeszedł";
    } catch (const EQORExceptionBase& e) {
        EXPECT_TRUE(e.MacMessage().contains(u"update Wiersze"_s)) << e.MacMessage().toStdString();
        EXPECT_TRUE(e.MacMessage().contains(u"unique"_s, Qt::CaseInsensitive) ||
                    e.MacMessage().contains(u"duplicate"_s, Qt::CaseInsensitive) ||
                    e.MacMessage().contains(u"powt"_s, Qt::CaseInsensitive))
            << e.MacMessage().toStdString();
    }
    Baza().WycofTransakcji();
    zapisz(7, 4, u"dalej"_s);
    EXPECT_EQ(tekst(7, 4), u"dalej"_s);
    EXPECT_EQ(ile(), 22);
}

// The same statement read again while its first rows are still being read.
TEST_P(Polecenia, TenSamTekstWCzasieCzytania)
{
    for (int i = 1; i <= 3; ++i)
        Wstaw(i);
    const QString sql = QStringLiteral("select ProbaId from Proba where ProbaId >= :Od order by ProbaId");
    auto kursor = Polaczenie().Otworz(sql, {{QStringLiteral("Od"), 1}});
    QVariantList wiersz;
    ASSERT_TRUE(kursor->Nastepny(wiersz));
    EXPECT_EQ(wiersz.value(0).toInt(), 1);
    EXPECT_EQ(Otworz(sql, {{QStringLiteral("Od"), 3}})->GetCount(), 1);
    ASSERT_TRUE(kursor->Nastepny(wiersz));
    EXPECT_EQ(wiersz.value(0).toInt(), 2);
    kursor.reset();
    EXPECT_EQ(Otworz(sql, {{QStringLiteral("Od"), 2}})->GetCount(), 2);
}

// A prepared statement that fails reports the statement, never its values,
// and runs again with other values, inside a transaction and outside.
TEST_P(Polecenia, BladPrzygotowanegoIPonowneUzycie)
{
    Wstaw(1);
    for (bool wTransakcji : {false, true}) {
        if (wTransakcji)
            Baza().StartTransakcji();
        try {
            Wstaw(1, QStringLiteral("tajne-ABC"));
            ADD_FAILURE() << "powtórzony klucz przeszedł";
        } catch (const EQORExceptionBase& e) {
            EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("insert into Proba")));
            EXPECT_FALSE(e.MacMessage().contains(QStringLiteral("tajne-ABC")));
        }
        Wstaw(wTransakcji ? 3 : 2);
        if (wTransakcji)
            Baza().KoniecTransakcji();
    }
    EXPECT_EQ(Ile(), 3);
    EXPECT_FALSE(Baza().KontekstDump().contains(QStringLiteral("tajne-ABC")));
    // A statement the server cannot prepare raises each time and spoils nothing.
    Baza().StartTransakcji();
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(Baza().ExecSQL(QStringLiteral("update Brak set X = :X"), {{QStringLiteral("X"), 1}}),
                     EQORExceptionBase);
    Wstaw(4);
    Baza().KoniecTransakcji();
    EXPECT_EQ(Ile(), 4);
}

// Queued writes are seen by the next read and kept by the commit; a rollback
// drops them.
TEST_P(Polecenia, KolejkaWysylanaPrzedOdczytemIZatwierdzeniem)
{
    {
        TQORTransakcja transakcja(Baza());
        for (int i = 1; i <= 300; ++i)
            WstawWKolejce(i);
        EXPECT_EQ(Ile(), 300);
        WstawWKolejce(301);
        Baza().ExecSQLWKolejce(QStringLiteral("update Proba set Tekst = :T where ProbaId = :Id"),
                               {{QStringLiteral("T"), QStringLiteral("zmieniony")}, {QStringLiteral("Id"), 2}});
        transakcja.Zatwierdz();
    }
    EXPECT_EQ(Ile(), 301);
    EXPECT_EQ(Tekst(2), QStringLiteral("zmieniony"));

    Baza().StartTransakcji();
    WstawWKolejce(400);
    Baza().WycofTransakcji();
    EXPECT_EQ(Ile(), 301);

    // Outside a transaction a queued write runs at once.
    WstawWKolejce(500);
    EXPECT_EQ(Ile(), 302);
    EXPECT_TRUE(Baza().KontekstDump().contains(QStringLiteral("insert into Proba")));

    TKMQuery q;
    Baza().PowiazQuery(q);
    q.SetSQL(QStringLiteral("delete from Proba where ProbaId > :Od"));
    q.ParamByName(QStringLiteral("Od")).SetAsInteger(300);
    Baza().StartTransakcji();
    q.ExecSQLWKolejce();
    Baza().KoniecTransakcji();
    EXPECT_EQ(Ile(), 300);
}

// A statement let go of while a queued write still needs it.
TEST_P(Polecenia, KolejkaPrzezyjeZwolnieniePolecenia)
{
    Polaczenie().SetLimitPolecen(1);
    Baza().StartTransakcji();
    Wstaw(1);
    WstawWKolejce(2);
    Baza().ExecSQLWKolejce(QStringLiteral("update Proba set Tekst = :T where ProbaId = :Id"),
                           {{QStringLiteral("T"), QStringLiteral("u")}, {QStringLiteral("Id"), 1}});
    WstawWKolejce(3);
    Baza().KoniecTransakcji();
    EXPECT_EQ(Ile(), 3);
    EXPECT_EQ(Tekst(1), QStringLiteral("u"));
}

// A queued write that fails raises at the next statement with its own text;
// the writes queued with it are undone, those before stay, and a commit that
// meets such a failure rolls everything back.
TEST_P(Polecenia, BladWKolejce)
{
    Baza().StartTransakcji();
    Wstaw(1);
    try {
        // SQLite runs a queued write at once: there the failure comes at the call.
        WstawWKolejce(2);
        WstawWKolejce(1, QStringLiteral("tajne-XYZ")); // the same key again
        WstawWKolejce(3);
        Ile();
        ADD_FAILURE() << "powtórzony klucz przeszedł";
    } catch (const EQORExceptionBase& e) {
        EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("insert into Proba")));
        EXPECT_FALSE(e.MacMessage().contains(QStringLiteral("tajne-XYZ")));
    }
    // The transaction goes on from a sound state.
    EXPECT_EQ(Tekst(1), QStringLiteral("x"));
    Wstaw(4);
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    EXPECT_EQ(Ile(), 0);

    try {
        TQORTransakcja transakcja(Baza());
        Wstaw(10);
        WstawWKolejce(11);
        WstawWKolejce(10);
        transakcja.Zatwierdz();
        ADD_FAILURE() << "powtórzony klucz przeszedł";
    } catch (const EQORExceptionBase& e) {
        EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("insert into Proba")));
    }
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(Ile(), 0);
}

// The queued writes go with the next statement: when one of them fails the statement does not run, and when
// only the statement fails the queued writes before it stay.
TEST_P(Polecenia, KolejkaZNastepnymPoleceniem)
{
    Baza().StartTransakcji();
    Wstaw(1);
    // SQLite runs a queued write at once: there the failure comes at the call and spoils only itself.
    EXPECT_THROW(
        {
            WstawWKolejce(2);
            WstawWKolejce(1); // the same key again
            Baza().ExecSQL(QStringLiteral("update Proba set Tekst = 'y' where ProbaId = 1"));
        },
        EQORExceptionBase);
    EXPECT_EQ(Tekst(1), QStringLiteral("x"));
    EXPECT_EQ(Ile(), GetParam() == TSilnikBazy::SQLite ? 2 : 1);

    WstawWKolejce(3);
    WstawWKolejce(4);
    try {
        Wstaw(1);
        ADD_FAILURE() << "powtórzony klucz przeszedł";
    } catch (const EQORExceptionBase& e) {
        EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("insert into Proba")));
    }
    const int zostaje = GetParam() == TSilnikBazy::SQLite ? 4 : 3;
    EXPECT_EQ(Ile(), zostaje);
    Baza().KoniecTransakcji();
    EXPECT_EQ(Ile(), zostaje);
}

// Behind a savepoint the caller holds (a record's), a failed statement fails the record: on the server every
// later statement of it raises the same failure, until the caller rolls back to the savepoint; the next record
// and, after the commit, a new transaction's statements go on as before.
TEST_P(Polecenia, BladWRekordzieDoCofnieciaPunktu)
{
    const bool serwer = GetParam() != TSilnikBazy::SQLite;
    const auto komunikat = [](const std::function<void()>& polecenie) {
        try {
            polecenie();
        } catch (const EQORExceptionBase& e) {
            return e.MacMessage();
        }
        return QString();
    };
    Baza().StartTransakcji();
    Wstaw(1);
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    Wstaw(2);
    const QString blad = komunikat([&] { Wstaw(1); });
    EXPECT_TRUE(blad.contains(QStringLiteral("insert into Proba"))) << blad.toStdString();
    const QString dalej =
        komunikat([&] { Baza().ExecSQL(QStringLiteral("update Proba set Tekst = 'y' where ProbaId = 2")); });
    EXPECT_EQ(dalej, serwer ? blad : QString());
    Baza().ExecSQL(QStringLiteral("rollback to savepoint Rekord"));
    Baza().ExecSQL(QStringLiteral("release savepoint Rekord"));
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    Wstaw(3);
    Baza().ExecSQL(QStringLiteral("release savepoint Rekord"));
    Baza().KoniecTransakcji();
    EXPECT_EQ(Ile(), 2);
    EXPECT_EQ(Tekst(2), QString());

    Baza().StartTransakcji();
    EXPECT_FALSE(komunikat([&] { Wstaw(1); }).isEmpty());
    Wstaw(4);
    Baza().KoniecTransakcji();
    EXPECT_EQ(Ile(), 3);
}

// While the read buffer is on, a read inside the transaction sees every write of the connection before it:
// each write here changes what the read before it gave, and the read asked again must tell.
TEST_P(Polecenia, BuforOdczytowWidziZapisy)
{
    const QString poTekscie = u"select ProbaId, Tekst from Proba where Tekst = :Tekst"_s;
    // Answers of this look-up stay across writes naming other values or other rows' ids.
    Polaczenie().UstawKluczOdczytu(poTekscie, u"Tekst"_s, u"ProbaId"_s, {u"Proba"_s});
    const auto odczyt = [&](const QString& tekst) {
        QStringList wiersze;
        const auto kursor = Polaczenie().Otworz(poTekscie, {{u"Tekst"_s, tekst}});
        QVariantList w;
        while (kursor->Nastepny(w))
            wiersze << w.value(0).toString();
        return wiersze.join(u',') + u'/' + QString::number(Ile());
    };
    struct TPrzypadek {
        const char* Opis;
        QString Sql;
        QVariantMap Parametry;
    };
    const TPrzypadek przypadki[] = {
        {"insert into a quoted table name",
         u"insert into \"proba\" (ProbaId, Tekst) values (:Id, :Tekst)"_s,
         {{u"Id"_s, 5}, {u"Tekst"_s, u"b"_s}}},
        // The condition names an id, but inside a subquery that picks another row.
        {"update whose rows a subquery picks",
         u"update Proba set ProbaId = ProbaId + 100\r\n"
         "where ProbaId in (select ProbaId + 1 from Proba where ProbaId = :ProbaId)"_s,
         {{u"ProbaId"_s, 1}}},
        {"update joining another table",
         u"update Proba set ProbaId = Proba.ProbaId + 100 from Proba P "
         "where P.ProbaId = :ProbaId and Proba.ProbaId = P.ProbaId + 1"_s,
         {{u"ProbaId"_s, 1}}},
        {"delete whose rows a subquery picks",
         u"delete from Proba\r\nwhere ProbaId in (select ProbaId + 1 from Proba where ProbaId = :ProbaId)"_s,
         {{u"ProbaId"_s, 1}}},
    };
    Polaczenie().WlaczBuforOdczytow();
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Baza().StartTransakcji();
        Wstaw(1, u"a"_s);
        Wstaw(2, u"b"_s);
        const QString przedA = odczyt(u"a"_s), przedB = odczyt(u"b"_s);
        Baza().ExecSQL(p.Sql, p.Parametry);
        const QString poA = odczyt(u"a"_s), poB = odczyt(u"b"_s);
        Polaczenie().WylaczBuforOdczytow();
        const QString wBazieA = odczyt(u"a"_s), wBazieB = odczyt(u"b"_s);
        EXPECT_EQ(poA, wBazieA);
        EXPECT_EQ(poB, wBazieB);
        EXPECT_TRUE(wBazieA != przedA || wBazieB != przedB) << "the case changes nothing the reads see";
        Polaczenie().WlaczBuforOdczytow();
        Baza().WycofTransakcji();
    }
    Polaczenie().WylaczBuforOdczytow();
}

// A record behind its savepoint, a read, queued writes and the release: on the server one exchange for all of
// them, and none for a record that wrote nothing. A record whose queued write fails raises at its release and
// rolls back whole, also where nothing of it had reached the server yet, and the transaction goes on: writes
// queued before the record's savepoint stay, and so does the next record.
TEST_P(Polecenia, RekordZaPunktemWJednejWymianie)
{
    const bool serwer = GetParam() != TSilnikBazy::SQLite;
    const auto oczekiwania = [&] { return Polaczenie().GetLicznikiSilnika().Oczekiwania; };
    const auto zwolnij = [&] { Baza().ExecSQL(QStringLiteral("release savepoint Rekord")); };
    const auto wycofaj = [&] {
        Baza().ExecSQL(QStringLiteral("rollback to savepoint Rekord"));
        zwolnij();
    };
    Baza().StartTransakcji();
    Wstaw(1);
    Tekst(1);

    qint64 przed = oczekiwania();
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    WstawWKolejce(2);
    zwolnij();
    EXPECT_EQ(oczekiwania() - przed, serwer ? 1 : 0);

    // The read takes the savepoint and the write before it along; the release, the write after it.
    przed = oczekiwania();
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    WstawWKolejce(3);
    EXPECT_EQ(Tekst(3), QStringLiteral("q"));
    WstawWKolejce(9);
    zwolnij();
    EXPECT_EQ(oczekiwania() - przed, serwer ? 2 : 0);

    przed = oczekiwania();
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    zwolnij();
    EXPECT_EQ(oczekiwania() - przed, 0);

    // Queued before the record's savepoint, and kept when the record fails.
    WstawWKolejce(4);
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    try {
        WstawWKolejce(5);
        WstawWKolejce(1); // the same key again
        WstawWKolejce(6);
        zwolnij();
        ADD_FAILURE() << "powtórzony klucz przeszedł";
    } catch (const EQORExceptionBase& e) {
        EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("insert into Proba"))) << e.MacMessage().toStdString();
        wycofaj();
    }

    // A record that fails before anything of it went to the server.
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    WstawWKolejce(7);
    wycofaj();

    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    WstawWKolejce(8);
    zwolnij();
    Baza().KoniecTransakcji();
    EXPECT_EQ(Otworz(QStringLiteral("select count(*) as Ile from Proba where ProbaId in (1, 2, 3, 4, 8, 9)"))
                  ->FieldByName("Ile")
                  .GetAsInteger(),
              6);
    EXPECT_EQ(Ile(), 6);
}

// While a run's records are written, inserts behind a record's savepoint that need only their new id wait for
// nothing but the sequence, a few ids at a time: the ids are the rows', each once, also beside inserts that take
// theirs from the server the usual way and after a rollback on the server; a failed insert raises at a later
// statement with its text as written. Inserts of other shapes, and any insert outside a record's savepoint or
// while no run's records are written, run at once.
TEST_P(Polecenia, IdentyfikatoryBranePrzedWstawieniem)
{
    const bool serwer = GetParam() != TSilnikBazy::SQLite;
    Baza().ExecSQL(serwer ? QStringLiteral("create table Nowy (NowyId integer generated by default as identity "
                                           "primary key, Tekst text unique)")
                          : QStringLiteral("create table Nowy (NowyId integer primary key autoincrement, "
                                           "Tekst text unique)"));
    const QString wstaw = QStringLiteral("insert into Nowy (Tekst)\r\nvalues (:Tekst)");
    const auto wstawWKolejce = [&](const QString& tekst) {
        return Polaczenie().WstawWKolejce(wstaw, QVariantMap{{QStringLiteral("Tekst"), tekst}});
    };
    const auto tekstNowego = [&](qint64 id) {
        return Otworz(QStringLiteral("select Tekst from Nowy where NowyId = :Id"), {{QStringLiteral("Id"), id}})
            ->FieldByName("Tekst")
            .GetAsString();
    };
    const auto oczekiwania = [&] { return Polaczenie().GetLicznikiSilnika().Oczekiwania; };

    // Outside a run's batch: the insert runs at once and gives its id.
    const qint64 pierwszy = wstawWKolejce(QStringLiteral("a"));
    EXPECT_EQ(tekstNowego(pierwszy), QStringLiteral("a"));

    Polaczenie().WlaczZapisyPartii();
    Baza().StartTransakcji();
    // Outside a record's savepoint: at once.
    const qint64 przed = oczekiwania();
    QList<qint64> ids{wstawWKolejce(QStringLiteral("bez punktu"))};
    EXPECT_EQ(oczekiwania() - przed, serwer ? 1 : 0);
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    const qint64 wRekordzie = oczekiwania();
    for (int i = 0; i < 20; ++i)
        ids << wstawWKolejce(QStringLiteral("n%1").arg(i));
    // Portions of 2, 4, 8 and 16 ids.
    EXPECT_EQ(oczekiwania() - wRekordzie, serwer ? 4 : 0);
    Baza().ExecSQL(QStringLiteral("insert into Nowy (Tekst) values ('zwykly')"));
    const qint64 zwykly = Baza().PobierzAutoId();
    ids << zwykly;
    // The id column given, and a row from a select: as written.
    EXPECT_EQ(Polaczenie().WstawWKolejce(QStringLiteral("insert into Nowy (NowyId, Tekst) values (:Id, 'dany')"),
                                         QVariantMap{{QStringLiteral("Id"), 1000}}),
              1000);
    ids << Polaczenie().WstawWKolejce(QStringLiteral("insert into Nowy (Tekst) select 'z wyboru'"), QVariantMap{});
    Baza().ExecSQL(QStringLiteral("release savepoint Rekord"));
    EXPECT_EQ(tekstNowego(ids[0]), QStringLiteral("bez punktu"));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(tekstNowego(ids[i + 1]), QStringLiteral("n%1").arg(i));
    EXPECT_EQ(tekstNowego(zwykly), QStringLiteral("zwykly"));
    EXPECT_EQ(tekstNowego(1000), QStringLiteral("dany"));
    EXPECT_EQ(tekstNowego(ids.last()), QStringLiteral("z wyboru"));
    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    const qint64 wycofany = wstawWKolejce(QStringLiteral("wycofany"));
    Baza().ExecSQL(QStringLiteral("rollback to savepoint Rekord"));
    Baza().ExecSQL(QStringLiteral("release savepoint Rekord"));
    // The embedded engine gives a rolled back id again; a server's sequence never does.
    if (serwer)
        ids << wycofany;

    Baza().ExecSQL(QStringLiteral("savepoint Rekord"));
    try {
        wstawWKolejce(QStringLiteral("n3"));
        Baza().ExecSQL(QStringLiteral("release savepoint Rekord"));
        ADD_FAILURE() << "powtórzony tekst przeszedł";
    } catch (const EQORExceptionBase& e) {
        EXPECT_TRUE(e.MacMessage().contains(QStringLiteral("insert into Nowy (Tekst)"))) << e.MacMessage().toStdString();
        Baza().ExecSQL(QStringLiteral("rollback to savepoint Rekord"));
        Baza().ExecSQL(QStringLiteral("release savepoint Rekord"));
    }
    const qint64 poBledzie = wstawWKolejce(QStringLiteral("po błędzie"));
    Baza().KoniecTransakcji();
    Polaczenie().WylaczZapisyPartii();
    EXPECT_EQ(tekstNowego(poBledzie), QStringLiteral("po błędzie"));
    ids << poBledzie << pierwszy;
    EXPECT_EQ(QSet<qint64>(ids.cbegin(), ids.cend()).size(), ids.size());
    if (serwer)
        EXPECT_EQ(tekstNowego(wycofany), QString());
    EXPECT_EQ(Otworz(QStringLiteral("select count(*) as Ile from Nowy"))->FieldByName("Ile").GetAsInteger(), 26);

    // Ids taken ahead and not used go with the run; the server's next one comes after them.
    const qint64 potem = wstawWKolejce(QStringLiteral("potem"));
    EXPECT_GT(potem, *std::max_element(ids.cbegin(), ids.cend()));
}

} // namespace
