#pragma once

#include <QString>

// The files of the SQLite databases this process holds open, and the one check every input and output file
// of the program passes before it is opened.
//
// SQLite's locks are POSIX locks, which belong to the process: one close() of any descriptor of a file drops
// every lock the process holds on it. Code of ours that opened the database, its write-ahead log or its
// shared-memory file (as an import's input, an export's output, a parameter file) would, on closing it, let
// another program believe it is the last user and delete the log under us. Such a path is refused by name
// and by device and inode (hard links and symbolic links included) before anything opens it.
class TPlikiOtwartychBaz
{
public:
    // Called by the database layer around the life of a connection; a file may be registered more than once.
    // Dodaj gives the name Usun takes, so a file renamed or deleted meanwhile still leaves the list.
    static QString Dodaj(const QString& sciezkaBazy);
    static void Usun(const QString& zarejestrowana);

    // Why the file may not be opened, in the operator's words; empty when it is no file of an open database.
    static QString Blad(const QString& sciezka);
    // Raises EMException with Blad() when there is one.
    static void Sprawdz(const QString& sciezka);
};
