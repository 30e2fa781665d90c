#include "platform/qordb/QORKolejkaPiszacych.h"

#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/qordb/QORCzekanieNaZapis.h"
#include "platform/qordb/QORExceptionBase.h"

#include <QFile>
#include <sqlite3.h>
#include <thread>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QORKolejkaPiszacych_detail
{

// A waiter tries this often: the holder of the lock waits for it after its commit, so a short step keeps
// that pause short.
constexpr auto Krok = std::chrono::milliseconds(2);

// The waiting connection of the calling thread, until the call that waited returns.
thread_local TQORKolejkaPiszacych* Czekajaca = nullptr;
// The calling thread's last wait was ended by its watcher or by Przerwij.
thread_local bool Przerwana = false;

int PoczatkowyCzasOczekiwania()
{
    bool liczba = false;
    const int ms = qEnvironmentVariableIntValue("TRELVO_CZAS_OCZEKIWANIA_MS", &liczba);
    return liczba && ms > 0 ? ms : TQORKolejkaPiszacych::DomyslnyCzasOczekiwaniaMs;
}

std::atomic<int> CzasOczekiwania{PoczatkowyCzasOczekiwania()};

QString NazwaKonta(uid_t uid)
{
    struct passwd konto {
    };
    struct passwd* wynik = nullptr;
    char bufor[1024];
    if (::getpwuid_r(uid, &konto, bufor, sizeof bufor, &wynik) == 0 && wynik != nullptr)
        return QString::fromLocal8Bit(wynik->pw_name);
    return QString::number(uid);
}

[[noreturn]] void Odmowa(const QString& baza, const QString& plik, const QString& powod)
{
    throw EQORExceptionBase(
        0, nullptr,
        QStringLiteral(
            "Nie otwarto bazy danych %1: %2 jej plik kolejki zapisu %3, przez który programy piszące w "
            "bazie ustępują sobie miejsca. Usuń go (program utworzy go na nowo jako plik tylko swojego "
            "konta) i spróbuj ponownie.")
            .arg(baza, powod, plik));
}

// What takes the lock file's place, as the refusal names it.
QString Powod(TPlikiOtwartychBaz::TWada wada, uid_t wlasciciel)
{
    switch (wada) {
    case TPlikiOtwartychBaz::TWada::DowiazanieSymboliczne:
        return QStringLiteral("dowiązanie symboliczne zajmuje miejsce");
    case TPlikiOtwartychBaz::TWada::NieZwyklyPlik:
        return QStringLiteral("coś, co nie jest zwykłym plikiem, zajmuje miejsce");
    case TPlikiOtwartychBaz::TWada::CudzyPlik:
        return QStringLiteral("konto %1 jest właścicielem").arg(NazwaKonta(wlasciciel));
    case TPlikiOtwartychBaz::TWada::WieleNazw:
        return QStringLiteral("plik o kilku nazwach (dowiązaniach twardych) zajmuje miejsce");
    case TPlikiOtwartychBaz::TWada::Brak:
        break;
    }
    return {};
}

std::uint64_t Teraz()
{
    struct timespec t {
    };
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return std::uint64_t(t.tv_sec) * 1000000000u + std::uint64_t(t.tv_nsec);
}

} // namespace QORKolejkaPiszacych_detail

using namespace QORKolejkaPiszacych_detail;

QString TQORKolejkaPiszacych::PlikKolejki(const QString& sciezkaBazy)
{
    return sciezkaBazy + TPlikiOtwartychBaz::KoncowkaPlikuKolejki();
}

TQORKolejkaPiszacych::TQORKolejkaPiszacych(const QString& sciezkaBazy)
    : FBaza(sciezkaBazy), FPlik(PlikKolejki(sciezkaBazy))
{
    Otworz(false);
}

TQORKolejkaPiszacych::~TQORKolejkaPiszacych()
{
    KoniecCzekania();
    if (FFd >= 0)
        ::close(FFd);
}

void TQORKolejkaPiszacych::Utworz()
{
    if (FFd < 0)
        Otworz(true);
}

