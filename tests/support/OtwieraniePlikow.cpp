/*
 * Defines the process's own open, open64, openat and openat64, so that calls bound to these names
 * pass through Obserwuj, which looks at the path before and after the C library's function does
 * the work. One state guarded by a mutex and shared by the whole process holds the watched folder,
 * the files noted so far and a single waiting step. A TOtwieraniePlikow object holds nothing
 * itself: its constructor sets the folder and empties the list, its destructor clears the folder
 * and the step. With neither set, calls go through unrecorded.
 */
#include "tests/support/OtwieraniePlikow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cstdarg>
#include <utility>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace OtwieraniePlikow_detail
{

struct TStan {
    QMutex Blokada;
    QByteArray Katalog; // with a trailing '/'; empty: nothing is watched
    std::vector<std::pair<QString, int>> Utworzone;
    // Compared byte for byte with the path the caller passes, so a relative and an absolute
    // spelling of one file do not match.
    QByteArray SciezkaKroku;
    std::function<void()> Krok;
};

TStan& Stan()
{
    // Built at first use, so a file opened during static initialisation, before main, already
    // finds the state ready.
    static TStan stan;
    return stan;
}

bool Tworzy(int flagi)
{
    // O_TMPFILE includes the bits of O_DIRECTORY, so the whole mask is compared; a test for any
    // common bit would take the opening of a directory for the making of a file.
    return (flagi & O_CREAT) != 0 || (flagi & O_TMPFILE) == O_TMPFILE;
}

// The absolute path of the call's file: a relative one is taken from the folder of dirfd.
QByteArray Sciezka(int dirfd, const char* sciezka)
{
    if (sciezka == nullptr)
        return {};
    if (sciezka[0] == '/')
        return sciezka;
    if (dirfd == AT_FDCWD)
        return QFile::encodeName(QDir::currentPath()) + '/' + sciezka;
    char cel[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(dirfd);
    // readlink writes no terminating zero, so the length comes from its result. When the link
    // cannot be read the path stays relative and cannot match the watched folder, which starts
    // with '/'.
    const ssize_t n = ::readlink(link.constData(), cel, sizeof cel - 1);
    return n > 0 ? QByteArray(cel, n) + '/' + sciezka : QByteArray(sciezka);
}

// Runs the real call; when it made a file under the watched folder, notes that file's mode as it was made.
template <class TWywolanie> int Obserwuj(int dirfd, const char* sciezka, int flagi, TWywolanie wywolanie)
{
    TStan& s = Stan();
    QByteArray pelna;
    // Stays true unless the call may make a file under the watched folder, so that other calls are
    // not noted.
    bool byl = true;
    std::function<void()> krok;
    {
        // The step is taken out under the lock but runs after its release: files it opens itself
        // come back through here and would block on the mutex. It is emptied first, so those calls
        // do not run it again.
        const QMutexLocker blokada(&s.Blokada);
        if (s.Krok && sciezka != nullptr && s.SciezkaKroku == sciezka)
            krok = std::exchange(s.Krok, {});
    }
    if (krok)
        krok();
    if (Tworzy(flagi)) {
        const QMutexLocker blokada(&s.Blokada);
        if (!s.Katalog.isEmpty()) {
            pelna = Sciezka(dirfd, sciezka);
            struct stat przed {
            };
            // The folder's trailing '/' keeps its neighbours out: with /tmp/a/ watched, /tmp/ab/x
            // does not match. lstat does not follow links, so a link standing at the path counts
            // as already there.
            byl = !pelna.startsWith(s.Katalog) || ::lstat(pelna.constData(), &przed) == 0;
        }
    }
    const int fd = wywolanie();
    if (fd >= 0 && !byl) {
        struct stat dane {
        };
        // Asks the descriptor and not the path, so the mode is that of the file opened even if its
        // name leads elsewhere by now.
        if (::fstat(fd, &dane) == 0) {
            const QMutexLocker blokada(&s.Blokada);
            s.Utworzone.emplace_back(QFile::decodeName(pelna), int(dane.st_mode & 0777));
        }
    }
    return fd;
}

template <class TFunkcja> TFunkcja Prawdziwa(const char* nazwa)
{
    // RTLD_NEXT searches the libraries after this one, so it finds the C library's function and
    // not the one defined below, which would call itself without end.
    return reinterpret_cast<TFunkcja>(::dlsym(RTLD_NEXT, nazwa));
}

mode_t Tryb(int flagi, va_list* argumenty)
{
    // Callers pass a mode only with the creating flags; without them there is no argument to read.
    return Tworzy(flagi) ? mode_t(va_arg(*argumenty, int)) : 0;
}

using TOpen = int (*)(const char*, int, ...);
using TOpenat = int (*)(int, const char*, int, ...);

int Open(TOpen prawdziwa, const char* sciezka, int flagi, va_list* argumenty)
{
    const mode_t tryb = Tryb(flagi, argumenty);
    return Obserwuj(AT_FDCWD, sciezka, flagi, [&] { return prawdziwa(sciezka, flagi, tryb); });
}

int Openat(TOpenat prawdziwa, int dirfd, const char* sciezka, int flagi, va_list* argumenty)
{
    const mode_t tryb = Tryb(flagi, argumenty);
    return Obserwuj(dirfd, sciezka, flagi, [&] { return prawdziwa(dirfd, sciezka, flagi, tryb); });
}

} // namespace OtwieraniePlikow_detail

// The process's own entry points of the C library's calls that make files, under their C names; each passes the
// call on to the library's.
extern "C" {
// The functions have names of their own, so they do not clash with the declarations in fcntl.h;
// the asm label gives each the linker symbol it stands in for.
int OtwieraniePlikowOpen(const char* sciezka, int flagi, ...) __asm__("open");
int OtwieraniePlikowOpen64(const char* sciezka, int flagi, ...) __asm__("open64");
int OtwieraniePlikowOpenat(int dirfd, const char* sciezka, int flagi, ...) __asm__("openat");
int OtwieraniePlikowOpenat64(int dirfd, const char* sciezka, int flagi, ...) __asm__("openat64");

int OtwieraniePlikowOpen(const char* sciezka, int flagi, ...)
{
    static const auto prawdziwa = OtwieraniePlikow_detail::Prawdziwa<OtwieraniePlikow_detail::TOpen>("open");
    va_list a;
    va_start(a, flagi);
    const int fd = OtwieraniePlikow_detail::Open(prawdziwa, sciezka, flagi, &a);
    va_end(a);
    return fd;
}

int OtwieraniePlikowOpen64(const char* sciezka, int flagi, ...)
{
    static const auto prawdziwa = OtwieraniePlikow_detail::Prawdziwa<OtwieraniePlikow_detail::TOpen>("open64");
    va_list a;
    va_start(a, flagi);
    const int fd = OtwieraniePlikow_detail::Open(prawdziwa, sciezka, flagi, &a);
    va_end(a);
    return fd;
}

int OtwieraniePlikowOpenat(int dirfd, const char* sciezka, int flagi, ...)
{
    static const auto prawdziwa = OtwieraniePlikow_detail::Prawdziwa<OtwieraniePlikow_detail::TOpenat>("openat");
    va_list a;
    va_start(a, flagi);
    const int fd = OtwieraniePlikow_detail::Openat(prawdziwa, dirfd, sciezka, flagi, &a);
    va_end(a);
    return fd;
}

int OtwieraniePlikowOpenat64(int dirfd, const char* sciezka, int flagi, ...)
{
    static const auto prawdziwa =
        OtwieraniePlikow_detail::Prawdziwa<OtwieraniePlikow_detail::TOpenat>("openat64");
    va_list a;
    va_start(a, flagi);
    const int fd = OtwieraniePlikow_detail::Openat(prawdziwa, dirfd, sciezka, flagi, &a);
    va_end(a);
    return fd;
}
}

// The state is shared, so a second object alive at the same time takes over the watch and empties
// the list of the first.
TOtwieraniePlikow::TOtwieraniePlikow(const QString& katalog)
{
    OtwieraniePlikow_detail::TStan& s = OtwieraniePlikow_detail::Stan();
    const QMutexLocker blokada(&s.Blokada);
    s.Katalog = QFile::encodeName(QFileInfo(katalog).canonicalFilePath()) + '/';
    s.Utworzone.clear();
}

TOtwieraniePlikow::~TOtwieraniePlikow()
{
    OtwieraniePlikow_detail::TStan& s = OtwieraniePlikow_detail::Stan();
    const QMutexLocker blokada(&s.Blokada);
    s.Katalog.clear();
    // A step whose path was not opened is dropped here, or it would run in a later test.
    s.Krok = {};
}

// Returns a copy made under the lock, so the caller can walk it while other threads open files.
std::vector<std::pair<QString, int>> TOtwieraniePlikow::Utworzone() const
{
    OtwieraniePlikow_detail::TStan& s = OtwieraniePlikow_detail::Stan();
    const QMutexLocker blokada(&s.Blokada);
    return s.Utworzone;
}

// The list is in the order of making, so of two files with the same name in different subfolders
// the earlier one answers.
int TOtwieraniePlikow::TrybPliku(const QString& nazwa) const
{
    for (const auto& [sciezka, tryb] : Utworzone())
        if (QFileInfo(sciezka).fileName() == nazwa)
            return tryb;
    return -1;
}

// Keeps one step at a time: a new one replaces a step still waiting.
void TOtwieraniePlikow::PrzedOtwarciem(const QString& sciezka, std::function<void()> krok)
{
    OtwieraniePlikow_detail::TStan& s = OtwieraniePlikow_detail::Stan();
    const QMutexLocker blokada(&s.Blokada);
    s.SciezkaKroku = QFile::encodeName(sciezka);
    s.Krok = std::move(krok);
}
