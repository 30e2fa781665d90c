#include "platform/korvel/Ustawienia.h"

#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Ustawienia_detail
{

std::atomic<int> LicznikOdmow = 0;

// The organisation and the application the settings are kept under.
const QString Organizacja = QStringLiteral("VELTRAN");
const QString Aplikacja = QStringLiteral("QORWin");

// Both settings files hold connection strings, enciphered secrets and the user's choices, so what the program
// writes there is readable by the file's owner and group only. A new file is made with those rights before
// the settings are written into it (the settings' save keeps a file's rights), and a file that others could
// read loses their rights at the program's next write.
class TUstawieniaChronione : public QSettings
{
public:
    // `plik` names the file in messages and where its folder is made: the settings may reach it by a path
    // through its folder's descriptor.
    TUstawieniaChronione(QString plik, const QString& sciezka)
        : QSettings(sciezka, QSettings::IniFormat), Plik(std::move(plik))
    {
    }
    TUstawieniaChronione(QString plik, QSettings::Scope scope)
        : QSettings(QSettings::IniFormat, scope, Organizacja, Aplikacja),
          Plik(plik.isEmpty() ? fileName() : std::move(plik))
    {
    }
    ~TUstawieniaChronione() override { ZapiszChronione(); }

    QString Plik;
    // Set when the settings file's path was refused (TKatalogPracy::PowodOdmowySciezki): why. Such settings
    // live in a folder of the run's own and go nowhere.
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
            TKatalogPracy::UtworzKatalog(QFileInfo(Plik).path());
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
        plik, QDir(miejsce.path()).filePath(QStringLiteral("odmowa-%1.ini").arg(++LicznikOdmow)));
    ustawienia->Odmowa = powod;
    return ustawienia;
}

// Qt follows a link at the settings file's own name by itself, by the link's text read against the path it
// was given: a relative link that climbs out of its folder, as GNU Stow makes them, leads from a descriptor's
// path nowhere, and the save fails. For such a link the settings get a folder of the run's own, one for each
// file such a link leads to, whose application folder leads through the walk's descriptor to that file's
// folder (the lock beside the file, as other runs take it), or, for a file of another name, whose application
// file leads to that file (the lock then the run's own). The organisation's file is the settings folder's, as
// without a link.
QString PrzezDowiazaniePliku(const QString& katalog, const QString& plik, QString& odmowa)
{
    const QString nazwa = Aplikacja + QStringLiteral(".ini");
    struct stat s {
    };
    if (::lstat(QFile::encodeName(katalog + u'/' + Organizacja + u'/' + nazwa).constData(), &s) != 0 ||
        !S_ISLNK(s.st_mode))
        return katalog;
    const QString cel = TKatalogPracy::SciezkaZapisu(plik, &odmowa);
    if (cel.isEmpty())
        return {};
    static QMutex blokada;
    static QTemporaryDir miejsce;
    static QHash<QString, QString> foldery;
    const QMutexLocker zamek(&blokada);
    if (const auto it = foldery.constFind(cel); it != foldery.cend())
        return it.value();
    const QString wlasny = QDir(miejsce.path()).filePath(QString::number(foldery.size()));
    const QFileInfo c(cel);
    const auto dowiazanie = [](const QString& doCelu, const QString& nazwaDowiazania) {
        return ::symlink(QFile::encodeName(doCelu).constData(),
                         QFile::encodeName(nazwaDowiazania).constData()) == 0;
    };
    const QString aplikacji = wlasny + u'/' + Organizacja;
    const bool zrobiony =
        miejsce.isValid() && QDir().mkpath(wlasny) &&
        (c.fileName() == nazwa ? dowiazanie(c.path(), aplikacji)
                               : QDir().mkpath(aplikacji) && dowiazanie(cel, aplikacji + u'/' + nazwa)) &&
        dowiazanie(katalog + u'/' + Organizacja + QStringLiteral(".ini"),
                   wlasny + u'/' + Organizacja + QStringLiteral(".ini"));
    if (!zrobiony)
        return {};
    foldery.insert(cel, wlasny);
    return wlasny;
}

