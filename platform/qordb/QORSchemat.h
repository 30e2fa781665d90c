#pragma once

#include <QString>

class TMSqlPolaczenie;

// The schema of the database, kept as numbered scripts (db/NNN_name.sql)
// in the subset of SQL both engines share. A database records which scripts
// it has had (table WersjaBazy); bringing it up to date runs the missing
// ones in order, in one transaction, so a failed script leaves the database
// as it was.
class TQORSchemat
{
public:
    // Runs the scripts the database lacks; raises when one fails.
    static void Aktualizuj(TMSqlPolaczenie& polaczenie);
    // The number of the newest script the program knows.
    static int NajnowszaWersja();
    // The number of the newest script the database has had; 0 for a new one.
    static int WersjaBazy(TMSqlPolaczenie& polaczenie);
    // A script's text with the engine's id column put in place of @ID@.
    static QString DlaSilnika(const QString& skrypt, bool postgres);
};