void TQORKolejkaPiszacych::Otworz(bool utworz)
{
    const QByteArray nazwa = QFile::encodeName(FPlik);
    // Never through a link, and never blocked by a pipe put in its place.
    constexpr int Flagi = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    bool utworzony = false;
    int fd = -1;
    for (int proba = 0; proba < 16 && fd < 0; ++proba) {
        fd = ::open(nazwa.constData(), Flagi);
        if (fd >= 0 || errno != ENOENT || !utworz)
            break;
        // Made new, owner-only from its first moment.
        fd = ::open(nazwa.constData(), Flagi | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        utworzony = fd >= 0;
        if (fd < 0 && errno != EEXIST)
            break;
    }
    struct stat bazy {
    };
    const bool bazaIstnieje = ::stat(QFile::encodeName(FBaza).constData(), &bazy) == 0;
    struct stat dane {
    };
    // Without the right to open or make it the waits go unannounced; what is in its place is still told.
    if (fd < 0 && ::lstat(nazwa.constData(), &dane) != 0)
        return;
    if (fd >= 0 && ::fstat(fd, &dane) != 0) {
        ::close(fd);
        return;
    }
    // Only the database's own file takes the beats: its owner's, or the running account's, with no other
    // name. Through a second name the beats written at its start would land in whatever file that name is
    // (the database's header, say).
    const TPlikiOtwartychBaz::TWada wada =
        TPlikiOtwartychBaz::WadaPlikuPrywatnego(dane, bazaIstnieje ? bazy.st_uid : uid_t(-1));
    if (wada != TPlikiOtwartychBaz::TWada::Brak) {
        if (fd >= 0)
            ::close(fd);
        Odmowa(FBaza, FPlik, Powod(wada, dane.st_uid));
    }
    if (fd < 0)
        return;
    // A file others could open would let them hold every writer back.
    if ((dane.st_mode & (S_IRWXG | S_IRWXO)) != 0 && dane.st_uid == ::geteuid())
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    // Made by the administrator on a database of another account, it is handed to that account, as SQLite
    // does with the log and shared memory it makes.
    if (utworzony && bazaIstnieje && ::geteuid() == 0 && bazy.st_uid != 0)
        (void)::fchown(fd, bazy.st_uid, bazy.st_gid);
    FFd = fd;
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
        Przerwana = false;
    }
    if (FFd >= 0) {
        ZapiszPuls();
        // A shared lock: every waiter holds one at once; it fails only for the moment a holder looks.
        if (!FZapowiedziany)
            FZapowiedziany = ::flock(FFd, LOCK_SH | LOCK_NB) == 0;
    }
    const int limit = CzasOczekiwania.load();
    const int uplynelo =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(teraz - FPoczatek).count());
    TQORCzekanieNaZapis* obserwator = TQORCzekanieNaZapis::Biezacy();
    const bool przerwana =
        FPrzerwij.exchange(false) || (obserwator != nullptr && !obserwator->Czekam(FBaza, uplynelo, limit));
    if (przerwana || uplynelo >= limit || FBezCzekania) {
        KoniecCzekania();
        Przerwana = przerwana;
        if (!przerwana)
            FCzasMinal = true;
        return false;
    }
    std::this_thread::sleep_for(Krok);
    return true;
}

void TQORKolejkaPiszacych::ZapiszPuls()
{
    const std::uint64_t puls = Teraz();
    (void)::pwrite(FFd, &puls, sizeof puls, 0);
}

std::uint64_t TQORKolejkaPiszacych::Puls() const
{
    std::uint64_t puls = 0;
    return ::pread(FFd, &puls, sizeof puls, 0) == ssize_t(sizeof puls) ? puls : 0;
}

void TQORKolejkaPiszacych::KoniecCzekania()
{
    if (!FCzeka)
        return;
    if (FZapowiedziany)
        ::flock(FFd, LOCK_UN);
    FZapowiedziany = false;
    FCzeka = false;
    FPrzerwij = false;
    if (Czekajaca == this)
        Czekajaca = nullptr;
    if (TQORCzekanieNaZapis* obserwator = TQORCzekanieNaZapis::Biezacy())
        obserwator->Koniec();
}

void TQORKolejkaPiszacych::PoWywolaniu()
{
    if (Czekajaca != nullptr)
        Czekajaca->KoniecCzekania();
}

bool TQORKolejkaPiszacych::CzyCzekaniePrzerwane()
{
    return std::exchange(Przerwana, false);
}

void TQORKolejkaPiszacych::Przerwij()
{
    if (FCzeka)
        FPrzerwij = true;
}

bool TQORKolejkaPiszacych::CzyCzekaWTymWatku() const
{
    return Czekajaca == this;
}

bool TQORKolejkaPiszacych::NiktNieCzeka() const
{
    // The exclusive lock is free only while nobody announces a wait; it is let go at once.
    if (::flock(FFd, LOCK_EX | LOCK_NB) != 0)
        return false;
    ::flock(FFd, LOCK_UN);
    return true;
}

void TQORKolejkaPiszacych::Przepusc()
{
    if (FFd < 0 || NiktNieCzeka())
        return;
    // A waiter that stood still at an earlier commit and has not beaten since is not waited for again.
    std::uint64_t puls = Puls();
    if (FPulsBezruchu && *FPulsBezruchu == puls)
        return;
    const auto poczatek = std::chrono::steady_clock::now();
    auto ruch = poczatek;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (NiktNieCzeka())
            return;
        const auto teraz = std::chrono::steady_clock::now();
        if (const std::uint64_t nowy = Puls(); nowy != puls) {
            puls = nowy;
            ruch = teraz;
        } else if (teraz - ruch >= std::chrono::milliseconds(CzasBezruchuMs)) {
            FPulsBezruchu = puls;
            return;
        }
        if (teraz - poczatek >= std::chrono::milliseconds(CzasPrzepuszczaniaMs))
            return;
    }
}
