#include "tests/support/ZamkiSQLite.h"

#include <QFile>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// SQLite's lock bytes on Unix: the shared range past the pending byte at 1 GiB, and the byte after the
// shared memory's eight lock slots.
constexpr off_t PoczatekWspolnych = 0x40000000 + 2;
constexpr off_t DlugoscWspolnych = 510;
constexpr off_t BajtObecnosci = 120 + 8;

// Whether the process holds a read lock that a write lock of the range would meet. Only calls a child of a
// threaded process may make.
bool CzytaniePrzytrzymane(const char* plik, off_t start, off_t dlugosc, pid_t wlasciciel)
{
    const int fd = ::open(plik, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock zamek {
    };
    zamek.l_type = F_WRLCK;
    zamek.l_whence = SEEK_SET;
    zamek.l_start = start;
    zamek.l_len = dlugosc;
    const bool jest =
        ::fcntl(fd, F_GETLK, &zamek) == 0 && zamek.l_type == F_RDLCK && zamek.l_pid == wlasciciel;
    ::close(fd);
    return jest;
}

} // namespace

TZamkiSQLite ZamkiSQLite(const QString& baza, pid_t wlasciciel)
{
    const QByteArray plikBazy = QFile::encodeName(baza);
    const QByteArray plikPamieci = QFile::encodeName(baza + QStringLiteral("-shm"));
    if (wlasciciel == 0)
        wlasciciel = ::getpid();
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        const int wynik =
            (CzytaniePrzytrzymane(plikBazy.constData(), PoczatekWspolnych, DlugoscWspolnych, wlasciciel)
                 ? 1
                 : 0) |
            (CzytaniePrzytrzymane(plikPamieci.constData(), BajtObecnosci, 1, wlasciciel) ? 2 : 0);
        ::_exit(wynik);
    }
    int stan = 0;
    if (dziecko < 0 || ::waitpid(dziecko, &stan, 0) != dziecko || !WIFEXITED(stan))
        return {};
    TZamkiSQLite zamki;
    zamki.Baza = (WEXITSTATUS(stan) & 1) != 0;
    zamki.PamiecWspolna = (WEXITSTATUS(stan) & 2) != 0;
    return zamki;
}
