#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;
class TQORBazaDanych;

// A benchmark's own SQLite database: the installation settings go to the folder, the database file is made
// there with its schema and the benchmark user, who is logged in. A refused log-in raises.
std::unique_ptr<TQORBazaDanych> BazaPomiaru(const QTemporaryDir& katalog, const QString& plik);
// The benchmark user logged in to a database made so (a file's path, or a server's database name as the
// installation's settings give it) by a connection of its own, as a process starting anew logs in.
std::unique_ptr<TQORBazaDanych> ZalogujPomiar(const QString& nazwa);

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
    // Baza closed and opened again: a new server process with nothing of the database in its caches, as a
    // program's run starting anew meets it.
    void PolaczOdNowa();
    // The libpq connection string of the database, for a reference's own connection.
    QString Parametry() const;

private:
    QString FNazwa;
};
