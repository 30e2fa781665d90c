// How long the contractor window takes to open (construction and the first showing of every control) with
// 5,000 producers in the discount grids and 200 own bank accounts to choose from, on SQLite and, when
// TRELVO_TEST_PG holds a server's connection string, on PostgreSQL.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"
#include "platform/qordb/QORTransakcja.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace
{

// Measures opening the contractor window over a database filled with producers, on SQLite or
// PostgreSQL. Each benchmark builds its own Srodowisko, which makes the database, fills it and
// replaces the source of the company's bank accounts, and which removes a server database again at
// the end. The contractor module is created once outside the timed loop, and each iteration then
// builds a new window on it.
constexpr int LiczbaProducentow = 5000;
constexpr int LiczbaKont = 200;

// Empty when the variable is not set, which OtwarcieOkna takes as the sign to skip the PostgreSQL
// run.
QString SerwerTestowy()
{
    return qEnvironmentVariable("TRELVO_TEST_PG");
}

struct Srodowisko {
    QTemporaryDir Katalog;
    QString BazaSerwera;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    explicit Srodowisko(bool postgres)
    {
        if (postgres) {
            // A database of its own on the server, registered under its name, then made like the file.
            qputenv("TRELVO_SETTINGS_DIR", Katalog.path().toUtf8());
            // The process id keeps runs going on at the same time apart on one server: process
            // 4711 gets trelvo_okno_4711. A name left empty marks the SQLite case for the
            // destructor.
            BazaSerwera = QStringLiteral("trelvo_okno_%1").arg(QCoreApplication::applicationPid());
            TQORPolaczeniePostgres(SerwerTestowy())
                .Wykonaj(QStringLiteral("CREATE DATABASE %1").arg(BazaSerwera));
            // The calls below are given only the database name, so its connection string has to be
            // registered before them. The appended dbname is in keyword form, so TRELVO_TEST_PG
            // must be a keyword string and not a URI.
            Ustawienia::Instalacji()->setValue(QStringLiteral("Bazy/") + BazaSerwera,
                                               SerwerTestowy() + QStringLiteral(" dbname=") + BazaSerwera);
            const QString uzytkownik = QStringLiteral("POMIAR");
            const QString haslo = QStringLiteral("Pomiar-Haslo-1");
            TQORBazaDanych::UtworzBaze(BazaSerwera);
            TQORBazaDanych::DodajUzytkownika(BazaSerwera, uzytkownik, haslo);
            Baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"));
            // Zaloguj returns the reason for a refusal, and an empty text means success.
            const QString powod = Baza->Zaloguj(BazaSerwera, uzytkownik, haslo);
            if (!powod.isEmpty())
                throw std::runtime_error(powod.toStdString());
        } else {
            Baza = BazaPomiaru(Katalog, QStringLiteral("okno.sqlite"));
        }
        TQORBazaDanych& baza = *Baza;
        TQORTransakcja transakcja(baza);
        baza.ExecSQL(
            QStringLiteral("insert into Kontrahent (Nazwa, Producent, Dostawca, Odbiorca, Staly, Aktywny) "
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                           "select 'Producent ' || i, 1, 0, 0, 1, 1 from n"),
            {{QStringLiteral("Ile"), LiczbaProducentow}});
        transakcja.Zatwierdz();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
        // Replaces a process-wide hook. The lambda captures nothing, so it stays valid after this
        // object is gone. Account 7 becomes PL followed by 26 digits ending in 7, and only the
        // first account has its last field set to true.
        TUslugiFormularzaKontrahenta::Biezace().KontaFirmy = [](TDmQORWDWykazy*) {
            QList<TUslugiFormularzaKontrahenta::TKontoFirmy> konta;
            for (int i = 0; i < LiczbaKont; ++i)
                konta.append({QStringLiteral("PL%1").arg(i, 26, 10, QLatin1Char('0')),
                              QStringLiteral("Bank %1").arg(i), i == 0});
            return konta;
        };
    }
    // The modules and then our own connection are closed by hand, because members would otherwise
    // be destroyed only after this body, with the connection still open during the drop.
    ~Srodowisko()
    {
        Wykazy.reset();
        Baza.reset();
        if (BazaSerwera.isEmpty())
            return;
        // An exception leaving a destructor would end the program, so a failed drop is passed over
        // and the measured results are kept.
        try {
            TQORPolaczeniePostgres(SerwerTestowy())
                .Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(BazaSerwera));
        } catch (const std::exception&) {
        }
    }
};

// The window lives for one iteration, so its destruction is timed together with its construction
// and the adjusting of its controls. Filling the database and preparing the new contractor are
// not.
void OtwarcieOkna(benchmark::State& stan, bool postgres)
{
    if (postgres && SerwerTestowy().isEmpty()) {
        stan.SkipWithError("TRELVO_TEST_PG not set");
        return;
    }
    Srodowisko srodowisko(postgres);
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, srodowisko.Wykazy.get());
    kontrahent->Nowy();
    for (auto _ : stan) {
        TFmQORFormularzKontrahenta okno(nullptr, kontrahent.get());
        okno.DostosujWszystkieKontrolki();
        benchmark::DoNotOptimize(okno.CbNaszeKonto->count());
    }
}
BENCHMARK_CAPTURE(OtwarcieOkna, SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(OtwarcieOkna, PostgreSQL, true)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication, which reads it when constructed. A platform chosen by the user is
    // kept, so the windows can also be measured on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