// The user's settings are read and written through the descriptor of the folder the check walked to, so
// that no folder or link swapped in on the way since can lead the settings elsewhere: the named file
// through its own folder's; the settings opened by organisation and application through the settings
// folder's, below which they find their file and the files they fall back to by name, in a folder of the
// user's own.
std::unique_ptr<QSettings> UzytkownikaPrzezKatalog(const QString& plik, bool nazwany)
{
    QString odmowa;
    const QString przez =
        nazwany ? TKatalogPracy::SciezkaZapisu(plik, &odmowa, true)
                : TKatalogPracy::SciezkaKataloguZapisu(
                      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), &odmowa, true);
    if (przez.isEmpty())
        return Odmowione(plik, odmowa.isEmpty() ? TKatalogPracy::PowodBrakuZapisu(plik) : odmowa);
    if (nazwany)
        return std::make_unique<TUstawieniaChronione>(plik, przez);
    const QString sciezka = PrzezDowiazaniePliku(przez, plik, odmowa);
    if (sciezka.isEmpty())
        return Odmowione(plik, odmowa.isEmpty() ? TKatalogPracy::PowodBrakuZapisu(plik) : odmowa);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, sciezka);
    return std::make_unique<TUstawieniaChronione>(plik, QSettings::UserScope);
}

std::unique_ptr<QSettings> Otworz(const char* fileName, QSettings::Scope scope)
{
    const QString dir = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    const QString plik = scope == QSettings::UserScope ? Ustawienia::PlikUzytkownika()
                         : !dir.isEmpty()              ? QDir(dir).filePath(QString::fromLatin1(fileName))
                                                       : QString();
    if (!plik.isEmpty())
        if (const QString powod = TKatalogPracy::PowodOdmowySciezki(plik); !powod.isEmpty())
            return Odmowione(plik, powod);
    if (scope == QSettings::UserScope)
        return UzytkownikaPrzezKatalog(plik, !dir.isEmpty());
    if (!dir.isEmpty())
        return std::make_unique<TUstawieniaChronione>(plik, plik);
    // Where the registry had HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE under
    // "SOFTWARE\VELTRAN\QORWin", the INI files follow QSettings' user and
    // system places for that organisation and application.
    return std::make_unique<TUstawieniaChronione>(QString(), scope);
}

} // namespace Ustawienia_detail

std::unique_ptr<QSettings> Ustawienia::Uzytkownika()
{
    return Ustawienia_detail::Otworz("Uzytkownik.ini", QSettings::UserScope);
}

QString Ustawienia::PlikUzytkownika()
{
    const QString dir = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    if (!dir.isEmpty())
        return QDir(dir).filePath(QStringLiteral("Uzytkownik.ini"));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VELTRAN/QORWin.ini");
}

std::unique_ptr<QSettings> Ustawienia::Instalacji()
{
    return Ustawienia_detail::Otworz("Instalacja.ini", QSettings::SystemScope);
}

QString Ustawienia::PlikInstalacji()
{
    const QString dir = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    if (!dir.isEmpty())
        return QDir(dir).filePath(QStringLiteral("Instalacja.ini"));
    // Plain settings, which write nothing when they go: the system's folder may be set while the program
    // runs.
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, Ustawienia_detail::Organizacja,
                     Ustawienia_detail::Aplikacja)
        .fileName();
}

void Ustawienia::Zapisz(QSettings& ustawienia)
{
    auto* chronione = dynamic_cast<Ustawienia_detail::TUstawieniaChronione*>(&ustawienia);
    if (chronione && !chronione->Odmowa.isEmpty())
        throw EMException(QStringLiteral("Nie można zapisać ustawień w pliku %1: %2.")
                              .arg(QDir::toNativeSeparators(chronione->Plik), chronione->Odmowa));
    if (chronione)
        chronione->ZapiszChronione();
    else
        ustawienia.sync();
    if (ustawienia.status() != QSettings::NoError || !ustawienia.isWritable())
        throw EMException(QStringLiteral("Nie można zapisać ustawień w pliku %1.")
                              .arg(chronione ? chronione->Plik : ustawienia.fileName()));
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
    // Made as every folder the program writes into; a refused path is told by what is written into it.
    TKatalogPracy::UtworzKatalog(katalog);
    return katalog;
}

QString Ustawienia::KatalogPrywatny(const QString& nazwa)
{
    const QString katalog = QDir(KatalogDanychUzytkownika()).filePath(nazwa);
    return TKatalogPracy::UtworzKatalogPrywatny(katalog) ? katalog : QString();
}
