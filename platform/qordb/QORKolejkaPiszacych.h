#pragma once

#include <QString>
#include <chrono>

struct sqlite3;

// Two programs on one SQLite file take turns at its write lock. SQLite lets a writer that meets the lock
// taken only sleep and try again, while the holder, an import committing batch after batch, takes the lock
// again at once after each commit: the sleeper would miss every short gap and starve. So a connection that
// waits for the lock says so, with a shared flock() on the database's folder (the folder, never one of the
// database's files: closing any descriptor of those would drop the process's SQLite locks), and a
// connection that ends its transaction while someone waits holds back until the waiter has taken the lock.
// A waiter keeps trying for as long as another program's batch may take, not a fixed few seconds.
class TQORKolejkaPiszacych
{
public:
    // How long a writer waits for another program's transaction before it gives up: far longer than a batch
    // of an import holds the lock even on a slow, loaded machine, since the holder lets the waiter in at its
    // next commit.
    static constexpr int DomyslnyCzasOczekiwaniaMs = 180000;
    static int CzasOczekiwaniaMs();
    // Tests of a database that stays locked wait less; gives the time set before.
    static int UstawCzasOczekiwaniaMs(int ms);
    // How long a connection that ended its transaction holds back for a waiter to take the lock.
    static constexpr int CzasPrzepuszczaniaMs = 2000;

    explicit TQORKolejkaPiszacych(const QString& sciezkaBazy);
    ~TQORKolejkaPiszacych();
    TQORKolejkaPiszacych(const TQORKolejkaPiszacych&) = delete;
    TQORKolejkaPiszacych& operator=(const TQORKolejkaPiszacych&) = delete;

    // Installs the busy handler on the connection.
    void Zainstaluj(sqlite3* baza);
    // After every call into the engine that may have waited: a waiter that got through (or gave up) is no
    // longer one.
    static void PoWywolaniu();
    // After the connection ended its transaction: lets a waiting writer take the lock first.
    void Przepusc();

private:
    static int Zajeta(void* kolejka, int proba);
    bool Czekaj();
    void KoniecCzekania();

    int FKatalog = -1;
    bool FCzeka = false;
    // The wait is announced on the folder.
    bool FZapowiedziany = false;
    std::chrono::steady_clock::time_point FPoczatek;
};
