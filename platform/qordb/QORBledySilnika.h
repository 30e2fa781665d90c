#pragma once

#include <QString>

// What the database engines report, said to the user in Polish first: what went wrong, with which file,
// folder or server, and what to do; the engine's own words follow in brackets. A failure of the statement
// itself (a syntax error, a broken rule) has no sentence here and keeps the engine's words. A database
// kept busy by another program is not told here either: its own exception says that.
// With no engine's message given, each gives the sentence alone: what an operator reads (EQORBladSilnika).
class TQORBledySilnika
{
public:
    // SQLite: the extended result code, the database file and the engine's message. Empty when the code
    // has no sentence of its own.
    static QString SQLite(int kodRozszerzony, const QString& plikBazy, const QString& komunikat);
    // PostgreSQL: the SQLSTATE of a failed statement (empty when the connection itself broke and the server
    // gave none), the server as the user knows it and the server's message. Empty when the code has no
    // sentence of its own.
    static QString Postgres(const QString& sqlstate, const QString& serwer, const QString& komunikat);
    // A connection to a server that could not be made: the server, the database, the role, whether the
    // server asked for a password that nothing gave, and libpq's message.
    static QString PolaczeniePostgres(const QString& serwer, const QString& baza, const QString& rola,
                                      bool brakHasla, const QString& komunikat);
};
