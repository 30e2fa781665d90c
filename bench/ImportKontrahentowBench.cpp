// The contractor import of 100,000 own-format contractors into an empty embedded SQLite database, one worker
// per run as the program makes it, then the same file again, every record an update of the contractor the
// first run added. Prints contractors per second. The same two runs go on the PostgreSQL server
// scripts/pg-cluster starts as well; without the server those runs are skipped with a message.
// Beside each run, on either engine, the engine alone runs what the import's connection handed its engine in
// that run, recorded as it went (see TNagranieImportu): the same statement texts, each prepared once, with
// the same values, on the server in the same exchanges, on a copy of the database as the import found it; and
// prints our time over its time. The closing report gives each ratio, the engines alone against each other,
// and the statements and waits a record of each import.
// Beside its records a second each import prints its waits for the server and the statements it sent a record
// (SQLite: stepped); with TRELVO_SPIS_OCZEKIWAN set a run also prints the statement texts that cost them, and
// TRELVO_BEZ_BUFORA_ODCZYTOW runs the imports with every look-up asked of the database, for comparison;
// TRELVO_BUFOR_ODCZYTOW_SQLITE runs them on SQLite with the buffer and the batch's look-ups read ahead.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/NagranieImportu.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/OczekiwaniaImportu.h"
#include "bench/support/PomiarSerwera.h"
#include "bench/support/PomiarSilnika.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace
{

// TRELVO_LICZBA_KONTRAHENTOW makes a shorter run for a quick look.
const int LiczbaKontrahentow = qEnvironmentVariableIntValue("TRELVO_LICZBA_KONTRAHENTOW") > 0
                                   ? qEnvironmentVariableIntValue("TRELVO_LICZBA_KONTRAHENTOW")
                                   : 100000;

// A record's name, NIP and street, as the file gives them and the engine-alone runs bind them. NIPs in no
// particular order, as a file exported from elsewhere gives them.
QByteArray Nazwa(int i)
{
    return QStringLiteral("Kontrahent żółty %1").arg(i).toUtf8();
}
QByteArray Nip(int i)
{
    return QByteArray::number(1000000000LL + (qint64(i) * 7919) % 8999999999LL);
}
QByteArray Ulica(int i)
{
    return QStringLiteral("Polna %1").arg(i % 300).toUtf8();
}

void Licz(benchmark::State& stan)
{
    stan.counters["kontrahenci/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaKontrahentow, benchmark::Counter::kIsRate);
}

// An SQLite file, or a new database on the PostgreSQL server TRELVO_TEST_PG names, and the file.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> PlikBazy;
    TQORBazaDanych* Baza = nullptr;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QString Plik;

    explicit Srodowisko(bool postgres = false)
    {
        if (postgres) {
            Serwer =
                std::make_unique<TBazaPomiaruPostgres>(Katalog, QStringLiteral("trelvo_import_kontrahentow"));
            Baza = Serwer->Baza.get();
        } else {
            PlikBazy = BazaPomiaru(Katalog, QStringLiteral("kontrahenci.sqlite"));
            Baza = PlikBazy.get();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza);
        Plik = Katalog.filePath(QStringLiteral("kontrahenci.txt"));
        QFile f(Plik);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < LiczbaKontrahentow; ++i) {
            QStringList pola(115);
            pola[0] = QString::fromUtf8(Nazwa(i));
            pola[1] = QString::fromLatin1(Nip(i));
            pola[3] = QString::fromUtf8(Ulica(i));
            pola[4] = QStringLiteral("30-001");
            pola[6] = QStringLiteral("Kraków");
            pola[12] = QStringLiteral("12 345 67 89");
            pola[17] = QStringLiteral("1");
            pola[31] = QStringLiteral("2,5");
            f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
        }
    }

    // The next run is recorded for its engine alone, from the database as it is now; false, the benchmark
    // skipped with the reason, when the database could not be copied.
    bool Nagrywaj(TNagranieImportu& nagranie, benchmark::State& stan)
    {
        const bool udane =
            Serwer ? nagranie.ZacznijPostgres(Baza->GetPolaczenie(), Serwer->Parametry())
                   : nagranie.ZacznijSQLite(Baza->GetPolaczenie(),
                                            Katalog.filePath(QStringLiteral("kontrahenci.sqlite")));
        if (!udane)
            stan.SkipWithError(("the import was not recorded: " + nagranie.Blad()).constData());
        return udane;
    }

    // One run; its counters.
    TQorAktual::TLiczniki Importuj()
    {
        TObslugaCicha obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = Katalog.path();
        opcje.BiezacyPlType = 7;
        TQorAktual praca(Baza, Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, Plik))
            return {};
        TPartiaZapisow::BuforOdczytow = qEnvironmentVariableIsEmpty("TRELVO_BEZ_BUFORA_ODCZYTOW");
        TPartiaZapisow::BuforOdczytowNaSQLite = !qEnvironmentVariableIsEmpty("TRELVO_BUFOR_ODCZYTOW_SQLITE");
        TOczekiwaniaImportu oczekiwania(Baza->GetPolaczenie());
        praca.UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, true, {});
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        // Every record of the file is read and looked up, also where the update finds nothing to change and
        // counts it nowhere: the figures a record are the file's.
        oczekiwania.Zakoncz(LiczbaKontrahentow);
        return l;
    }
};

