/*
 * Checks that a refused log-in leaves the database exactly as it was, and that only the right
 * password lets a log-in raise an older schema. A parameterised test gets its own TBazaReczna from
 * the fixture, brings it to a starting state, and drives TQORBazaDanych against it by name. The
 * refusal tests take Stan() first and compare it again after the attempts, so a new file, table or
 * row shows up as a different text. The two LogowanieSQLite tests at the end cover the permissions
 * of the database's files and a session end that cannot be written.
 */
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORExceptionBase.h"
#include "platform/qordb/QORKolejkaPiszacych.h"
#include "platform/qordb/QORLogowanieNieudane.h"
#include "platform/qordb/QORPolaczeniePostgres.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

const QString Uzytkownik = u"ADMIN"_s;
const QString Haslo = u"pierwsze-Haslo-1"_s;

// A database made by hand, not through the program: an SQLite file in a folder of its own, or a database
// on the test server registered under its name. Its state is what must not change: the bytes of every file
// of the folder, or the server database's tables with their row counts.
class TBazaReczna
{
public:
    // For SQLite only the path is worked out here, so no database file exists until Pusta(),
    // Obca() or a connection makes one. For PostgreSQL the database exists, without tables of its
    // own, once the constructor returns.
    explicit TBazaReczna(TSilnikBazy silnik) : FSilnik(silnik)
    {
        UstawKatalogUstawien();
        if (silnik == TSilnikBazy::SQLite) {
            FNazwa = FKatalog.filePath(u"baza.db"_s);
            return;
        }
        // The process id keeps test programs running side by side on one server apart, and the
        // counter keeps the objects of one process apart: the first in process 4711 is
        // trelvo_reczna_4711_1. Lower-case letters, digits and underscores let the name stand
        // unquoted in the SQL below.
        static std::atomic<int> licznik{0};
        FNazwa = u"trelvo_reczna_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(++licznik);
        // Sent over a connection without the new dbname, since a database cannot be connected to
        // before it exists.
        TQORPolaczeniePostgres(Serwer()).Wykonaj(u"CREATE DATABASE "_s + FNazwa);
        Ustawienia::Instalacji()->setValue(u"Bazy/"_s + FNazwa, Serwer() + u" dbname="_s + FNazwa);
    }
    ~TBazaReczna()
    {
        if (FSilnik == TSilnikBazy::SQLite)
            return;
        // A destructor that lets an exception out ends the whole test program, so a failed drop is
        // swallowed and the settings entry below is still removed.
        try {
            // PostgreSQL refuses to drop a database that still has sessions; FORCE ends those a
            // failed test may have left open.
            TQORPolaczeniePostgres(Serwer()).Wykonaj(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(FNazwa));
        } catch (const std::exception&) {
            // The throwaway cluster goes away with its folder anyway.
        }
        Ustawienia::Instalacji()->remove(u"Bazy/"_s + FNazwa);
    }

    const QString& Nazwa() const { return FNazwa; }

    // Each call opens a new connection that the caller owns. Callers here keep it in a short
    // scope, so that it is closed before the log-in under test begins.
    std::unique_ptr<TMSqlPolaczenie> Polaczenie() const
    {
        if (FSilnik == TSilnikBazy::SQLite)
            return std::make_unique<TQORPolaczenieSQLite>(FNazwa, true);
        return std::make_unique<TQORPolaczeniePostgres>(Serwer() + u" dbname="_s + FNazwa);
    }

    // A 0-byte file; on the server the database as created, without a table.
    void Pusta()
    {
        if (FSilnik == TSilnikBazy::SQLite) {
            QFile plik(FNazwa);
            ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        }
    }

    // Another program's database, with a user table that our log-in would have taken for its own.
    void Obca()
    {
        auto p = Polaczenie();
        p->Wykonaj(u"create table Klient (Id integer primary key, Nazwa varchar(40))"_s);
        p->Wykonaj(u"insert into Klient (Id, Nazwa) values (1, 'Mleczarnia')"_s);
        p->Wykonaj(u"create table Uzytkownik (UzId integer primary key, Identyfikator varchar(40), "
                   u"HasloSkrot varchar(200), Aktywny integer)"_s);
        // The hash is made from Haslo itself, so the right password would match this row. A
        // refusal with that password can then come only from the check of whose database this is,
        // not from the check of the password.
        p->Wykonaj(u"insert into Uzytkownik (UzId, Identyfikator, HasloSkrot, Aktywny) values (1, :Id, :S, 1)"_s,
                   {{u"Id"_s, Uzytkownik}, {u"S"_s, TQORSkrotHasla::Utworz(Haslo, 1000)}});
    }

