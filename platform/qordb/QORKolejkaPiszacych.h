#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

struct sqlite3;

// Two programs on one SQLite file take turns at its write lock. SQLite lets a writer that meets the lock
// taken only sleep and try again, while the holder, an import committing batch after batch, takes the lock
// again at once after each commit: the sleeper would miss every short gap and starve. So a connection that
// waits for the lock says so, with a shared flock() on the database's own lock file, and a connection that
// ends its transaction while someone waits holds back until the waiter has taken the lock.
//
// The lock file lies beside the database, named after it (TPlikiOtwartychBaz::KoncowkaPlikuKolejki), so that
// two databases of one folder never wait for each other, and only its owner may open it: nobody but the
// database's own users can make a writer hold back. A link or another account's file in its place is refused.
// It is never one of SQLite's files, whose descriptors closed by us would drop the process's SQLite locks.
// A waiter also writes a beat into the file at every try; the holder stops holding back for a waiter whose
// beat stands still (a stopped process), until it beats again.
class TQORKolejkaPiszacych
{
public:
    // How long a writer waits for another program's transaction before it gives up: far longer than a batch
    // of an import holds the lock even on a slow, loaded machine, since the holder lets the waiter in at its
    // next commit. The environment's TRELVO_CZAS_OCZEKIWANIA_MS sets another for the program's tests.
    static constexpr int DomyslnyCzasOczekiwaniaMs = 180000;
    static int CzasOczekiwaniaMs();
    // Tests of a database that stays locked wait less; gives the time set before.
    static int UstawCzasOczekiwaniaMs(int ms);
    // The longest a connection that ended its transaction holds back for a waiter to take the lock.
    static constexpr int CzasPrzepuszczaniaMs = 2000;
    // How long a waiter's beat may stand still before the holder stops holding back for it.
    static constexpr int CzasBezruchuMs = 100;

    // The lock file of the database of the path.
    static QString PlikKolejki(const QString& sciezkaBazy);

    // Opens the database's lock file where there is one; raises, in the operator's words, when it is a link
    // or not the database's own. Makes none: a file that is no database of the program stays untouched.
    explicit TQORKolejkaPiszacych(const QString& sciezkaBazy);
    ~TQORKolejkaPiszacych();
    TQORKolejkaPiszacych(const TQORKolejkaPiszacych&) = delete;
    TQORKolejkaPiszacych& operator=(const TQORKolejkaPiszacych&) = delete;

    // Makes the lock file, owner-only, where it is missing: the connection is going to write. Without the
    // right to make it the connection still waits its full time, only unannounced.
    void Utworz();
    // Installs the busy handler on the connection.
    void Zainstaluj(sqlite3* baza);
    // After every call into the engine that may have waited: a waiter that got through (or gave up) is no
    // longer one.
    static void PoWywolaniu();
    // Whether the last wait of the calling thread that failed was ended by its watcher or by Przerwij rather
    // than by its time; asked once, when the engine's failure is raised.
    static bool CzyCzekaniePrzerwane();
    // After the connection ended its transaction: lets a waiting writer take the lock first.
    void Przepusc();
    // From any thread: a wait under way ends at its next step.
    void Przerwij();
    // Once a wait of this connection ran out its time, every later one gives up at once, as run out too.
    void BezCzekaniaPoRezygnacji() { FBezCzekania = FCzasMinal.load(); }
    // Whether the calling thread is inside this connection's wait (a watcher's events must not use it).
    bool CzyCzekaWTymWatku() const;

private:
    static int Zajeta(void* kolejka, int proba);
    bool Czekaj();
    void KoniecCzekania();
    void Otworz(bool utworz);
    void ZapiszPuls();
    std::uint64_t Puls() const;
    bool NiktNieCzeka() const;

    QString FBaza;
    QString FPlik;
    int FFd = -1;
    std::atomic<bool> FCzeka{false};
    std::atomic<bool> FPrzerwij{false};
    // A wait ran out its time; later waits give up at once when FBezCzekania.
    std::atomic<bool> FCzasMinal{false};
    std::atomic<bool> FBezCzekania{false};
    // The wait is announced on the lock file.
    bool FZapowiedziany = false;
    std::chrono::steady_clock::time_point FPoczatek;
    // The beat of a waiter found standing still: it is not held back for again until it beats.
    std::optional<std::uint64_t> FPulsBezruchu;
};
