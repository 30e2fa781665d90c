#pragma once

#include <QString>

#include <sys/types.h>

// The SQLite locks a process holds on a database in WAL mode, as another process sees them in the kernel's
// lock table: the shared lock on the database file, which keeps a closing program from checkpointing and
// deleting the log, and the read lock on the shared-memory file's "dead man" byte, which keeps it from
// resetting the shared memory. A process never sees its own locks, so a child asks with fcntl(F_GETLK).
struct TZamkiSQLite {
    bool Baza = false;
    bool PamiecWspolna = false;
    bool Oba() const { return Baza && PamiecWspolna; }
};

// The locks of the process wlasciciel (this one when 0) on the database file baza and its "-shm" file.
TZamkiSQLite ZamkiSQLite(const QString& baza, pid_t wlasciciel = 0);
