#include "platform/korvel/PlikTymczasowy.h"

#include "platform/korvel/MException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <functional>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlikTymczasowy_detail
{

QMutex& Blokada()
{
    static QMutex m;
    return m;
}

// The fresh folders made where another user held the private folder's name, by the temporary folder they
// lie in, so one run makes only one.
QHash<QString, QString>& Zastepcze()
{
    static QHash<QString, QString> z;
    return z;
}

// A folder of this user's own, not a link, with no rights for anyone else (set so if it had them).
bool Wlasny(const QString& katalog)
{
    struct stat s {};
    const QByteArray nazwa = QFile::encodeName(katalog);
    if (lstat(nazwa.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != getuid())
        return false;
    return (s.st_mode & 0777) == 0700 || chmod(nazwa.constData(), 0700) == 0;
}

QString Glowny()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("trelvo-") + QString::number(getuid()));
}

[[noreturn]] void BrakKatalogu()
{
    throw EMException(QStringLiteral("Nie można utworzyć prywatnego folderu tymczasowego w %1.")
                          .arg(QDir::toNativeSeparators(QDir::tempPath())));
}

// The private folder, made when missing, without its separator. Raises when none can be made.
QString Prywatny()
{
    const QString glowny = Glowny();
    mkdir(QFile::encodeName(glowny).constData(), 0700);
    if (Wlasny(glowny))
        return glowny;
    QMutexLocker blokada(&Blokada());
    QString& zastepczy = Zastepcze()[QDir::tempPath()];
    if (zastepczy.isEmpty() || !Wlasny(zastepczy)) {
        QByteArray wzor = QFile::encodeName(glowny + QStringLiteral("-XXXXXX"));
        if (mkdtemp(wzor.data()) == nullptr)
            BrakKatalogu();
        zastepczy = QFile::decodeName(wzor);
    }
    return zastepczy;
}

// Every private folder of this user that exists: the one of its own name, and the fresh ones runs made beside
// it while another account held that name, so a later start finds what a run left there too.
QStringList Prywatne()
{
    QStringList wynik;
    const QString glowny = Glowny();
    if (Wlasny(glowny))
        wynik << glowny;
    const QDir tymczasowy(QDir::tempPath());
    const QString przedrostek = QFileInfo(glowny).fileName() + u'-';
    for (const QString& nazwa : tymczasowy.entryList(
             {przedrostek + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden)) {
        const QString katalog = tymczasowy.filePath(nazwa);
        if (nazwa.size() == przedrostek.size() + 6 && Wlasny(katalog))
            wynik << katalog;
    }
    return wynik;
}

// The private folder when it exists already, else empty.
QString Istniejacy()
{
    if (Wlasny(Glowny()))
        return Glowny();
    QMutexLocker blokada(&Blokada());
    const QString z = Zastepcze().value(QDir::tempPath());
    return !z.isEmpty() && Wlasny(z) ? z : QString();
}

// Every run keeps its files in a folder of its own inside the private folder, and holds the lock of the lock
// file in it for as long as it runs (flock: the kernel lets it go when the process ends, however it ends, and
// no close() of another descriptor drops it). A folder whose lock can be taken is an ended run's, whose files
// nobody will read any more; one whose lock is held belongs to a run still going (a second window of the same
// user, an unattended run beside it), whose attachments a mail program may be about to read, and is never
// touched. A folder without a lock file is either one being made this moment or one left before runs had
// folders of their own: it is taken for left over only once it is older than a day.
const QString NazwaZamka = QStringLiteral(".zamek");
constexpr std::time_t WiekBezZamka = 24 * 60 * 60;

struct TPrzebieg {
    QString Prywatny;
    QString Katalog;
    int Zamek = -1;

    ~TPrzebieg() { Zamknij(); }
    // At the run's end its folder goes when nothing but the lock is left in it; what was kept for a mail
    // program stays for the next start to clear.
    void Zamknij()
    {
        if (Zamek < 0)
            return;
        const QDir katalog(Katalog);
        if (katalog.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) ==
            QStringList{NazwaZamka}) {
            QFile::remove(katalog.filePath(NazwaZamka));
            katalog.rmdir(Katalog);
        }
        close(Zamek);
        Zamek = -1;
    }
};

