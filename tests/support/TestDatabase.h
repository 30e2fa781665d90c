#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;
class TQORBazaDanych;

enum class TSilnikBazy { SQLite, PostgreSQL };

// Points the user and installation settings at a temporary folder for the
// whole test program, unless the caller chose one already.
void UstawKatalogUstawien();

// A fresh database with the schema and one logged-in user, through the same
// TQORBazaDanych the program uses: an SQLite file in a temporary folder, or
// (when TRELVO_TEST_PG holds a libpq connection string of a running server)
// a new PostgreSQL database that is dropped again at the end. Both are
// copies of a template made once per test program and engine (the file is
// copied; the server creates the database from the template), so a test
// pays for neither the schema scripts nor the password hash. The database
// name is registered in the installation settings, which the tests keep in
// a temporary folder of their own (TRELVO_SETTINGS_DIR).
class TestDatabase
{
public:
    explicit TestDatabase(TSilnikBazy silnik = TSilnikBazy::SQLite);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    static bool PostgresDostepny();
    static QString Uzytkownik() { return QStringLiteral("TEST"); }
    static QString Haslo() { return QStringLiteral("Test-Haslo-1"); }

    TSilnikBazy Silnik() const { return FSilnik; }
    // The name a log-in takes (a file path or a registered server name).
    const QString& Nazwa() const { return FNazwa; }
    // Connected and logged in as Uzytkownik().
    TQORBazaDanych& Baza() { return *FBaza; }
    // The number a statement's first row holds in its first column (a count).
    int Liczba(const QString& sql);
    // Another connection object on the same database, logged in likewise, as the program of that number.
    std::unique_ptr<TQORBazaDanych> NowePolaczenie(int numerProgramu = 26) const;

private:
    TSilnikBazy FSilnik;
    QString FNazwa;
    QString FBazaSerwera;
    std::unique_ptr<QTemporaryDir> FKatalog;
    std::unique_ptr<TQORBazaDanych> FBaza;
};
