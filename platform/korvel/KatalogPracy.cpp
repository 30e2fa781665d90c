#include "platform/korvel/KatalogPracy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString TKatalogPracy::Wybierz(const QString& katalogProgramu)
{
    const QString programu =
        katalogProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : katalogProgramu;
    if (programu.isEmpty())
        return Danych();
    const QFileInfo info(programu);
    // Whether the folder happens to be writable decides nothing for an installed program: run by root it
    // would otherwise fill the installation with every user's logs.
    if (QFileInfo::exists(QDir(programu).filePath(QLatin1String(ZnacznikInstalacji))))
        return Danych();
    if (info.isDir() && info.isWritable())
        return programu;
    return Danych();
}

QString TKatalogPracy::Danych()
{
    QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dane.isEmpty())
        dane = QDir::homePath();
    // A folder that cannot be made is told by the first file that fails in it, with the reason.
    // A path refused (a link, another account's folder) is left as it is: its files refuse it with the
    // reason.
    if (!UtworzKatalog(dane))
        return dane;
    struct stat s {
    };
    const QByteArray nazwa = QFile::encodeName(dane);
    if (::lstat(nazwa.constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::geteuid() &&
        (s.st_mode & 0077) != 0)
        ::chmod(nazwa.constData(), s.st_mode & 0700);
    return dane;
}

QString TKatalogPracy::PowodOdmowySciezki(const QString& sciezka)
{
    const QString cala = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    const auto pod = [&cala](const QString& katalog) {
        return !katalog.isEmpty() && katalog != u"/"_s && cala.startsWith(katalog + u'/');
    };
    QString poczatek;
    for (const auto miejsce : {QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation}) {
        const QString katalog = QDir::cleanPath(QStandardPaths::writableLocation(miejsce));
        if (pod(katalog))
            poczatek = katalog;
    }
    if (poczatek.isEmpty())
        return {};
    // The walk starts at the home folder when the folder lies in it: ~/.local may be the link.
    if (const QString dom = QDir::cleanPath(QDir::homePath()); pod(dom) && poczatek.startsWith(dom + u'/'))
        poczatek = dom;
    QString czesc = poczatek;
    for (const QString& nazwa : cala.mid(poczatek.size() + 1).split(u'/', Qt::SkipEmptyParts)) {
        czesc += u'/' + nazwa;
        struct stat s {
        };
        if (::lstat(QFile::encodeName(czesc).constData(), &s) != 0)
            return {};
        if (S_ISLNK(s.st_mode))
            return u"%1 jest dowiązaniem symbolicznym, a program nie zapisuje niczego przez dowiązania w "
                   u"folderze domowym"_s.arg(QDir::toNativeSeparators(czesc));
        if (s.st_uid != ::geteuid())
            return u"%1 należy do innego konta, a program zapisuje w folderze domowym tylko do folderów i "
                   u"plików konta, na którym działa"_s.arg(QDir::toNativeSeparators(czesc));
    }
    return {};
}

bool TKatalogPracy::UtworzKatalog(const QString& katalog)
{
    const QString sciezka = QDir::cleanPath(QFileInfo(katalog).absoluteFilePath());
    if (!PowodOdmowySciezki(sciezka).isEmpty())
        return false;
    if (QFileInfo(sciezka).isDir())
        return true;
    const QString nadrzedny = QFileInfo(sciezka).path();
    if (nadrzedny == sciezka || !UtworzKatalog(nadrzedny))
        return false;
    return ::mkdir(QFile::encodeName(sciezka).constData(), 0700) == 0 || QFileInfo(sciezka).isDir();
}

QString TKatalogPracy::PowodBrakuZapisu(const QString& sciezkaPliku)
{
    if (QString odmowa = PowodOdmowySciezki(sciezkaPliku); !odmowa.isEmpty())
        return odmowa;
    const QFileInfo plik(sciezkaPliku);
    // The nearest part of the path that exists is the one in the way: the file itself, or the folder that
    // would have to take it or the folder made for it.
    QString cel = plik.absoluteFilePath();
    while (!QFileInfo::exists(cel) && QFileInfo(cel).absolutePath() != cel)
        cel = QFileInfo(cel).absolutePath();
    const QFileInfo info(cel);
    if (cel != plik.absoluteFilePath() && !info.isDir())
        return u"%1 nie jest folderem"_s.arg(QDir::toNativeSeparators(cel));
    if (::access(QFile::encodeName(cel).constData(), W_OK) == 0)
        return {};
    const int blad = errno;
    switch (blad) {
    case EACCES:
    case EPERM:
        return u"brak prawa zapisu do %1"_s.arg(QDir::toNativeSeparators(cel));
    case EROFS:
        return u"%1 leży w systemie plików tylko do odczytu"_s.arg(QDir::toNativeSeparators(cel));
    default:
        return u"%1: %2"_s.arg(QDir::toNativeSeparators(cel), QString::fromLocal8Bit(std::strerror(blad)));
    }
}
