// A receipt of 10,000 lines, each of its own goods item: saved new, re-saved unchanged, re-saved with one
// line changed, and its totals recomputed. SQLite always; PostgreSQL when TRELVO_TEST_PG holds a server's
// connection string. Prints the time of each and the statements it ran.

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

// Times document saves on one prepared database per engine, which Dane creates on first use and
// keeps until the program ends. ZapisNowego has to run first: it stores the id of the receipt it
// saved in DokId, and the other measurements load that receipt through Wczytany. Preparation is
// done with the timing paused or before the loop, and statements are counted as the difference of
// the connection's counter around each save.
constexpr int LiczbaPozycji = 10000;
const QString Uzytkownik = QStringLiteral("POMIAR");
const QString Haslo = QStringLiteral("Pomiar-Haslo-1");

QTemporaryDir& Katalog()
{
    // Created on the first call, which main makes before any Srodowisko exists. Statics are
    // destroyed in reverse order, so the folder outlasts the SQLite database open in it.
    static QTemporaryDir katalog;
    return katalog;
}

QString SerwerTestowy()
{
    // An unset variable and an empty one both give an empty string, and main then leaves
    // PostgreSQL out.
    return qEnvironmentVariable("TRELVO_TEST_PG");
}

struct Srodowisko {
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    std::vector<int> Towary;
    int Magazyn = -1;
    // The last receipt saved by ZapisNowego; -1 until there is one.
    int DokId = -1;
    QString NazwaPostgres;

    explicit Srodowisko(bool postgres)
    {
        QString nazwa = Katalog().filePath(QStringLiteral("dokument.sqlite"));
        if (postgres) {
            // The process id keeps two runs on one server from using the same database name.
            NazwaPostgres = QStringLiteral("trelvo_dokument_%1").arg(QCoreApplication::applicationPid());
            TQORPolaczeniePostgres serwer(SerwerTestowy());
            serwer.Wykonaj(QStringLiteral("CREATE DATABASE %1").arg(NazwaPostgres));
            // Stores the connection string under the database's name before UtworzBaze and
            // Zaloguj, which are given only that name.
            Ustawienia::Instalacji()->setValue(QStringLiteral("Bazy/") + NazwaPostgres,
                                               SerwerTestowy() + QStringLiteral(" dbname=") + NazwaPostgres);
            nazwa = NazwaPostgres;
        }
        TQORBazaDanych::UtworzBaze(nazwa);
        TQORBazaDanych::DodajUzytkownika(nazwa, Uzytkownik, Haslo);
        Baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"));
        // An empty reason means the login succeeded.
        const QString powod = Baza->Zaloguj(nazwa, Uzytkownik, Haslo);
        if (!powod.isEmpty())
            throw std::runtime_error(powod.toStdString());
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Sklep')"));
        Magazyn = Baza->PobierzAutoId();
        Baza->StartTransakcji();
        for (int i = 0; i < LiczbaPozycji; ++i) {
            Baza->ExecSQL(
                QStringLiteral("insert into Towar (Kod, Nazwa, CenaEw) values (:K, :N, 1)"),
                {{QStringLiteral("K"), QString::number(i)}, {QStringLiteral("N"), QString::number(i)}});
            // The id is read straight after the goods insert, before the stock row that refers to
            // it is queued. Towary keeps the ids in line order, so line i of a receipt uses
            // Towary[i].
            Towary.push_back(Baza->PobierzAutoId());
            Baza->ExecSQLWKolejce(QStringLiteral("insert into Istw (MagId, TowId, StanMag, CenaMag) "
                                                 "values (:M, :T, 5, 1)"),
                                  {{QStringLiteral("M"), Magazyn}, {QStringLiteral("T"), Towary.back()}});
        }
        Baza->KoniecTransakcji();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
    }
    // The modules go before the database object they use, and that object goes before the database
    // is dropped. FORCE ends sessions still connected, which would otherwise make the drop fail.
    // Exceptions stop here, because one leaving a destructor would end the program.
    ~Srodowisko()
    {
        Wykazy.reset();
        Baza.reset();
        if (!NazwaPostgres.isEmpty()) {
            try {
                TQORPolaczeniePostgres serwer(SerwerTestowy());
                serwer.Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(NazwaPostgres));
            } catch (const std::exception&) {
            }
        }
    }
    qint64 Polecenia() const { return Baza->GetPolaczenie().GetLiczbaPolecen(); }
    // Returns a freshly loaded receipt, so a save starts from what is stored and not from the
    // state of an earlier document object. The lines are requested here to keep that work out of
    // the timed save.
    TDmQORWDBase::TModul<TDmQORDokument> Wczytany()
    {
        auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
        d->Wczytaj(DokId);
        d->PodajPozycje();
        return d;
    }
};

