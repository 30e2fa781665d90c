#include "platform/korvel/PlikiOtwartychBaz.h"

#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlikiOtwartychBaz_detail
{

// The files SQLite keeps beside a database (the write-ahead log, its shared memory and the rollback journal),
// and the writers' lock file of the database layer.
const QString Towarzyszace[] = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                QStringLiteral("-journal"), TPlikiOtwartychBaz::KoncowkaPlikuKolejki()};

struct TRejestr {
    QMutex Blokada;
    // Canonical path of each open database, with the number of its connections.
    QHash<QString, int> Bazy;
};

TRejestr& Rejestr()
{
    static TRejestr rejestr;
    return rejestr;
}

// As many links in a row as the kernel follows before it gives up.
constexpr int NajwiecejDowiazan = 40;

// The path a file has or would have once made, as the kernel reaches it: every link followed, through a chain
// of links to its end, and the folders' links resolved. SQLite names its companion files after the resolved
// database path.
QString NazwaKanoniczna(const QString& sciezka)
{
    QString biezaca = QFileInfo(sciezka).absoluteFilePath();
    for (int i = 0; i < NajwiecejDowiazan; ++i) {
        const QFileInfo info(biezaca);
        if (info.exists())
            return info.canonicalFilePath();
        if (!info.isSymLink())
            break;
        biezaca = info.symLinkTarget();
    }
    const QFileInfo cel(biezaca);
    const QString katalog = QFileInfo(cel.absolutePath()).canonicalFilePath();
    return katalog.isEmpty() ? cel.absoluteFilePath() : katalog + u'/' + cel.fileName();
}

// A file's name as every file system a database may lie on finds it: FAT, exFAT and SMB shares ignore letter
// case and drop blanks and dots at a name's end, so there "trelvo.db-WAL " opens the log itself.
QString NazwaDoPorownania(const QString& nazwa)
{
    qsizetype koniec = nazwa.size();
    while (koniec > 0 && (nazwa.at(koniec - 1) == u' ' || nazwa.at(koniec - 1) == u'.'))
        --koniec;
    return nazwa.left(koniec).toCaseFolded();
}

bool TenSamPlik(const struct stat& dane, const QString& sciezka)
{
    struct stat inny {
    };
    return ::stat(QFile::encodeName(sciezka).constData(), &inny) == 0 && inny.st_dev == dane.st_dev &&
           inny.st_ino == dane.st_ino;
}

// Why the file of the path (whose inode dane describes, when it exists) may not be opened.
QString BladOtwartejBazy(const QString& sciezka, const struct stat* dane)
{
    if (sciezka.trimmed().isEmpty())
        return {};
    TRejestr& r = Rejestr();
    const QMutexLocker blokada(&r.Blokada);
    if (r.Bazy.isEmpty())
        return {};
    const QFileInfo nazwa(NazwaKanoniczna(sciezka));
    const QString plik = NazwaDoPorownania(nazwa.fileName());
    // A folder reached by another name (another case, a bind mount) is the same folder.
    struct stat katalog {
    };
    const bool katalogIstnieje = ::stat(QFile::encodeName(nazwa.path()).constData(), &katalog) == 0;
    for (auto it = r.Bazy.cbegin(); it != r.Bazy.cend(); ++it) {
        const QFileInfo baza(it.key());
        const bool katalogBazy =
            baza.path() == nazwa.path() || (katalogIstnieje && TenSamPlik(katalog, baza.path()));
        for (const QString& koncowka : Towarzyszace) {
            const QString plikBazy = it.key() + koncowka;
            if ((katalogBazy && plik == NazwaDoPorownania(baza.fileName() + koncowka)) ||
                (dane != nullptr && TenSamPlik(*dane, plikBazy)))
                return QStringLiteral("Plik %1 jest plikiem otwartej bazy danych %2 i program nie może go "
                                      "odczytać ani zapisać.\nWskaż inny plik.")
                    .arg(sciezka, it.key());
        }
    }
    return {};
}

// An open that failed, with the system's reason.
struct TNieOtwarty {
    int Blad;
};

[[noreturn]] void PlikNieOtwarty(int blad)
{
    throw TNieOtwarty{blad};
}