    // Gives one line for each file or table, so two states can be compared as plain text and a
    // failed comparison shows which line differs.
    QString Stan() const
    {
        QStringList stan;
        if (FSilnik == TSilnikBazy::SQLite) {
            const QDir katalog(FKatalog.path());
            // Hidden files are listed too, so a journal or lock file left beside the database
            // counts as a change. Sorting by name keeps the text the same from one call to the
            // next.
            for (const QString& nazwa : katalog.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
                QFile plik(katalog.filePath(nazwa));
                EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
                stan << nazwa + u' ' +
                            QString::fromLatin1(
                                QCryptographicHash::hash(plik.readAll(), QCryptographicHash::Sha256).toHex());
            }
            return stan.join(u'\n');
        }
        auto p = Polaczenie();
        TKMQuery q;
        q.SetPolaczenie(p.get());
        q.SetSQL(u"select tablename from pg_tables where schemaname = 'public' order by tablename"_s);
        for (q.Open(); !q.GetEof(); q.Next())
            stan << q.FieldByName(u"tablename"_s).GetAsString();
        // The table names are all read before the counting starts. Each count is appended to its
        // name only after the name has gone into the SQL; after Obca() the lines are "klient 1"
        // and "uzytkownik 1", as PostgreSQL folds unquoted names to lower case.
        for (QString& tabela : stan) {
            TKMQuery ile;
            ile.SetPolaczenie(p.get());
            ile.SetSQL(u"select count(*) as Ile from "_s + tabela);
            ile.Open();
            tabela += u' ' + ile.FieldByName(u"Ile"_s).GetAsString();
        }
        return stan.join(u'\n');
    }

    int Wersja() const
    {
        auto p = Polaczenie();
        return TQORSchemat::WersjaBazy(*p);
    }

private:
    // Empty when the variable is not set. The fixture skips the PostgreSQL case before it builds a
    // TBazaReczna, so the constructor does not run without a server.
    static QString Serwer() { return qEnvironmentVariable("TRELVO_TEST_PG"); }

    TSilnikBazy FSilnik;
    // Deletes its folder with everything in it when the object goes, which is why the destructor
    // has nothing to do for SQLite.
    QTemporaryDir FKatalog;
    QString FNazwa;
};

class LogowanieBezZapisu : public ::testing::TestWithParam<TSilnikBazy>
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp also keeps the test body from running, so no test meets an empty
        // FBaza.
        if (GetParam() == TSilnikBazy::PostgreSQL && !TestDatabase::PostgresDostepny())
            GTEST_SKIP() << "TRELVO_TEST_PG nie jest ustawione: przypadek na PostgreSQL pominięty";
        FBaza = std::make_unique<TBazaReczna>(GetParam());
    }

    // Every way in that a log-in offers, each refused before anything is written.
    void KazdeWejscieOdrzucone(const QString& powod)
    {
        const QString stan = FBaza->Stan();
        // The wrong and the right password must both fail for the same reason, powod. That shows
        // the database is judged before the password: otherwise the wrong one would be answered
        // with a different message.
        for (const QString& haslo : {u"zle-haslo"_s, Haslo}) {
            TQORBazaDanych baza(26, u"1.0"_s);
            QStringList log;
            baza.UstawObslugeLogu([&](const QString& linia) { log << linia; });
            try {
                baza.PolaczBezOkna(FBaza->Nazwa(), Uzytkownik, haslo);
                ADD_FAILURE() << "log-in not refused";
            } catch (const EQORExceptionBase& blad) {
                EXPECT_TRUE(blad.MacMessage().contains(powod)) << blad.MacMessage().toStdString();
                // Neither password may be repeated in the message, not even the wrong one, which
                // may be a slip of a real password.
                EXPECT_FALSE(blad.MacMessage().contains(haslo));
            }
            EXPECT_FALSE(baza.GetPolaczenieAktywne());
            EXPECT_EQ(FBaza->Stan(), stan);
        }
        // The static calls open the database by themselves, without a log-in, so they need the
        // same check. The comparison after them covers both.
        EXPECT_THROW(TQORBazaDanych::CzyBazaBezUzytkownikow(FBaza->Nazwa()), EQORExceptionBase);
        EXPECT_THROW(TQORBazaDanych::DodajUzytkownika(FBaza->Nazwa(), u"INNY"_s, Haslo), EQORExceptionBase);
        EXPECT_EQ(FBaza->Stan(), stan);
    }

    std::unique_ptr<TBazaReczna> FBaza;
};

TRELVO_NA_OBU_SILNIKACH(LogowanieBezZapisu);

