#pragma once

#include <map>

#include <QString>
#include <limits>

class TMSqlPolaczenie;

// The schema of the database, kept as numbered scripts (db/NNN_name.sql)
// in the subset of SQL both engines share. A database records which scripts
// it has had (table WersjaBazy); bringing it up to date runs the missing
// ones in order, in one transaction, so a failed script leaves the database
// as it was.
class TQORSchemat
{
public:
    // Runs the scripts the database lacks, up to the given number; raises
    // when one fails.
    static void Aktualizuj(TMSqlPolaczenie& polaczenie, int doWersji = std::numeric_limits<int>::max());
    // Whether the database keeps the program's version table; only reads,
    // so a foreign database is told apart without being touched.
    static bool CzyBazaProgramu(TMSqlPolaczenie& polaczenie);
    // Whether the database holds no table at all; only reads.
    static bool CzyPusta(TMSqlPolaczenie& polaczenie);
    // Whether the database has the table (its name in any letter case); only reads the catalogue, so a
    // missing table spoils no transaction.
    static bool CzyJestTabela(TMSqlPolaczenie& polaczenie, const QString& nazwa);
    // Whether the connection is a PostgreSQL server's: statements that lock rows differ.
    static bool CzyPostgres(TMSqlPolaczenie& polaczenie);
    // The characters each text column (VARCHAR(n)) of the table holds, as the schema declares it, by its
    // name in lower case; 0 for a column without a length. Only reads the catalogue, once for all of them.
    static std::map<QString, int> DlugosciKolumn(TMSqlPolaczenie& polaczenie, const QString& tabela);
    // On PostgreSQL those of every table of the schema in one read of the catalogue, by "table.column" in
    // lower case: a server's new session reads its catalogue slowly, the first time most. Empty elsewhere.
    static std::map<QString, int> DlugosciKolumnSchematu(TMSqlPolaczenie& polaczenie);
    // The number of the newest script the program knows.
    static int NajnowszaWersja();
    // The number of the newest script the database has had; 0 for a new one.
    static int WersjaBazy(TMSqlPolaczenie& polaczenie);
    // A script's text for one engine: the engine's id column in place of @ID@, and only the sections of
    // this engine ("-- @postgres" or "-- @sqlite" up to "-- @koniec") beside what both share.
    static QString DlaSilnika(const QString& skrypt, bool postgres);
};
