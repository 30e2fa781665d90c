/*
 * Redirects the process's home to a temporary folder for the object's lifetime and prepares a
 * second folder, given to another account where permitted. The environment is process-wide, so the
 * constructor saves each variable before changing it and the destructor puts it back.
 */
#include "tests/support/DomUzytkownika.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

TDomUzytkownika::TDomUzytkownika()
{
    for (const char* zmienna : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TRELVO_SETTINGS_DIR"}) {
        // The set flag is kept apart because qgetenv returns an empty value both for an unset
        // variable and for an empty one.
        FZmienne.emplace_back(zmienna, qgetenv(zmienna), qEnvironmentVariableIsSet(zmienna));
        qunsetenv(zmienna);
    }
    qputenv("HOME", QFile::encodeName(Dom()));
    QDir().mkpath(Dom() + QStringLiteral("/.local/share"));
    QDir().mkpath(Dom() + QStringLiteral("/.config"));
    QDir().mkpath(Obcy());
    FObcyInnegoKonta = ::chown(QFile::encodeName(Obcy()).constData(), InneKonto, InneKonto) == 0;
}

bool TDomUzytkownika::ZapiszUObcego(const QString& nazwa, const QByteArray& tresc)
{
    const QString sciezka = Obcy() + u'/' + nazwa;
    const bool zapisany = nazwa.endsWith(u'/') ? QDir().mkpath(sciezka) : Zapisz(sciezka, tresc);
    // Ownership is changed only if the folder's own chown succeeded; without root, writing the
    // file is enough for true.
    return zapisany &&
           (!FObcyInnegoKonta || ::chown(QFile::encodeName(sciezka).constData(), InneKonto, InneKonto) == 0);
}

TDomUzytkownika::~TDomUzytkownika()
{
    for (const auto& [zmienna, wartosc, byla] : FZmienne)
        if (byla)
            qputenv(zmienna, wartosc);
        else
            qunsetenv(zmienna);
}

bool TDomUzytkownika::Dowiazanie(const QString& cel, const QString& nazwa)
{
    return QDir().mkpath(QFileInfo(nazwa).path()) && QFile::link(cel, nazwa);
}

QByteArray TDomUzytkownika::Tresc(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak)");
}

bool TDomUzytkownika::Zapisz(const QString& plik, const QByteArray& tresc)
{
    QFile f(plik);
    return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
}