TEST_P(LogowanieBezZapisu, ObcaBazaZostajeNietknieta)
{
    FBaza->Obca();
    KazdeWejscieOdrzucone(u"nie jest bazą tego programu"_s);
    // Not even the step that makes a new database puts the schema beside another program's tables.
    const QString stan = FBaza->Stan();
    try {
        TQORBazaDanych::UtworzBaze(FBaza->Nazwa());
        ADD_FAILURE() << "schema put into a foreign database";
    } catch (const EQORExceptionBase& blad) {
        EXPECT_TRUE(blad.MacMessage().contains(u"zawiera tabele innego programu"_s));
    }
    EXPECT_EQ(FBaza->Stan(), stan);
}

TEST_P(LogowanieBezZapisu, PustaBazaZostajePustaAzDoJejUtworzenia)
{
    FBaza->Pusta();
    KazdeWejscieOdrzucone(u"nie jest bazą tego programu"_s);
    // The same call that refuses a foreign database must accept an empty one. The refusals before
    // it have to leave the database empty, or this step would not find it so.
    TQORBazaDanych::UtworzBaze(FBaza->Nazwa());
    TQORBazaDanych::DodajUzytkownika(FBaza->Nazwa(), Uzytkownik, Haslo);
    TQORBazaDanych baza(26, u"1.0"_s);
    // Zaloguj returns the reason for a refusal as text, so an empty text means the user is in.
    EXPECT_TRUE(baza.Zaloguj(FBaza->Nazwa(), Uzytkownik, Haslo).isEmpty());
}

TEST_P(LogowanieBezZapisu, StarszySchematRosnieDopieroPoUdanymLogowaniu)
{
    {
        // The inner block closes this connection before the user is added and the state is read.
        // The schema is stopped at version 1 on purpose, to leave the log-in something to raise.
        auto p = FBaza->Polaczenie();
        TQORSchemat::Aktualizuj(*p, 1);
    }
    TQORBazaDanych::DodajUzytkownika(FBaza->Nazwa(), Uzytkownik, Haslo);
    // If version 1 were the newest, no log-in would have anything to upgrade and the checks below
    // would pass without proving anything.
    ASSERT_LT(1, TQORSchemat::NajnowszaWersja());
    // Read after DodajUzytkownika, because adding the user is itself a write.
    const QString stan = FBaza->Stan();
    for (const QString& haslo : {u"zle-haslo"_s, QString()}) {
        TQORBazaDanych baza(26, u"1.0"_s);
        EXPECT_FALSE(baza.Zaloguj(FBaza->Nazwa(), Uzytkownik, haslo).isEmpty());
        EXPECT_EQ(FBaza->Stan(), stan);
    }
    EXPECT_EQ(FBaza->Wersja(), 1);

    TQORBazaDanych baza(26, u"1.0"_s);
    ASSERT_TRUE(baza.Zaloguj(FBaza->Nazwa(), Uzytkownik, Haslo).isEmpty());
    EXPECT_EQ(TQORSchemat::WersjaBazy(baza.GetPolaczenie()), TQORSchemat::NajnowszaWersja());
    if (GetParam() == TSilnikBazy::SQLite) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"PRAGMA journal_mode"_s);
        q.Open();
        EXPECT_EQ(q.FieldByName(u"journal_mode"_s).GetAsString(), u"wal"_s);
    }
}

