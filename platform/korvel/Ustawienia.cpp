#include "platform/korvel/Ustawienia.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Ustawienia_detail
{
std::unique_ptr<QSettings> Otworz(const char* fileName, QSettings::Scope scope)
{
    const QString dir = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    if (!dir.isEmpty())
        return std::make_unique<QSettings>(QDir(dir).filePath(QString::fromLatin1(fileName)),
                                           QSettings::IniFormat);
    // Where the registry had HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE under
    // "SOFTWARE\VELTRAN\QORWin", the INI files follow QSettings' user and
    // system places for that organisation and application.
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

QString Ustawienia::KatalogDanychUzytkownika()
{
    QString katalog = qEnvironmentVariable("TRELVO_SETTINGS_DIR");
    if (katalog.isEmpty())
        katalog = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/VELTRAN/QORWin");
    QDir().mkpath(katalog);
    return katalog;
}
