#include "platform/qordb/QORKolejkaPiszacych.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <sqlite3.h>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace QORKolejkaPiszacych_detail
{

// A waiter tries this often: the holder of the lock waits for it after its commit, so a short step keeps
// that pause short.
constexpr auto Krok = std::chrono::milliseconds(2);

// The waiting connection of the calling thread, until the call that waited returns.
thread_local TQORKolejkaPiszacych* Czekajaca = nullptr;

std::atomic<int> CzasOczekiwania{TQORKolejkaPiszacych::DomyslnyCzasOczekiwaniaMs};

} // namespace QORKolejkaPiszacych_detail

using namespace QORKolejkaPiszacych_detail;

TQORKolejkaPiszacych::TQORKolejkaPiszacych(const QString& sciezkaBazy)
{
    // Without the folder (no right to read it) the connection still waits its full time, only unannounced.
    const QString katalog = QFileInfo(QFileInfo(sciezkaBazy).absolutePath()).canonicalFilePath();
    if (!katalog.isEmpty())
        FKatalog = ::open(QFile::encodeName(katalog).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

TQORKolejkaPiszacych::~TQORKolejkaPiszacych()
{
    KoniecCzekania();
    if (FKatalog >= 0)
        ::close(FKatalog);
}

int TQORKolejkaPiszacych::CzasOczekiwaniaMs()
{
    return CzasOczekiwania;
}

int TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(int ms)
{
    return CzasOczekiwania.exchange(ms);
}

void TQORKolejkaPiszacych::Zainstaluj(sqlite3* baza)
{
    sqlite3_busy_handler(baza, &TQORKolejkaPiszacych::Zajeta, this);
}

int TQORKolejkaPiszacych::Zajeta(void* kolejka, int /*proba*/)
{
    return static_cast<TQORKolejkaPiszacych*>(kolejka)->Czekaj() ? 1 : 0;
}

bool TQORKolejkaPiszacych::Czekaj()
{
    const auto teraz = std::chrono::steady_clock::now();
    if (!FCzeka) {
        FCzeka = true;
        FPoczatek = teraz;
        Czekajaca = this;
    }
    // A shared lock: every waiter holds one at once; it fails only for the moment a holder looks.
    if (FKatalog >= 0 && !FZapowiedziany)
        FZapowiedziany = ::flock(FKatalog, LOCK_SH | LOCK_NB) == 0;
    if (teraz - FPoczatek >= std::chrono::milliseconds(CzasOczekiwania.load())) {
        KoniecCzekania();
        return false;
    }
    std::this_thread::sleep_for(Krok);
    return true;
}

void TQORKolejkaPiszacych::KoniecCzekania()
{
    if (FZapowiedziany)
        ::flock(FKatalog, LOCK_UN);
    FZapowiedziany = false;
    FCzeka = false;
    if (Czekajaca == this)
        Czekajaca = nullptr;
}

void TQORKolejkaPiszacych::PoWywolaniu()
{
    if (Czekajaca != nullptr)
        Czekajaca->KoniecCzekania();
}

void TQORKolejkaPiszacych::Przepusc()
{
    if (FKatalog < 0)
        return;
    // The exclusive lock is free only while nobody announces a wait; it is let go at once.
    const auto nikt = [this] {
        if (::flock(FKatalog, LOCK_EX | LOCK_NB) != 0)
            return false;
        ::flock(FKatalog, LOCK_UN);
        return true;
    };
    if (nikt())
        return;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(CzasPrzepuszczaniaMs);
    while (!nikt() && std::chrono::steady_clock::now() < koniec)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
