#include "app/EkranStartu.h"

#include "app/NowaBaza.h"
#include "app/ParametryWywolania.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace EkranStartu_detail
{

// The keys an unattended line must give, with what the line holds for each.
QStringList BrakujaceKlucze(const TParametryWywolania& p)
{
    const std::pair<const char*, const QString*> klucze[] = {
        {"Baza=", &p.WywolanieBaza},
        {"Id=", &p.WywolanieId},
        {"TypAkcji=", &p.WywolanieTypAkcji},
        {"Plik=", &p.WywolaniePlik},
    };
    QStringList brak;
    for (const auto& [klucz, wartosc] : klucze)
        if (wartosc->isEmpty())
            brak << QString::fromLatin1(klucz);
    return brak;
}

QString Powod(const QStringList& argumenty, const QString& pierwszeZdanie)
{
    const TParametryWywolania p = TParametryWywolania::Wczytaj(argumenty);
    QString powod = pierwszeZdanie;
    if (!p.ParametryWywolania.isEmpty())
        powod +=
            u" Wiersz -cpar nie jest wierszem pracy nienadzorowanej, bo brakuje w nim: %1. Program "
            "uruchamiany bez ekranu (przez harmonogram) musi dostać wszystkie cztery klucze: Baza=, Id=, "
            "TypAkcji= i Plik=."_s.arg(BrakujaceKlucze(p).join(u", "_s));
    return powod;
}

} // namespace EkranStartu_detail

bool TEkranStartu::CzyBezOkna(const QStringList& argumenty)
{
    return NowaBaza::CzyWywolanie(argumenty) || TParametryWywolania::Wczytaj(argumenty).TrybWsadowy != 0;
}

void TEkranStartu::PrzygotujBezOkna()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A scheduler's environment has no runtime folder, and Qt's start looks into one and warns that it falls
    // back to its own, on every run. That same folder, named, makes the start silent; Qt still makes it
    // (owner only) and checks it as it would its own.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const passwd* konto = getpwuid(geteuid());
        const QString nazwa =
            konto != nullptr ? QString::fromLocal8Bit(konto->pw_name) : QString::number(geteuid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::tempPath() + u"/runtime-"_s + nazwa));
    }
}

QString TEkranStartu::PowodBrakuEkranu(const QStringList& argumenty)
{
    const QString platforma = qEnvironmentVariable("QT_QPA_PLATFORM").trimmed();
    // A platform the caller chose that needs no display (offscreen, a frame buffer, VNC) is the caller's.
    const bool x11 = platforma.isEmpty() || platforma.startsWith(u"xcb"_s);
    const bool wayland = platforma.isEmpty() || platforma.startsWith(u"wayland"_s);
    if (!x11 && !wayland)
        return {};
    if ((x11 && !qEnvironmentVariableIsEmpty("DISPLAY")) ||
        (wayland && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")))
        return {};
    return EkranStartu_detail::Powod(
        argumenty,
        u"Nie można otworzyć okna programu: nie ma ekranu (zmienne DISPLAY i WAYLAND_DISPLAY są puste)."_s);
}

QString TEkranStartu::PowodBleduEkranu(const QStringList& argumenty)
{
    return EkranStartu_detail::Powod(
        argumenty, u"Nie można otworzyć okna programu: nie udało się połączyć z ekranem %1."_s.arg(
                       qEnvironmentVariableIsEmpty("DISPLAY") ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                                              : qEnvironmentVariable("DISPLAY")));
}