// Each engine has its own slot, so the costly filling happens once per engine and only if one of
// its measurements runs.
Srodowisko& Dane(bool postgres)
{
    static std::unique_ptr<Srodowisko> sqlite;
    static std::unique_ptr<Srodowisko> pg;
    auto& s = postgres ? pg : sqlite;
    if (!s)
        s = std::make_unique<Srodowisko>(postgres);
    return *s;
}

// Shows the average per iteration: 30,000 statements over 3 iterations give 10,000. Call it after
// the loop, when the iteration count is complete.
void Polecenia(benchmark::State& stan, qint64 ile)
{
    stan.counters["polecenia"] = double(ile) / double(stan.iterations());
}

void ZapisNowego(benchmark::State& stan, bool postgres)
{
    Srodowisko& s = Dane(postgres);
    qint64 polecenia = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, s.Wykazy.get());
        d->UstawTypDok(2);
        d->UstawMagId(s.Magazyn);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        for (int i = 0; i < LiczbaPozycji; ++i) {
            p.DodajPozycje(s.Towary[i]);
            p.UstawTypPoz(1);
            p.UstawStawke(2300);
            p.UstawIlosciICene(Currency::FromInt(2 + i % 7), Currency::FromInt(1 + i % 5), Currency());
        }
        // Read after the lines are added, so that only the statements of the save are counted.
        const qint64 przed = s.Polecenia();
        stan.ResumeTiming();
        s.DokId = d->Zapisz();
        polecenia += s.Polecenia() - przed;
    }
    Polecenia(stan, polecenia);
}

// Loads the receipt anew in each iteration and saves it untouched, which gives the cost of a save
// with nothing to change.
void ZapisBezZmian(benchmark::State& stan, bool postgres)
{
    Srodowisko& s = Dane(postgres);
    qint64 polecenia = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        auto d = s.Wczytany();
        const qint64 przed = s.Polecenia();
        stan.ResumeTiming();
        d->Zapisz();
        polecenia += s.Polecenia() - przed;
    }
    Polecenia(stan, polecenia);
}

void ZapisJednejZmiany(benchmark::State& stan, bool postgres)
{
    Srodowisko& s = Dane(postgres);
    qint64 polecenia = 0;
    int n = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        auto d = s.Wczytany();
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        p.UstawPozycje(LiczbaPozycji / 2);
        // The quantity grows with each iteration, 101, 102, 103, so it always differs from the one
        // just saved. A fixed value would make every save after the first an unchanged one.
        p.UstawIlosciICene(Currency::FromInt(100 + ++n), Currency::FromInt(3), Currency());
        const qint64 przed = s.Polecenia();
        stan.ResumeTiming();
        d->Zapisz();
        polecenia += s.Polecenia() - przed;
    }
    Polecenia(stan, polecenia);
}

// One loaded receipt serves all iterations, since recomputing needs no fresh copy. No statements
// are counted here.
void Sumy(benchmark::State& stan, bool postgres)
{
    Srodowisko& s = Dane(postgres);
    auto d = s.Wczytany();
    for (auto _ : stan)
        d->PodajPozycje()->PrzeliczSumy();
    benchmark::DoNotOptimize(d->PodajNetto());
}

// The engine name becomes a prefix, as in SQLiteZapisNowego, and the flag is passed on to each
// function. ZapisNowego is registered first because the rest need its receipt.
void Zarejestruj(const char* silnik, bool postgres)
{
    const std::string s(silnik);
    benchmark::RegisterBenchmark((s + "ZapisNowego").c_str(), ZapisNowego, postgres)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark((s + "ZapisBezZmian").c_str(), ZapisBezZmian, postgres)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark((s + "ZapisJednejZmiany").c_str(), ZapisJednejZmiany, postgres)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark((s + "PrzeliczSumy").c_str(), Sumy, postgres)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before the first Srodowisko, which writes its PostgreSQL connection to the settings.
    qputenv("TRELVO_SETTINGS_DIR", Katalog().path().toUtf8());
    Zarejestruj("SQLite", false);
    if (!SerwerTestowy().isEmpty())
        Zarejestruj("Postgres", true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