// The times of the last runs of new contractors and of updates, for the engine alone's ratios.
double CzasNowych = 0;
double CzasZmian = 0;

Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

// Made at its first use, so that without the server nothing tries to reach it.
Srodowisko& SerwerS()
{
    static Srodowisko s(true);
    return s;
}

// What each run's last import handed its engine, for its engine alone: new contractors and updates, on SQLite
// and on the server.
TNagranieImportu& Nagranie(bool nowi, bool postgres)
{
    static TNagranieImportu nagrania[2][2];
    return nagrania[nowi ? 1 : 0][postgres ? 1 : 0];
}

void Pomiar(benchmark::State& stan, Srodowisko& srodowisko, bool nowi, double& czas)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        if (nowi) {
            srodowisko.Baza->ExecSQL(QStringLiteral("delete from KontrOpis"));
            srodowisko.Baza->ExecSQL(QStringLiteral("delete from Kontrahent"));
        }
        TNagranieImportu& nagranie = Nagranie(nowi, srodowisko.Serwer != nullptr);
        const bool nagrywane = srodowisko.Nagrywaj(nagranie, stan);
        ::sync();
        stan.ResumeTiming();
        if (!nagrywane)
            break;
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = srodowisko.Importuj();
        czas = double(zegar.nsecsElapsed()) / 1e9;
        nagranie.Zakoncz(srodowisko.Baza->GetPolaczenie(), LiczbaKontrahentow);
        // A second run adds nobody: every record finds the contractor the first one added.
        if (l.PominieciKontrahenci != 0 || l.DodaniKontrahenci != (nowi ? LiczbaKontrahentow : 0))
            stan.SkipWithError("a record was skipped or found nothing");
    }
    Licz(stan);
    TOczekiwaniaImportu::Licz(stan);
}

void BM_NowiKontrahenci(benchmark::State& stan)
{
    Pomiar(stan, S(), true, CzasNowych);
}
BENCHMARK(BM_NowiKontrahenci)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The file again: every record found by its NIP and its changed fields saved.
void BM_AktualizacjaKontrahentow(benchmark::State& stan)
{
    Pomiar(stan, S(), false, CzasZmian);
}
BENCHMARK(BM_AktualizacjaKontrahentow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The engine alone for a run: what its import's last run in this process handed the engine, run again on a
// fresh copy of the database that run started from; our last run over its time.
void SamSilnik(benchmark::State& stan, bool nowi, bool postgres, double naszCzas)
{
    MierzNagranie(stan, Nagranie(nowi, postgres), postgres, naszCzas);
    Licz(stan);
}

void BM_SamSilnik(benchmark::State& stan)
{
    SamSilnik(stan, true, false, CzasNowych);
}
BENCHMARK(BM_SamSilnik)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikZmian(benchmark::State& stan)
{
    SamSilnik(stan, false, false, CzasZmian);
}
BENCHMARK(BM_SamSilnikZmian)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The same runs on the PostgreSQL server scripts/pg-cluster starts; without the server they are skipped with
// a message. The times of their last runs, for the engine alone's ratios.
double CzasNowychPostgres = 0;
double CzasZmianPostgres = 0;

void BM_NowiKontrahenciPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        Pomiar(stan, SerwerS(), true, CzasNowychPostgres);
}
BENCHMARK(BM_NowiKontrahenciPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SamSilnikPostgres(benchmark::State& stan)
{
    SamSilnik(stan, true, true, CzasNowychPostgres);
}
BENCHMARK(BM_SamSilnikPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_AktualizacjaKontrahentowPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        Pomiar(stan, SerwerS(), false, CzasZmianPostgres);
}
BENCHMARK(BM_AktualizacjaKontrahentowPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SamSilnikZmianPostgres(benchmark::State& stan)
{
    SamSilnik(stan, false, true, CzasZmianPostgres);
}
BENCHMARK(BM_SamSilnikZmianPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

// The run waits for its worker in an event loop. The closing report gives each import's shortest run over
// its engine alone's and over the same file into SQLite, the engines alone against each other, and each
// import's statements and waits a record.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    UruchomZeStosunkami(
        argc, argv,
        {
            {"nowi kontrahenci / sam silnik (SQLite)", "BM_NowiKontrahenci", "BM_SamSilnik", 1.5},
            {"aktualizacja kontrahentów / sam silnik (SQLite)", "BM_AktualizacjaKontrahentow",
             "BM_SamSilnikZmian", 1.5},
            {"nowi kontrahenci / sam silnik (PostgreSQL)", "BM_NowiKontrahenciPostgres",
             "BM_SamSilnikPostgres", 1.5},
            {"aktualizacja kontrahentów / sam silnik (PostgreSQL)", "BM_AktualizacjaKontrahentowPostgres",
             "BM_SamSilnikZmianPostgres", 1.5},
            {"nowi kontrahenci: PostgreSQL / SQLite", "BM_NowiKontrahenciPostgres", "BM_NowiKontrahenci",
             2.0},
            {"aktualizacja kontrahentów: PostgreSQL / SQLite", "BM_AktualizacjaKontrahentowPostgres",
             "BM_AktualizacjaKontrahentow", 2.0},
            {"nowi kontrahenci, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikPostgres", "BM_SamSilnik", 0},
            {"aktualizacja kontrahentów, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikZmianPostgres",
             "BM_SamSilnikZmian", 0},
        });
    return 0;
}
