/*
 * Gives a benchmark a newly made database with its user logged in, either an SQLite file in the
 * caller's folder or a PostgreSQL database that lives as long as its object. Both ways point the
 * settings at that folder first, then share Zaloguj, which makes the schema and user before
 * ZalogujPomiar opens the connection.
 */
#include "bench/support/BazaPomiaru.h"

#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <stdexcept>

namespace
{

const QString Uzytkownik = QStringLiteral("POMIAR");
const QString Haslo = QStringLiteral("Pomiar-Haslo-1");

// Makes the schema and the benchmark user in the named database and logs the user in.
std::unique_ptr<TQORBazaDanych> Zaloguj(const QString& nazwa)
{
    TQORBazaDanych::UtworzBaze(nazwa);
    TQORBazaDanych::DodajUzytkownika(nazwa, Uzytkownik, Haslo);
    return ZalogujPomiar(nazwa);
}

} // namespace

std::unique_ptr<TQORBazaDanych> ZalogujPomiar(const QString& nazwa)
{
    auto baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"));
    const QString powod = baza->Zaloguj(nazwa, Uzytkownik, Haslo);
    // Zaloguj returns the reason for a refusal, and an empty text means success.
    if (!powod.isEmpty())
        throw std::runtime_error(powod.toStdString());
    return baza;
}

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
    // Stored before Zaloguj, which is given only the name.
    Ustawienia::Instalacji()->setValue(QStringLiteral("Bazy/") + FNazwa, Parametry());
    Baza = Zaloguj(FNazwa);
}

void TBazaPomiaruPostgres::PolaczOdNowa()
{
    // Closed first, since assigning alone would open the new connection while the old one still
    // lived.
    Baza.reset();
    Baza = ZalogujPomiar(FNazwa);
}

QString TBazaPomiaruPostgres::Parametry() const
{
    return qEnvironmentVariable("TRELVO_TEST_PG") + QStringLiteral(" dbname=") + FNazwa;
}

TBazaPomiaruPostgres::~TBazaPomiaruPostgres()
{
    Baza.reset();
    // An exception leaving a destructor would end the program, so a failed drop is passed over.
    try {
        TQORPolaczeniePostgres(qEnvironmentVariable("TRELVO_TEST_PG"))
            .Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(FNazwa));
    } catch (const std::exception&) {
    }
}
