#include "platform/korvel/Ustawienia.h"

#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ustawienia_detail
{

std::atomic<int> LicznikOdmow = 0;

// Both settings files hold connection strings, enciphered secrets and the user's choices, so what the program
// writes there is readable by the file's owner and group only. A new file is made with those rights before
// the settings are written into it (the settings' save keeps a file's rights), and a file that others could
// read loses their rights at the program's next write.
class TUstawieniaChronione : public QSettings
{
public:
    using QSettings::QSettings;
    ~TUstawieniaChronione() override { ZapiszChronione(); }

    // Set when the settings file's path was refused (TKatalogPracy::PowodOdmowySciezki): the file named and
    // why. Such settings live in a folder of the run's own and go nowhere.
    QString PlikOdmowy;
    QString Odmowa;

    void ZapiszChronione()
    {
        if (!Odmowa.isEmpty())
            return;
        const QByteArray plik = QFile::encodeName(fileName());
        struct stat przed {
        };
        const bool byl = ::stat(plik.constData(), &przed) == 0;
        // Without a file, keys can only be values set here and not yet written; those a fallback file gives
        // (the installation's, seen from the user's) are not counted, so a read leaves no file behind.
        const bool fallbacki = fallbacksEnabled();
        setFallbacksEnabled(false);
        const bool nowe = !byl && !allKeys().isEmpty();
        setFallbacksEnabled(fallbacki);
        if (nowe) {
            TKatalogPracy::UtworzKatalog(QFileInfo(fileName()).path());
            const int f =
                ::open(plik.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0640);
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

// The settings of a path refused: read from nothing, written nowhere, the reason told once a run, since
// QSettings would read and write the file by its name, through any link on the way.
std::unique_ptr<QSettings> Odmowione(const QString& plik, const QString& powod)
{
    static QTemporaryDir miejsce;
    static std::atomic<bool> powiedziano = false;
    if (!powiedziano.exchange(true))
        std::fprintf(stderr, "%s\n",
                     QStringLiteral("Nie zapisano ustawień w pliku %1: %2.")
                         .arg(QDir::toNativeSeparators(plik), powod)
                         .toLocal8Bit()
                         .constData());
    auto ustawienia = std::make_unique<TUstawieniaChronione>(
        QDir(miejsce.path()).filePath(QStringLiteral("odmowa-%1.ini").arg(++LicznikOdmow)),
        QSettings::IniFormat);
    ustawienia->PlikOdmowy = plik;
    ustawienia->Odmowa = powod;
    return ustawienia;
}

std::unique_ptr<QSettings> Otworz(const char* fileName, QSettings::Scope scope)
{
    const QString dir = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    const QString plik = !dir.isEmpty() ? QDir(dir).filePath(QString::fromLatin1(fileName))
                         : scope == QSettings::UserScope
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                   QStringLiteral("/VELTRAN/QORWin.ini")
                             : QString();
    if (!plik.isEmpty())
        if (const QString powod = TKatalogPracy::PowodOdmowySciezki(plik); !powod.isEmpty())
            return Odmowione(plik, powod);
    if (!dir.isEmpty())
        return std::make_unique<TUstawieniaChronione>(QDir(dir).filePath(QString::fromLatin1(fileName)),
                                                      QSettings::IniFormat);
    // Where the registry had HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE under
    // "SOFTWARE\VELTRAN\QORWin", the INI files follow QSettings' user and
    // system places for that organisation and application.
    return std::make_unique<TUstawieniaChronione>(QSettings::IniFormat, scope, QStringLiteral("VELTRAN"),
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

void Ustawienia::Zapisz(QSettings& ustawienia)
{
    auto* chronione = dynamic_cast<Ustawienia_detail::TUstawieniaChronione*>(&ustawienia);
    if (chronione && !chronione->Odmowa.isEmpty())
        throw EMException(QStringLiteral("Nie można zapisać ustawień w pliku %1: %2.")
                              .arg(QDir::toNativeSeparators(chronione->PlikOdmowy), chronione->Odmowa));
    if (chronione)
        chronione->ZapiszChronione();
    else
        ustawienia.sync();
    if (ustawienia.status() != QSettings::NoError || !ustawienia.isWritable())
        throw EMException(
            QStringLiteral("Nie można zapisać ustawień w pliku %1.").arg(ustawienia.fileName()));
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
    // Made as every folder the program writes into, never through a link; a refused path is told by what
    // is written into it.
    TKatalogPracy::UtworzKatalog(katalog);
    return katalog;
}

QString Ustawienia::KatalogPrywatny(const QString& nazwa)
{
    constexpr QFileDevice::Permissions wlasciciel =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QString katalog = QDir(KatalogDanychUzytkownika()).filePath(nazwa);
    if (!TKatalogPracy::UtworzKatalog(katalog))
        return {};
    // Narrowed only as the folder checked: a link put in its place since is not followed.
    struct stat s {
    };
    const QByteArray n = QFile::encodeName(katalog);
    if (::lstat(n.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::geteuid())
        return {};
    if ((s.st_mode & 0077) != 0)
        QFile::setPermissions(katalog, wlasciciel);
    return katalog;
}
