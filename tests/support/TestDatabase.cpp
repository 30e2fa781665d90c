#include "tests/support/TestDatabase.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <stdexcept>

namespace TestDatabase_detail
{

QString SerwerTestowy()
{
    return qEnvironmentVariable("TRELVO_TEST_PG");
}

void ZarejestrujBazeSerwera(const QString& nazwa)
{
    Ustawienia::Instalacji()->setValue(QStringLiteral("Bazy/") + nazwa,
                                       SerwerTestowy() + QStringLiteral(" dbname=") + nazwa);
}

// Copying the template's files is the quicker way for a small database
// (servers before 15 know only that way).
QString StrategiaKopii(TMSqlPolaczenie& serwer)
{
    TKMQuery wersja;
    wersja.SetPolaczenie(&serwer);
    wersja.SetSQL(QStringLiteral("select current_setting('server_version_num') as Wersja"));
    wersja.Open();
    return wersja.FieldByName(QStringLiteral("Wersja")).GetAsInteger() >= 150000 ? QStringLiteral(" STRATEGY FILE_COPY")
                                                                                 : QString();
}

// The schema and the test user are made once per test program and engine,
// the way a new database is made (UtworzBaze, then DodajUzytkownika); every
// test then gets a copy of its own. Nothing a test does reaches the template.
class TSzablon
{
public:
    static TSzablon& Get()
    {
        static TSzablon szablon;
        return szablon;
    }

    // The file every SQLite test copies.
    const QString& PlikSQLite()
    {
        if (FPlik.isEmpty()) {
            FKatalog = std::make_unique<QTemporaryDir>();
            const QString plik = FKatalog->filePath(QStringLiteral("szablon.sqlite"));
            Wypelnij(plik);
            FPlik = plik;
        }
        return FPlik;
    }

    // The database every PostgreSQL test is created from, and how to copy it.
    const QString& BazaSerwera(TMSqlPolaczenie& serwer)
    {
        if (FBazaSerwera.isEmpty()) {
            FStrategia = StrategiaKopii(serwer);
            const QString nazwa = QStringLiteral("trelvo_szablon_%1").arg(QCoreApplication::applicationPid());
            serwer.Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nazwa));
            serwer.Wykonaj(QStringLiteral("CREATE DATABASE %1%2").arg(nazwa, FStrategia));
            ZarejestrujBazeSerwera(nazwa);
            Wypelnij(nazwa);
            FBazaSerwera = nazwa;
        }
        return FBazaSerwera;
    }
    const QString& Strategia() const { return FStrategia; }

private:
    TSzablon() = default;
    ~TSzablon()
    {
        if (FBazaSerwera.isEmpty())
            return;
        try {
            TQORPolaczeniePostgres serwer(SerwerTestowy());
            serwer.Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(FBazaSerwera));
        } catch (const std::exception&) {
            // The throwaway cluster goes away with its folder anyway.
        }
    }
    static void Wypelnij(const QString& baza)
    {
        TQORBazaDanych::UtworzBaze(baza);
        TQORBazaDanych::DodajUzytkownika(baza, TestDatabase::Uzytkownik(), TestDatabase::Haslo(),
                                         QStringLiteral("Użytkownik testów"));
    }

    std::unique_ptr<QTemporaryDir> FKatalog;
    QString FPlik;
    QString FBazaSerwera;
    QString FStrategia;
};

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
    auto& szablon = TestDatabase_detail::TSzablon::Get();
    if (silnik == TSilnikBazy::SQLite) {
        FKatalog = std::make_unique<QTemporaryDir>();
        FNazwa = FKatalog->filePath(QStringLiteral("baza.sqlite"));
        if (!QFile::copy(szablon.PlikSQLite(), FNazwa) ||
            !QFile::setPermissions(FNazwa, QFile::ReadOwner | QFile::WriteOwner))
            throw std::runtime_error("nie można skopiować bazy wzorcowej testów");
    } else {
        if (!PostgresDostepny())
            throw std::runtime_error("TRELVO_TEST_PG nie jest ustawione");
        FBazaSerwera =
            QStringLiteral("trelvo_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++licznik);
        TQORPolaczeniePostgres serwer(TestDatabase_detail::SerwerTestowy());
        const QString wzor = szablon.BazaSerwera(serwer);
        serwer.Wykonaj(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE %2%3").arg(FBazaSerwera, wzor, szablon.Strategia()));
        FNazwa = FBazaSerwera;
        TestDatabase_detail::ZarejestrujBazeSerwera(FNazwa);
    }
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

std::unique_ptr<TQORBazaDanych> TestDatabase::NowePolaczenie(int numerProgramu) const
{
    // Tests that take rights from the test's user model what else he may do once logged in: the right to log
    // in to the programs, without which no connection opens, stays his.
    if (FBaza)
        FBaza->ExecSQL(
            QStringLiteral("insert into Uprawnienie (UzId, Rodzaj) select UzId, 60 from Uzytkownik U "
                           "where Identyfikator = :Id and not exists (select 1 from Uprawnienie P "
                           "where P.UzId = U.UzId and P.Rodzaj = 60)"),
            {{QStringLiteral("Id"), Uzytkownik()}});
    auto baza = std::make_unique<TQORBazaDanych>(numerProgramu, QStringLiteral("1.0.0.0"), 0);
    const QString powod = baza->Zaloguj(FNazwa, Uzytkownik(), Haslo());
    if (!powod.isEmpty())
        throw std::runtime_error(("logowanie testowe odrzucone: " + powod).toStdString());
    return baza;
}

int TestDatabase::Liczba(const QString& sql)
{
    TKMQuery q;
    FBaza->PowiazQuery(q);
    q.SetSQL(sql);
    q.Open();
    return q.GetFields().GetField(0)->GetAsInteger();
}
