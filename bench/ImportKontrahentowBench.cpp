// The contractor import of 100,000 own-format contractors into an empty embedded SQLite database, one worker
// per run as the program makes it, then the same file again, every record an update of the contractor the
// first run added. Prints contractors per second.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int LiczbaKontrahentow = 100000;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QString Plik;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("kontrahenci.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Plik = Katalog.filePath(QStringLiteral("kontrahenci.txt"));
        QFile f(Plik);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < LiczbaKontrahentow; ++i) {
            QStringList pola(115);
            pola[0] = QStringLiteral("Kontrahent żółty %1").arg(i);
            // NIPs in no particular order, as a file exported from elsewhere gives them.
            pola[1] = QString::number(1000000000LL + (qint64(i) * 7919) % 8999999999LL);
            pola[3] = QStringLiteral("Polna %1").arg(i % 300);
            pola[4] = QStringLiteral("30-001");
            pola[6] = QStringLiteral("Kraków");
            pola[12] = QStringLiteral("12 345 67 89");
            pola[17] = QStringLiteral("1");
            pola[31] = QStringLiteral("2,5");
            f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
        }
    }

    // One run; its counters.
    TQorAktual::TLiczniki Importuj()
    {
        TObslugaCicha obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = Katalog.path();
        opcje.BiezacyPlType = 7;
        TQorAktual praca(Baza.get(), Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, 2, Plik))
            return {};
        praca.UruchomImport(2, TQorAktual::PlikWlasny, {}, {}, true, {});
        return praca.PodajLiczniki();
    }
};

Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

void Pomiar(benchmark::State& stan, bool nowi)
{
    for (auto _ : stan) {
        if (nowi) {
            stan.PauseTiming();
            S().Baza->ExecSQL(QStringLiteral("delete from KontrOpis"));
            S().Baza->ExecSQL(QStringLiteral("delete from Kontrahent"));
            stan.ResumeTiming();
        }
        const TQorAktual::TLiczniki l = S().Importuj();
        // A second run adds nobody: every record finds the contractor the first one added.
        if (l.PominieciKontrahenci != 0 || l.DodaniKontrahenci != (nowi ? LiczbaKontrahentow : 0))
            stan.SkipWithError("a record was skipped or found nothing");
    }
    stan.counters["kontrahenci/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaKontrahentow, benchmark::Counter::kIsRate);
}

void BM_NowiKontrahenci(benchmark::State& stan)
{
    Pomiar(stan, true);
}
BENCHMARK(BM_NowiKontrahenci)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The file again: every record found by its NIP and its changed fields saved.
void BM_AktualizacjaKontrahentow(benchmark::State& stan)
{
    Pomiar(stan, false);
}
BENCHMARK(BM_AktualizacjaKontrahentow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

// The run waits for its worker in an event loop.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