// The file holds the password hashes: nobody but its owner reads it, nor its WAL files.
// The password is right but the database takes no write (a folder the account may not write, a server that
// only reads): the log-in fails rather than being refused, and says so in Polish alone, without the engine's
// words or the statement.
TEST_P(LogowanieBezZapisu, BazaBezZapisuToNieudaneLogowanieOpisanePoPolsku)
{
    const bool sqlite = GetParam() == TSilnikBazy::SQLite;
    if (sqlite && ::geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere; the program's own run as another account covers SQLite";
    TQORBazaDanych::UtworzBaze(FBaza->Nazwa());
    TQORBazaDanych::DodajUzytkownika(FBaza->Nazwa(), Uzytkownik, Haslo);
    // Used only when sqlite is true. A PostgreSQL name is no path, and this call would turn it
    // into the current working folder, whose permissions must not be touched.
    const QString katalog = QFileInfo(FBaza->Nazwa()).absolutePath();
    // SQLite has to create its journal or WAL files beside the database, so a folder without the
    // write right stops writing even though the file itself keeps its permissions. The PostgreSQL
    // setting applies to sessions opened after it, so it has to come before the log-in.
    if (sqlite)
        ASSERT_TRUE(QFile::setPermissions(katalog, QFile::ReadOwner | QFile::ExeOwner));
    else
        FBaza->Polaczenie()->Wykonaj(
            u"ALTER DATABASE %1 SET default_transaction_read_only = on"_s.arg(FBaza->Nazwa()));
    TQORBazaDanych baza(26, u"1.0"_s);
    QString tekst;
    // Only EQORLogowanieNieudane is caught: a failure reported as any other type, such as a plain
    // refusal, fails the test.
    try {
        baza.PolaczBezOkna(FBaza->Nazwa(), Uzytkownik, Haslo);
        ADD_FAILURE() << "log-in did not fail";
    } catch (const EQORLogowanieNieudane& blad) {
        tekst = blad.MacMessage();
    }
    // Write access comes back before the checks, since the temporary folder cannot be emptied
    // without it.
    if (sqlite)
        QFile::setPermissions(katalog, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(baza.GetPolaczenieAktywne());
    EXPECT_TRUE(tekst.startsWith(u"Nie zalogowano do bazy danych %1. "_s.arg(FBaza->Nazwa())))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(sqlite ? u"nie ma prawa zapisu"_s : u"przyjmuje tylko odczyt"_s))
        << tekst.toStdString();
    // The search ignores case, so INSERT is found as well as insert. The line break is on the list
    // because an engine's message would typically be added on a line of its own.
    for (const QString& obce : {u"Błąd bazy danych"_s, u"read"_s, u"insert"_s, u"PRAGMA"_s, u"\n"_s})
        EXPECT_FALSE(tekst.contains(obce, Qt::CaseInsensitive)) << obce.toStdString() << "\n"
                                                                << tekst.toStdString();
}

TEST(LogowanieSQLite, NowaBazaJestTylkoDlaWlasciciela)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(u"nowa.db"_s);
    TQORBazaDanych::UtworzBaze(sciezka);
    TQORBazaDanych::DodajUzytkownika(sciezka, Uzytkownik, Haslo);
    TQORBazaDanych baza(26, u"1.0"_s);
    ASSERT_TRUE(baza.Zaloguj(sciezka, Uzytkownik, Haslo).isEmpty());
    const QFile::Permissions inni = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther;
    // SQLite normally removes the -wal and -shm files when the last connection closes, so baza has
    // to stay logged in while they are looked at.
    for (const QString& plik : {sciezka, sciezka + u"-wal"_s, sciezka + u"-shm"_s, sciezka + u"-kolejka"_s}) {
        ASSERT_TRUE(QFileInfo::exists(plik)) << plik.toStdString();
        // Masking leaves only the rights of group and others: 0600 gives an empty set and passes,
        // 0640 leaves ReadGroup and fails.
        EXPECT_EQ(QFileInfo(plik).permissions() & inni, QFile::Permissions()) << plik.toStdString();
    }
}

// Another writer holds the file past the wait: the session's end cannot be written, and the caller hears of
// it as a warning that says what stays in the database.
TEST(LogowanieSQLite, NiezamknietaSesjaJestZgloszona)
{
    TestDatabase db;
    auto baza = db.NowePolaczenie();
    QStringList log;
    baza->UstawObslugeLogu([&](const QString& linia) { log << linia; });
    // Read while the session is still open, to find its row after the connection has gone.
    const int sesja = baza->GetSesjaId();
    TQORPolaczenieSQLite inny(db.Nazwa(), false);
    inny.StartTransakcji();
    // The time is shared by the whole process, so the value handed back is restored below. 1000 ms
    // keeps the test short and is the "1 s" expected in the warning.
    const int czas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(1000);
    EXPECT_FALSE(baza->Odlacz());
    TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(czas);
    inny.WycofTransakcji();
    // The connection is given up even when the session's end could not be written; false from
    // Odlacz() does not mean that it is still open.
    EXPECT_FALSE(baza->GetPolaczenieAktywne());
    ASSERT_EQ(log.size(), 1);
    // The message names the file by its resolved path, so the expected text needs
    // canonicalFilePath() rather than the name the test database gives.
    EXPECT_EQ(log[0].toStdString(),
              u"Ostrzeżenie: nie zapisano końca sesji w bazie danych %1, bo jest zajęta przez inny program (przez 1 s "
              u"nie można było w niej zapisać). Wszystko, co program zatwierdził wcześniej, pozostaje w bazie; w "
              u"historii sesji ta sesja zostanie bez czasu zakończenia."_s.arg(QFileInfo(db.Nazwa()).canonicalFilePath())
                  .toStdString());

    // Asked through the test database's own connection, because baza is no longer connected.
    TKMQuery q;
    db.Baza().PowiazQuery(q);
    q.SetSQL(u"select Koniec from Sesja where SesjaId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(sesja);
    q.Open();
    EXPECT_TRUE(q.FieldByName(u"Koniec"_s).GetIsNull());
    // With no session left to end, a second call has nothing to write and reports success.
    EXPECT_TRUE(baza->Odlacz());
}

} // namespace
