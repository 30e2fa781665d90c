#include "platform/korvel/PlikTymczasowy.h"

#include "platform/korvel/MException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

// The private folder when it exists already, else empty.
QString Istniejacy()
{
    if (Wlasny(Glowny()))
        return Glowny();
    QMutexLocker blokada(&Blokada());
    const QString z = Zastepcze().value(QDir::tempPath());
    return !z.isEmpty() && Wlasny(z) ? z : QString();
}

// The files left for the program's end. Made after the statics it uses on its way out, so it goes before
// them.
struct TOdlozone {
    TOdlozone()
    {
        Blokada();
        Zastepcze();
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
    const QString glowny = d::Glowny();
    mkdir(QFile::encodeName(glowny).constData(), 0700);
    if (d::Wlasny(glowny))
        return glowny + u'/';
    QMutexLocker blokada(&d::Blokada());
    QString& zastepczy = d::Zastepcze()[QDir::tempPath()];
    if (zastepczy.isEmpty() || !d::Wlasny(zastepczy)) {
        QByteArray wzor = QFile::encodeName(glowny + QStringLiteral("-XXXXXX"));
        if (mkdtemp(wzor.data()) == nullptr)
            d::BrakKatalogu();
        zastepczy = QFile::decodeName(wzor);
    }
    return zastepczy + u'/';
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
    const QFileInfo info(plik);
    if (!katalog.isEmpty() && QFileInfo(info.path()).path() == QDir::cleanPath(katalog))
        QDir().rmdir(info.path());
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
    const QString katalog = PlikTymczasowy_detail::Istniejacy();
    if (katalog.isEmpty())
        return;
    const QDir glowny(katalog);
    for (const QString& podkatalog : glowny.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        QDir d(glowny.filePath(podkatalog));
        for (const QString& plik : d.entryList({wzorzec}, QDir::Files | QDir::System | QDir::Hidden))
            d.remove(plik);
        glowny.rmdir(podkatalog);
    }
}