TPrzebieg& Przebieg()
{
    static TPrzebieg p;
    return p;
}

// A new folder of this run in the private folder, its lock held.
void NowyPrzebieg(TPrzebieg& p, const QString& prywatny)
{
    QByteArray wzor = QFile::encodeName(prywatny + QStringLiteral("/przebieg-XXXXXX"));
    if (mkdtemp(wzor.data()) == nullptr)
        BrakKatalogu();
    const QString katalog = QFile::decodeName(wzor);
    // The lock is taken under a name no start looks for, and only then given its own: a lock file that can be
    // seen is always held by its run.
    const QByteArray nowy = QFile::encodeName(katalog + QStringLiteral("/.zamek-nowy"));
    const int zamek = open(nowy.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (zamek < 0 || flock(zamek, LOCK_EX | LOCK_NB) != 0 ||
        rename(nowy.constData(), QFile::encodeName(katalog + u'/' + NazwaZamka).constData()) != 0) {
        if (zamek >= 0)
            close(zamek);
        QDir(katalog).removeRecursively();
        BrakKatalogu();
    }
    p.Zamknij();
    p.Prywatny = prywatny;
    p.Katalog = katalog;
    p.Zamek = zamek;
}

// What a folder of the private folder is to a start.
enum class TStan { Biezacy, Trwajacy, Zakonczony, Mlody };

// The state of the folder; for an ended run's folder its lock, held by the caller from then on (zamek).
TStan StanKatalogu(const QString& katalog, int& zamek)
{
    zamek = -1;
    {
        QMutexLocker blokada(&Blokada());
        if (Przebieg().Zamek >= 0 && Przebieg().Katalog == katalog)
            return TStan::Biezacy;
    }
    const int plik = open(QFile::encodeName(katalog + u'/' + NazwaZamka).constData(),
                          O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (plik >= 0) {
        if (flock(plik, LOCK_EX | LOCK_NB) == 0) {
            zamek = plik;
            return TStan::Zakonczony;
        }
        close(plik);
        return TStan::Trwajacy;
    }
    struct stat s {
    };
    if (errno != ENOENT || lstat(QFile::encodeName(katalog).constData(), &s) != 0)
        return TStan::Trwajacy;
    return std::time(nullptr) - s.st_mtime >= WiekBezZamka ? TStan::Zakonczony : TStan::Mlody;
}

// Each folder of the private folder that no other run still uses, with the lock of an ended run held
// meanwhile; `czynnosc` is told whether it is this run's own.
void DlaOpuszczonych(const std::function<void(const QString& katalog, bool biezacy)>& czynnosc)
{
    for (const QString& prywatny : Prywatne()) {
        const QDir glowny(prywatny);
        for (const QString& nazwa :
             glowny.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden)) {
            const QString katalog = glowny.filePath(nazwa);
            int zamek = -1;
            const TStan stan = StanKatalogu(katalog, zamek);
            if (stan == TStan::Biezacy || stan == TStan::Zakonczony)
                czynnosc(katalog, stan == TStan::Biezacy);
            if (zamek >= 0)
                close(zamek);
        }
    }
}

// The files left for the program's end. Made after the statics it uses on its way out, so it goes before
// them: the run's folder is left only once they are gone.
struct TOdlozone {
    TOdlozone()
    {
        Blokada();
        Zastepcze();
        Przebieg();
    }
    ~TOdlozone() { UsunWszystkie(); }
    void UsunWszystkie()
    {
        QStringList pliki;
        {
            QMutexLocker blokada(&Zamek);
            pliki.swap(Pliki);
        }
        for (const QString& plik : pliki)
            TPlikTymczasowy::Usun(plik);
    }
    QMutex Zamek;
    QStringList Pliki;
};

TOdlozone& Odlozone()
{
    static TOdlozone o;
    return o;
}

} // namespace PlikTymczasowy_detail