struct TDeskryptorSciezki {
    int Fd = -1;
    ~TDeskryptorSciezki()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

int FlagiDostepuUnix(QIODevice::OpenMode tryb)
{
    const bool czytanie = tryb.testFlag(QIODevice::ReadOnly);
    const bool pisanie = tryb.testFlag(QIODevice::WriteOnly) || tryb.testFlag(QIODevice::Append);
    int flagi = czytanie && pisanie ? O_RDWR : pisanie ? O_WRONLY : O_RDONLY;
    if (tryb.testFlag(QIODevice::Append))
        flagi |= O_APPEND;
    // As QFile does: writing alone empties the file, unless it appends or must be new.
    if (tryb.testFlag(QIODevice::Truncate) ||
        (pisanie && !czytanie && !tryb.testFlag(QIODevice::Append) && !tryb.testFlag(QIODevice::NewOnly)))
        flagi |= O_TRUNC;
    return flagi | O_CLOEXEC | O_NOCTTY;
}

mode_t TrybPlikuUnix(QFileDevice::Permissions p)
{
    mode_t m = 0;
    const std::pair<QFileDevice::Permission, mode_t> bity[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [bit, mode] : bity)
        if (p.testFlag(bit))
            m |= mode;
    return m;
}

// Why data its owner alone may read cannot go into the existing file dane describes (WadaPlikuPrywatnego).
QString BladPlikuPrywatnego(const QString& sciezka, const struct stat& dane)
{
    const QString koniec = QStringLiteral("\nWskaż inny plik.");
    switch (TPlikiOtwartychBaz::WadaPlikuPrywatnego(dane)) {
    case TPlikiOtwartychBaz::TWada::Brak:
        return {};
    case TPlikiOtwartychBaz::TWada::DowiazanieSymboliczne:
        return QStringLiteral("Plik %1 jest dowiązaniem symbolicznym. Dane, które może czytać tylko ich "
                              "właściciel, program zapisuje wyłącznie do zwykłego pliku.")
                   .arg(sciezka) +
               koniec;
    case TPlikiOtwartychBaz::TWada::NieZwyklyPlik:
        return QStringLiteral(
                   "Plik %1 nie jest zwykłym plikiem. Dane, które może czytać tylko ich właściciel, "
                   "program zapisuje wyłącznie do zwykłego pliku.")
                   .arg(sciezka) +
               koniec;
    case TPlikiOtwartychBaz::TWada::CudzyPlik:
        return QStringLiteral("Plik %1 należy do innego użytkownika. Dane, które może czytać tylko ich "
                              "właściciel, program zapisuje wyłącznie do własnego pliku użytkownika.")
                   .arg(sciezka) +
               koniec;
    case TPlikiOtwartychBaz::TWada::WieleNazw:
        return QStringLiteral("Plik %1 ma także inną nazwę (dowiązanie twarde), a zapis do niego zmieniłby "
                              "plik pod tamtą nazwą. Dane, które może czytać tylko ich właściciel, program "
                              "zapisuje wyłącznie do pliku, który nie ma innych nazw.")
                   .arg(sciezka) +
               koniec;
    }
    return {};
}

// The descriptor of the path's file, checked as described for Otworz.
int OtworzDeskryptor(const QString& sciezka, QIODevice::OpenMode tryb, QFileDevice::Permissions nowego,
                     bool zawezic)
{
    QByteArray nazwa = QFile::encodeName(sciezka);
    const int dostep = FlagiDostepuUnix(tryb);
    const bool pisanie = (dostep & O_ACCMODE) != O_RDONLY;
    const bool tworzyc = pisanie && !tryb.testFlag(QIODevice::ExistingOnly);
    // Written for its owner alone: the file must stay his from the first byte written to the last.
    const bool prywatny = pisanie && (zawezic || (TrybPlikuUnix(nowego) & 077) == 0);
    if (sciezka.isEmpty())
        PlikNieOtwarty(ENOENT);
    // In the user's folders the file is reached through its folder's descriptor, and a link at its name is
    // not followed: the walk followed one there only where it was allowed.
    bool bezDowiazania = prywatny;
    if (pisanie) {
        QString odmowa;
        const QString przez = TKatalogPracy::SciezkaZapisu(sciezka, &odmowa);
        if (!odmowa.isEmpty())
            throw EMException(QStringLiteral("Nie zapisano pliku %1: %2.").arg(sciezka, odmowa));
        if (przez.isEmpty())
            PlikNieOtwarty(ENOENT);
        if (przez != sciezka) {
            nazwa = QFile::encodeName(przez);
            bezDowiazania = true;
        }
    }
    // A file that appears or goes between the two steps is taken again from the start.
    for (int proba = 0; proba < 16; ++proba) {
        TDeskryptorSciezki miejsce;
        miejsce.Fd = ::open(nazwa.constData(), O_PATH | O_CLOEXEC | (bezDowiazania ? O_NOFOLLOW : 0));
        if (miejsce.Fd >= 0) {
            if (tryb.testFlag(QIODevice::NewOnly))
                PlikNieOtwarty(EEXIST);
            struct stat dane {
            };
            if (::fstat(miejsce.Fd, &dane) != 0)
                PlikNieOtwarty(errno);
            if (const QString blad = BladOtwartejBazy(sciezka, &dane); !blad.isEmpty())
                throw EMException(blad);
            if (S_ISDIR(dane.st_mode))
                PlikNieOtwarty(EISDIR);
            if (prywatny)
                if (const QString blad = BladPlikuPrywatnego(sciezka, dane); !blad.isEmpty())
                    throw EMException(blad);
            const QByteArray przez = "/proc/self/fd/" + QByteArray::number(miejsce.Fd);
            int fd = ::open(przez.constData(), dostep);
            if (fd < 0 && errno == ENOENT) {
                // Without /proc the name is opened again, and kept only when it still leads to the checked file.
                fd = ::open(nazwa.constData(), (dostep & ~O_TRUNC) | (bezDowiazania ? O_NOFOLLOW : 0));
                struct stat otwarty {
                };
                if (fd >= 0 && (::fstat(fd, &otwarty) != 0 || otwarty.st_dev != dane.st_dev ||
                                otwarty.st_ino != dane.st_ino)) {
                    ::close(fd);
                    continue;
                }
                if (fd >= 0 && (dostep & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0) {
                    const int blad = errno;
                    ::close(fd);
                    PlikNieOtwarty(blad);
                }
            }
            if (fd < 0)
                PlikNieOtwarty(errno);
            if (prywatny && (dane.st_mode & 0777 & ~TrybPlikuUnix(nowego)) != 0 &&
                ::fchmod(fd, dane.st_mode & 0777 & TrybPlikuUnix(nowego)) != 0) {
                const int blad = errno;
                ::close(fd);
                PlikNieOtwarty(blad);
            }
            return fd;
        }
        if (errno != ENOENT)
            PlikNieOtwarty(errno);
        // No file yet: only a companion SQLite has not made yet can be a database's, and that shows by name.
        if (const QString blad = BladOtwartejBazy(sciezka, nullptr); !blad.isEmpty())
            throw EMException(blad);
        if (!tworzyc)
            PlikNieOtwarty(ENOENT);
        // Made new, never through a link (O_EXCL follows none): it is nobody's file but ours.
        const int fd = ::open(nazwa.constData(), (dostep & ~O_TRUNC) | O_CREAT | O_EXCL, TrybPlikuUnix(nowego));
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            PlikNieOtwarty(errno);
    }
    PlikNieOtwarty(EAGAIN);
}

} // namespace PlikiOtwartychBaz_detail

using namespace PlikiOtwartychBaz_detail;

QString TPlikiOtwartychBaz::Dodaj(const QString& sciezkaBazy)
{
    const QString nazwa = NazwaKanoniczna(sciezkaBazy);
    TRejestr& r = Rejestr();
    const QMutexLocker blokada(&r.Blokada);
    ++r.Bazy[nazwa];
    return nazwa;
}

void TPlikiOtwartychBaz::Usun(const QString& zarejestrowana)
{
    TRejestr& r = Rejestr();
    const QMutexLocker blokada(&r.Blokada);
    const auto it = r.Bazy.find(zarejestrowana);
    if (it != r.Bazy.end() && --it.value() <= 0)
        r.Bazy.erase(it);
}

QString TPlikiOtwartychBaz::Blad(const QString& sciezka)
{
    // stat() reads the inode without opening the file, so the check itself drops no lock.
    struct stat dane {
    };
    const bool istnieje = ::stat(QFile::encodeName(sciezka).constData(), &dane) == 0;
    return BladOtwartejBazy(sciezka, istnieje ? &dane : nullptr);
}

bool TPlikiOtwartychBaz::Otworz(QFile& plik, const QString& sciezka, QIODevice::OpenMode tryb, QString* blad,
                                QFileDevice::Permissions nowego, bool zawezic)
{
    plik.close();
    int fd = -1;
    try {
        fd = OtworzDeskryptor(sciezka, tryb, nowego, zawezic);
    } catch (const TNieOtwarty& e) {
        if (blad)
            *blad = qt_error_string(e.Blad);
        return false;
    }
    const QIODevice::OpenMode bez = QIODevice::Truncate | QIODevice::NewOnly | QIODevice::ExistingOnly;
    if (!plik.open(fd, tryb & ~bez, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    return true;
}

QFileDevice::Permissions TPlikiOtwartychBaz::Zwykle()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
           QFileDevice::ReadOther | QFileDevice::WriteOther;
}

TPlikiOtwartychBaz::TWada TPlikiOtwartychBaz::WadaPlikuPrywatnego(const struct stat& dane, uid_t takzeWlasny)
{
    if (S_ISLNK(dane.st_mode))
        return TWada::DowiazanieSymboliczne;
    if (!S_ISREG(dane.st_mode))
        return TWada::NieZwyklyPlik;
    if (dane.st_uid != ::geteuid() && (takzeWlasny == uid_t(-1) || dane.st_uid != takzeWlasny))
        return TWada::CudzyPlik;
    if (dane.st_nlink > 1)
        return TWada::WieleNazw;
    return TWada::Brak;
}

QString TPlikiOtwartychBaz::BladPlikuPrywatnego(const QString& sciezka)
{
    struct stat dane {
    };
    if (::lstat(QFile::encodeName(sciezka).constData(), &dane) != 0)
        return {};
    return PlikiOtwartychBaz_detail::BladPlikuPrywatnego(sciezka, dane);
}

void TPlikiOtwartychBaz::Sprawdz(const QString& sciezka)
{
    const QString blad = Blad(sciezka);
    if (!blad.isEmpty())
        throw EMException(blad);
}
