#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;
class TQORBazaDanych;

// A benchmark's own SQLite database: the installation settings go to the folder, the database file is made
// there with its schema and the benchmark user, who is logged in. A refused log-in raises.
std::unique_ptr<TQORBazaDanych> BazaPomiaru(const QTemporaryDir& katalog, const QString& plik);

// The same on a new database of the PostgreSQL server that TRELVO_TEST_PG names; the database is dropped
// when the object goes.
class TBazaPomiaruPostgres
{
public:
    TBazaPomiaruPostgres(const QTemporaryDir& katalog, const QString& nazwa);
    ~TBazaPomiaruPostgres();
    TBazaPomiaruPostgres(const TBazaPomiaruPostgres&) = delete;
    TBazaPomiaruPostgres& operator=(const TBazaPomiaruPostgres&) = delete;

    std::unique_ptr<TQORBazaDanych> Baza;
    // The libpq connection string of the database, for a reference of its own on it.
    QString Parametry() const;

private:
    QString FNazwa;
};
