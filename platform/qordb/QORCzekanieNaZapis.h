#pragma once

#include <QString>

// Who watches a writer that waits for another program's write lock on an SQLite file. The waiting thread
// calls it at every step of the wait (every few milliseconds), so that a window can say what the program
// waits for, keep painting and end the wait at once when the operator asks. A thread sets its own watcher
// (a run's worker); the main thread falls back on the one the windows register.
class TQORCzekanieNaZapis
{
public:
    virtual ~TQORCzekanieNaZapis();

    // One step of the wait for the database's file: the time waited so far and the most the writer waits.
    // False ends the wait at once; the statement then fails as on a database that stayed locked, marked as
    // stopped (EQORBazaZajeta::Przerwane). It must neither raise nor use the waiting connection.
    virtual bool Czekam(const QString& baza, int uplynaloMs, int limitMs) = 0;
    // The wait is over, whichever way it ended.
    virtual void Koniec() {}

    // The calling thread's watcher; gives the one set before (none to take it off).
    static TQORCzekanieNaZapis* Ustaw(TQORCzekanieNaZapis* obserwator);
    // The main thread's watcher where it set none of its own; gives the one set before.
    static TQORCzekanieNaZapis* UstawDlaGlownegoWatku(TQORCzekanieNaZapis* obserwator);
    // The watcher of the calling thread's waits, if any.
    static TQORCzekanieNaZapis* Biezacy();
};
