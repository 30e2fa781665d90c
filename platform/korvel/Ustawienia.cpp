#include "platform/korvel/Ustawienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ustawienia_detail
{

// The installation's settings hold connection strings and enciphered secrets, so what the program writes
// there is readable by the file's owner and group only. A new file is made with those rights before the
// settings are written into it (the settings' save keeps a file's rights), and a file that others could
// read loses their rights at the program's next write.
class TUstawieniaInstalacji : public QSettings
{
public:
    using QSettings::QSettings;
    ~TUstawieniaInstalacji() override
    {
        const QByteArray plik = QFile::encodeName(fileName());
        struct stat przed {
        };
        const bool byl = ::stat(plik.constData(), &przed) == 0;
        // Without a file, keys can only be values set here and not yet written.
        if (!byl && !allKeys().isEmpty() && QFileInfo(QFileInfo(fileName()).path()).isDir()) {
            const int f = ::open(plik.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0640);
            if (f >= 0)
                ::close(f);
        }
        sync();
        struct stat po {
        };
        if (::stat(plik.constData(), &po) != 0)
            return;
        const bool zapisany = !byl || po.st_ino != przed.st_ino ||
                              po.st_mtim.tv_sec != przed.st_mtim.tv_sec ||
                              po.st_mtim.tv_nsec != przed.st_mtim.tv_nsec;
        if (zapisany && (po.st_mode & 0007) != 0)
            ::chmod(plik.constData(), po.st_mode & 0770);
    }
};

std::unique_ptr<QSettings> Otworz(const char* fileName, QSettings::Scope scope)
{
    const QString dir = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    const bool instalacji = scope == QSettings::SystemScope;
    if (!dir.isEmpty()) {
        const QString plik = QDir(dir).filePath(QString::fromLatin1(fileName));
        if (instalacji)
            return std::make_unique<TUstawieniaInstalacji>(plik, QSettings::IniFormat);
        return std::make_unique<QSettings>(plik, QSettings::IniFormat);
    }
    // Where the registry had HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE under
    // "SOFTWARE\VELTRAN\QORWin", the INI files follow QSettings' user and
    // system places for that organisation and application.
    if (instalacji)
        return std::make_unique<TUstawieniaInstalacji>(QSettings::IniFormat, scope, QStringLiteral("VELTRAN"),
                                                       QStringLiteral("QORWin"));
    return std::make_unique<QSettings>(QSettings::IniFormat, scope, QStringLiteral("VELTRAN"),
                                       QStringLiteral("QORWin"));
}

} // namespace Ustawienia_detail

std::unique_ptr<QSettings> Ustawienia::Uzytkownika()
{
    return Ustawienia_detail::Otworz("Uzytkownik.ini", QSettings::UserScope);
}

std::unique_ptr<QSettings> Ustawienia::Instalacji()
{
    return Ustawienia_detail::Otworz("Instalacja.ini", QSettings::SystemScope);
}

QString Ustawienia::Klucz(const QString& registryPath)
{
    QString key = registryPath;
    return key.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString Ustawienia::CzescKlucza(const QString& nazwa)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(nazwa.trimmed(), QByteArray(" ")));
}

QString Ustawienia::KatalogDanychUzytkownika()
{
    QString katalog = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    if (katalog.isEmpty())
        katalog = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/VELTRAN/QORWin");
    QDir().mkpath(katalog);
    return katalog;
}

QString Ustawienia::KatalogPrywatny(const QString& nazwa)
{
    constexpr QFileDevice::Permissions wlasciciel =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QString katalog = QDir(KatalogDanychUzytkownika()).filePath(nazwa);
    if (!QDir().mkdir(katalog, wlasciciel) && !QFileInfo(katalog).isDir())
        return {};
    QFile::setPermissions(katalog, wlasciciel);
    return katalog;
}