QString TPlikTymczasowy::Katalog()
{
    namespace d = PlikTymczasowy_detail;
    const QString prywatny = d::Prywatny();
    QMutexLocker blokada(&d::Blokada());
    d::TPrzebieg& p = d::Przebieg();
    // A folder removed under the run (a cleaner of the temporary folder) is made again.
    if (p.Zamek < 0 || p.Prywatny != prywatny || !d::Wlasny(p.Katalog))
        d::NowyPrzebieg(p, prywatny);
    return p.Katalog + u'/';
}

QString TPlikTymczasowy::Utworz(const QString& nazwa)
{
    QString czysta = nazwa;
    czysta.replace(u'/', u'_').replace(QChar(0), u'_');
    if (czysta.isEmpty() || czysta == u"." || czysta == u"..")
        czysta = QStringLiteral("plik");
    QByteArray wzor = QFile::encodeName(Katalog() + QStringLiteral("XXXXXX"));
    if (mkdtemp(wzor.data()) == nullptr)
        PlikTymczasowy_detail::BrakKatalogu();
    const QString sciezka = QFile::decodeName(wzor) + u'/' + czysta;
    const int plik = open(QFile::encodeName(sciezka).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (plik < 0) {
        const int blad = errno;
        rmdir(wzor.constData());
        throw EMException(QStringLiteral("Nie można utworzyć pliku tymczasowego \"%1\": %2.")
                              .arg(QDir::toNativeSeparators(sciezka), QString::fromLocal8Bit(std::strerror(blad))));
    }
    close(plik);
    return sciezka;
}

void TPlikTymczasowy::Usun(const QString& plik)
{
    QFile::remove(plik);
    const QString katalog = PlikTymczasowy_detail::Istniejacy();
    const QString folder = QFileInfo(plik).path();
    // Its own subfolder goes when empty; a run's folder keeps its lock file, so rmdir leaves it.
    if (!katalog.isEmpty() && folder.startsWith(QDir::cleanPath(katalog) + u'/'))
        QDir().rmdir(folder);
}

void TPlikTymczasowy::UsunPrzyZakonczeniu(const QString& plik)
{
    PlikTymczasowy_detail::TOdlozone& o = PlikTymczasowy_detail::Odlozone();
    QMutexLocker blokada(&o.Zamek);
    if (!o.Pliki.contains(plik))
        o.Pliki << plik;
}

void TPlikTymczasowy::UsunOdlozone()
{
    PlikTymczasowy_detail::Odlozone().UsunWszystkie();
}

void TPlikTymczasowy::UsunStare(const QString& wzorzec)
{
    PlikTymczasowy_detail::DlaOpuszczonych([&wzorzec](const QString& katalog, bool) {
        // A run's files lie in subfolders of its folder; before runs had folders, they lay in the folder
        // itself.
        QDir przebieg(katalog);
        for (const QString& plik : przebieg.entryList({wzorzec}, QDir::Files | QDir::System | QDir::Hidden))
            przebieg.remove(plik);
        for (const QString& podkatalog :
             przebieg.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            QDir d(przebieg.filePath(podkatalog));
            for (const QString& plik : d.entryList({wzorzec}, QDir::Files | QDir::System | QDir::Hidden))
                d.remove(plik);
            przebieg.rmdir(podkatalog);
        }
    });
}

void TPlikTymczasowy::UsunPozostawione()
{
    PlikTymczasowy_detail::DlaOpuszczonych([](const QString& katalog, bool biezacy) {
        if (!biezacy)
            QDir(katalog).removeRecursively();
    });
}
