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
    UtworzKatalog(dane);
    struct stat s {
    };
    const QByteArray nazwa = QFile::encodeName(dane);
    if (::lstat(nazwa.constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::geteuid() &&
        (s.st_mode & 0077) != 0)
        ::chmod(nazwa.constData(), s.st_mode & 0700);
    return dane;
}

bool TKatalogPracy::UtworzKatalog(const QString& katalog)
{
    const QString sciezka = QDir::cleanPath(QFileInfo(katalog).absoluteFilePath());
    if (QFileInfo(sciezka).isDir())
        return true;
    const QString nadrzedny = QFileInfo(sciezka).path();
    if (nadrzedny == sciezka || !UtworzKatalog(nadrzedny))
        return false;
    return ::mkdir(QFile::encodeName(sciezka).constData(), 0700) == 0 || QFileInfo(sciezka).isDir();
}

QString TKatalogPracy::PowodBrakuZapisu(const QString& sciezkaPliku)
{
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
