#include "bench/support/BazaPomiaru.h"

#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <stdexcept>

namespace
{

// Makes the schema and the benchmark user in the named database and logs the user in.
std::unique_ptr<TQORBazaDanych> Zaloguj(const QString& nazwa)
{
    const QString uzytkownik = QStringLiteral("POMIAR");
    const QString haslo = QStringLiteral("Pomiar-Haslo-1");
    TQORBazaDanych::UtworzBaze(nazwa);
    TQORBazaDanych::DodajUzytkownika(nazwa, uzytkownik, haslo);
    auto baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"));
    const QString powod = baza->Zaloguj(nazwa, uzytkownik, haslo);
    if (!powod.isEmpty())
        throw std::runtime_error(powod.toStdString());
    return baza;
}

} // namespace

std::unique_ptr<TQORBazaDanych> BazaPomiaru(const QTemporaryDir& katalog, const QString& plik)
{
    qputenv("TRELVO_SETTINGS_DIR", katalog.path().toUtf8());
    return Zaloguj(katalog.filePath(plik));
}

TBazaPomiaruPostgres::TBazaPomiaruPostgres(const QTemporaryDir& katalog, const QString& nazwa)
    : FNazwa(QStringLiteral("%1_%2").arg(nazwa).arg(QCoreApplication::applicationPid()))
{
    qputenv("TRELVO_SETTINGS_DIR", katalog.path().toUtf8());
    const QString serwer = qEnvironmentVariable("TRELVO_TEST_PG");
    TQORPolaczeniePostgres(serwer).Wykonaj(QStringLiteral("CREATE DATABASE %1").arg(FNazwa));
    Ustawienia::Instalacji()->setValue(QStringLiteral("Bazy/") + FNazwa, Parametry());
    Baza = Zaloguj(FNazwa);
}

QString TBazaPomiaruPostgres::Parametry() const
{
    return qEnvironmentVariable("TRELVO_TEST_PG") + QStringLiteral(" dbname=") + FNazwa;
}

TBazaPomiaruPostgres::~TBazaPomiaruPostgres()
{
    Baza.reset();
    try {
        TQORPolaczeniePostgres(qEnvironmentVariable("TRELVO_TEST_PG"))
            .Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(FNazwa));
    } catch (const std::exception&) {
    }
}
