// The goods import of realistic records (the file a shop's full export gives) each naming an article of its
// own in field 026, which the run adds, at 1,000 and at 8,000 records, beside the same records with the field
// empty, into a fresh database with the records' warehouses and contractors: on embedded SQLite and on the
// PostgreSQL server scripts/pg-cluster starts (without the server those runs are skipped with a message).
// What a run adds it keeps in the lists it holds, so a record costs no more at 8,000 than at 1,000: the
// closing table gives each run's records a second, by the clock and by the process's processor time (the
// server's own work is not in the latter), and each engine's rate at 8,000 over its rate at 1,000, which must
// be at least 0.8. Each figure is the best of the repetitions (--benchmark_repetitions=3 for three).

#include "bench/support/ImportTowarowPomiaru.h"
#include "bench/support/PomiarSerwera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

using namespace ImportTowarowPomiaru;

constexpr int Mniej = 1000;
constexpr int Wiecej = 8000;
constexpr double NajmniejszyStosunek = 0.8;

struct TPrzebieg {
    bool Postgres;
    bool ZArtykulami;
    int Liczba;
    std::string Nazwa() const
    {
        return std::string(ZArtykulami ? "BM_ZArtykulami" : "BM_BezArtykulow") +
               (Postgres ? "Postgres_" : "_") + std::to_string(Liczba);
    }
};

// The file of a run's records, written once before the first run.
QString Plik(bool zArtykulami, int liczba)
{
    static QTemporaryDir katalog;
    static std::map<std::pair<bool, int>, QString> pliki;
    QString& sciezka = pliki[{zArtykulami, liczba}];
    if (sciezka.isEmpty()) {
        sciezka =
            katalog.filePath(QStringLiteral("%1_%2.txt").arg(zArtykulami ? "artykuly" : "bez").arg(liczba));
        ZapiszPlikPelny(sciezka, liczba, zArtykulami);
    }
    return sciezka;
}

double CzasProcesora()
{
    rusage zuzycie{};
    getrusage(RUSAGE_SELF, &zuzycie);
    return double(zuzycie.ru_utime.tv_sec + zuzycie.ru_stime.tv_sec) +
           double(zuzycie.ru_utime.tv_usec + zuzycie.ru_stime.tv_usec) / 1e6;
}

// The shortest clock time and processor time of each run, in seconds.
struct TNajkrotsze {
    double Zegar = 0;
    double Procesor = 0;
};
std::map<std::string, TNajkrotsze>& Najkrotsze()
{
    static std::map<std::string, TNajkrotsze> czasy;
    return czasy;
}

void Najmniejszy(double& najmniejszy, double czas)
{
    if (najmniejszy <= 0 || czas < najmniejszy)
        najmniejszy = czas;
}

void Pomiar(benchmark::State& stan, const TPrzebieg& p)
{
    if (p.Postgres && BezSerwera(stan))
        return;
    const QString plik = Plik(p.ZArtykulami, p.Liczba);
    for (auto _ : stan) {
        auto baza = std::make_unique<TBazaImportu>(p.Postgres);
        baza->DodajKontrahentowIMagazyny();
        // The database's and the file's pages are on the disk before the run: the kernel would write them
        // out while it is timed.
        ::sync();
        const double procesor = CzasProcesora();
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = baza->Importuj(plik, true);
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        TNajkrotsze& n = Najkrotsze()[p.Nazwa()];
        Najmniejszy(n.Zegar, czas);
        Najmniejszy(n.Procesor, CzasProcesora() - procesor);
        if (l.DodaneTowary != p.Liczba || l.DodaneArtykuly != (p.ZArtykulami ? p.Liczba : 0))
            stan.SkipWithError("not every goods item or article was added");
        stan.SetIterationTime(czas);
    }
    stan.counters["rekordy/s"] =
        benchmark::Counter(double(stan.iterations()) * p.Liczba, benchmark::Counter::kIsRate);
    TOczekiwaniaImportu::Licz(stan);
}

// Records a second of a run by clock and by processor; 0 for a run that did not go.
std::pair<double, double> Tempo(const TPrzebieg& p)
{
    const auto it = Najkrotsze().find(p.Nazwa());
    if (it == Najkrotsze().end() || it->second.Zegar <= 0)
        return {0, 0};
    return {p.Liczba / it->second.Zegar, it->second.Procesor > 0 ? p.Liczba / it->second.Procesor : 0};
}

void Raport()
{
    std::printf("\nrekordy/s (najkrótsze przebiegi; zegar, w nawiasie czas procesora naszego procesu):\n");
    std::printf("%-34s %24s %24s %18s\n", "", "1 000", "8 000", "8 000 / 1 000");
    for (const bool postgres : {false, true})
        for (const bool zArtykulami : {true, false}) {
            const auto [zegarM, procM] = Tempo({postgres, zArtykulami, Mniej});
            const auto [zegarW, procW] = Tempo({postgres, zArtykulami, Wiecej});
            if (zegarM <= 0 || zegarW <= 0)
                continue;
            const double stosunek = zegarW / zegarM;
            const std::string opis = std::string(postgres ? "PostgreSQL" : "SQLite") +
                                     (zArtykulami ? ", z nowymi artykułami" : ", bez artykułów");
            std::printf("%-34s %12.1f (%9.1f) %12.1f (%9.1f) %7.2f (%5.2f)", opis.c_str(), zegarM, procM,
                        zegarW, procW, stosunek, procM > 0 ? procW / procM : 0.0);
            if (zArtykulami)
                std::printf(" (co najmniej %.1f) %s", NajmniejszyStosunek,
                            stosunek >= NajmniejszyStosunek ? "OK" : "PRZEKROCZONY");
            std::printf("\n");
        }
    std::printf("\nz nowymi artykułami / bez artykułów (tempo, zegar):\n");
    for (const bool postgres : {false, true})
        for (const int liczba : {Mniej, Wiecej}) {
            const double z = Tempo({postgres, true, liczba}).first;
            const double bez = Tempo({postgres, false, liczba}).first;
            if (z > 0 && bez > 0)
                std::printf("%-34s %7d: %7.2f\n", postgres ? "PostgreSQL" : "SQLite", liczba, z / bez);
        }
}

} // namespace

// The run waits for its worker in an event loop.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    for (const bool postgres : {false, true})
        for (const bool zArtykulami : {true, false})
            for (const int liczba : {Mniej, Wiecej}) {
                const TPrzebieg p{postgres, zArtykulami, liczba};
                benchmark::RegisterBenchmark(p.Nazwa().c_str(),
                                             [p](benchmark::State& stan) { Pomiar(stan, p); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->UseManualTime();
            }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Raport();
    benchmark::Shutdown();
    return 0;
}
