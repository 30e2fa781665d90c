#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "tests/support/BazaTest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QString Tekst(const std::function<void()>& polecenie)
{
    try {
        polecenie();
    } catch (const EMException& blad) {
        return blad.MacMessage();
    }
    ADD_FAILURE() << "no error";
    return {};
}

class BledySilnika : public BazaTest
{
};

// A database that takes no writes, the embedded file and the server alike: the user reads in Polish what is
// read-only and what to do, the engine's words after it.
TEST_P(BledySilnika, AWriteToADatabaseThatTakesNoneSaysWhereAndWhy)
{
    const bool sqlite = GetParam() == TSilnikBazy::SQLite;
    Baza().ExecSQL(sqlite ? u"PRAGMA query_only = 1"_s
                          : u"SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"_s);
    const QString tekst = Tekst([&] { Baza().ExecSQL(u"create table Proba (Id integer)"_s); });
    Baza().ExecSQL(sqlite ? u"PRAGMA query_only = 0"_s
                          : u"SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"_s);
    if (sqlite) {
        EXPECT_TRUE(
            tekst.startsWith(u"Błąd bazy danych: Nie można zapisać w bazie danych „%1”"_s.arg(Db().Nazwa())))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(u"folderu „%1”"_s.arg(QFileInfo(Db().Nazwa()).absolutePath())))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(u"(attempt to write a readonly database)"_s)) << tekst.toStdString();
    } else {
        EXPECT_TRUE(tekst.startsWith(u"Błąd bazy danych: Serwer bazy danych „"_s)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(u"przyjmuje tylko odczyt"_s)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(u"read-only transaction"_s)) << tekst.toStdString();
    }
    EXPECT_TRUE(tekst.endsWith(u"\ncreate table Proba (Id integer)"_s)) << tekst.toStdString();
}

// A refused statement, as a window shows it and as a log keeps it: the operator reads the engine's reason, not
// the statement, also where a record's own error wraps it; the message itself still names the statement.
TEST_P(BledySilnika, AWindowShowsARefusalWithoutTheStatement)
{
    Baza().ExecSQL(u"create table Proba (Nazwa varchar(20))"_s);
    OdmowZapisu(u"Proba"_s, u"1 = 1"_s);
    QStringList pokazane;
    const auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        pokazane << tekst;
        return 1;
    });
    const auto wstaw = [&] { Baza().ExecSQL(u"insert into Proba (Nazwa) values (:N)"_s, {{u"N"_s, u"x"_s}}); };
    try {
        wstaw();
        ADD_FAILURE() << "no error";
    } catch (const EMException& blad) {
        EXPECT_TRUE(blad.MacMessage().contains(u"insert into Proba"_s)) << blad.MacMessage().toStdString();
        blad.ShowNow();
        try {
            throw EMException(u"Nie można zapisać"_s, &blad);
        } catch (const EMException& opakowany) {
            opakowany.ShowNow();
        }
    }
    TxTools::UstawObslugeMsgBox(poprzednia);
    ASSERT_EQ(pokazane.size(), 2);
    for (const QString& tekst : pokazane) {
        EXPECT_TRUE(tekst.contains(u"odmowa zapisu"_s)) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(u"insert into"_s, Qt::CaseInsensitive)) << tekst.toStdString();
    }
}

// A session the server ends under the program, and a statement it cannot run: the first is told in Polish,
// the second keeps the server's words.
TEST_P(BledySilnika, ALostConnectionIsToldAndAStatementsOwnFaultKeepsTheEnginesWords)
{
    const QString zly = Tekst([&] { Baza().ExecSQL(u"select Brak from Uzytkownik"_s); });
    EXPECT_TRUE(zly.startsWith(u"Błąd bazy danych: "_s)) << zly.toStdString();
    EXPECT_TRUE(zly.contains(u"Brak"_s)) << zly.toStdString();
    EXPECT_FALSE(zly.contains(u"Należy"_s)) << zly.toStdString();
    if (GetParam() != TSilnikBazy::PostgreSQL)
        return;
    const QString zerwane = Tekst([&] { Otworz(u"select pg_terminate_backend(pg_backend_pid())"_s); });
    EXPECT_TRUE(zerwane.contains(u"zakończył połączenie programu"_s) ||
                zerwane.contains(u"Utracono połączenie z serwerem bazy danych"_s))
        << zerwane.toStdString();
    EXPECT_TRUE(zerwane.contains(u"Należy połączyć się ponownie"_s) ||
                zerwane.contains(u"Należy sprawdzić sieć"_s))
        << zerwane.toStdString();
}

TRELVO_NA_OBU_SILNIKACH(BledySilnika);

// What cannot be opened names the file, its folder or the server, and the engine's words follow.
TEST(BledySilnikaOtwarcia, AFileOrAServerThatCannotBeOpenedIsNamed)
{
    QTemporaryDir katalog;
    const QString folder = QDir(katalog.path()).filePath(u"baza.db"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString plik = Tekst([&] { TQORPolaczenieSQLite polaczenie(folder, false); });
    EXPECT_TRUE(plik.startsWith(u"Nie można otworzyć pliku bazy danych „%1”"_s.arg(folder)))
        << plik.toStdString();
    EXPECT_TRUE(plik.contains(u"(unable to open database file)"_s)) << plik.toStdString();

    const QString serwer = Tekst([] {
        TQORPolaczeniePostgres polaczenie(
            u"host=127.0.0.1 port=1 dbname=centrala user=trelvo connect_timeout=5"_s);
    });
    EXPECT_TRUE(
        serwer.startsWith(u"Nie można połączyć się z bazą danych „centrala” na serwerze „127.0.0.1:1”"_s))
        << serwer.toStdString();
    EXPECT_TRUE(serwer.contains(u"roli „trelvo”"_s)) << serwer.toStdString();
    EXPECT_TRUE(serwer.contains(u"(connection to server at"_s)) << serwer.toStdString();
}

} // namespace
