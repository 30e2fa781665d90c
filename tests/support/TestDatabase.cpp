#include "tests/support/TestDatabase.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <stdexcept>

namespace TestDatabase_detail
{

// The settings of every test of the process live in one temporary folder,
// unless the caller chose one.
QString SerwerTestowy()
{
    return qEnvironmentVariable("TRELVO_TEST_PG");
}

} // namespace TestDatabase_detail

bool TestDatabase::PostgresDostepny()
{
    return !TestDatabase_detail::SerwerTestowy().isEmpty();
}

void UstawKatalogUstawien()
{
    static std::unique_ptr<QTemporaryDir> katalog;
    if (!qEnvironmentVariableIsEmpty("TRELVO_SETTINGS_DIR"))
        return;
    katalog = std::make_unique<QTemporaryDir>();
    qputenv("TRELVO_SETTINGS_DIR", katalog->path().toUtf8());
}

TestDatabase::TestDatabase(TSilnikBazy silnik) : FSilnik(silnik)
{
    UstawKatalogUstawien();
    static std::atomic<int> licznik{0};
    if (silnik == TSilnikBazy::SQLite) {
        FKatalog = std::make_unique<QTemporaryDir>();
        FNazwa = FKatalog->filePath(QStringLiteral("baza.sqlite"));
    } else {
        if (!PostgresDostepny())
            throw std::runtime_error("TRELVO_TEST_PG nie jest ustawione");
        FBazaSerwera =
            QStringLiteral("trelvo_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++licznik);
        TQORPolaczeniePostgres serwer(TestDatabase_detail::SerwerTestowy());
        // Copying the template's files is the quicker way for a small
        // database (servers before 15 know only that way).
        TKMQuery wersja;
        wersja.SetPolaczenie(&serwer);
        wersja.SetSQL(QStringLiteral("select current_setting('server_version_num') as Wersja"));
        wersja.Open();
        const bool kopiaPlikow = wersja.FieldByName(QStringLiteral("Wersja")).GetAsInteger() >= 150000;
        serwer.Wykonaj(
            QStringLiteral("CREATE DATABASE %1%2")
                .arg(FBazaSerwera, kopiaPlikow ? QStringLiteral(" STRATEGY FILE_COPY") : QString()));
        FNazwa = FBazaSerwera;
        Ustawienia::Instalacji()->setValue(QStringLiteral("Bazy/") + FNazwa,
                                           TestDatabase_detail::SerwerTestowy() + QStringLiteral(" dbname=") +
                                               FBazaSerwera);
    }
    TQORBazaDanych::UtworzBaze(FNazwa);
    TQORBazaDanych::DodajUzytkownika(FNazwa, Uzytkownik(), Haslo(), QStringLiteral("Użytkownik testów"));
    FBaza = NowePolaczenie();
}

TestDatabase::~TestDatabase()
{
    FBaza.reset();
    if (FSilnik == TSilnikBazy::PostgreSQL) {
        try {
            TQORPolaczeniePostgres serwer(TestDatabase_detail::SerwerTestowy());
            serwer.Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(FBazaSerwera));
        } catch (const std::exception&) {
            // The throwaway cluster goes away with its folder anyway.
        }
        Ustawienia::Instalacji()->remove(QStringLiteral("Bazy/") + FNazwa);
    }
}

std::unique_ptr<TQORBazaDanych> TestDatabase::NowePolaczenie() const
{
    auto baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"), 0);
    const QString powod = baza->Zaloguj(FNazwa, Uzytkownik(), Haslo());
    if (!powod.isEmpty())
        throw std::runtime_error(("logowanie testowe odrzucone: " + powod).toStdString());
    return baza;
}
