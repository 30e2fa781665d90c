// The goods import of 10,000 new goods from an own-format file into embedded SQLite, one worker per run as
// the program makes it: through every stage of fields 0 to 32 only (adding goods switched off, so each
// record ends declined at its save), and with every goods item added. Prints records per second.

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

constexpr int LiczbaTowarow = 10000;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QString Plik;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("import.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Plik = Katalog.filePath(QStringLiteral("towary.txt"));
        QFile f(Plik);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < LiczbaTowarow; ++i) {
            QStringList pola(79);
            pola[0] = QString::number(1000000 + i);
            pola[1] = QStringLiteral("Towar żółty %1").arg(i);
            pola[19] = QStringLiteral("12,50");
            pola[24] = QStringLiteral("2300");
            pola[25] = QStringLiteral("Asortyment %1").arg(i % 50);
            pola[27] = QStringLiteral("szt.");
            f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
        }
    }

    // One run; the records it took.
    int Importuj(bool dodawaj)
    {
        TObslugaCicha obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = Katalog.path();
        opcje.BiezacyPlType = 7;
        opcje.UstawOpcje(QStringLiteral("ParNoweTowary"), dodawaj ? QStringLiteral("1") : QStringLiteral("0"));
        opcje.UstawOpcje(QStringLiteral("ParTowarZTaSamaNazwa"), QStringLiteral("2"));
        TQorAktual praca(Baza.get(), Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, TQorAktual::RekordTowaru, Plik))
            return -1;
        praca.UruchomImport(TQorAktual::RekordTowaru, TQorAktual::PlikWlasny, {}, {}, true, {});
        const TQorAktual::TLiczniki& l = praca.PodajLiczniki();
        return l.DodaneTowary + l.PominieteTowary;
    }
};

Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

void Pomiar(benchmark::State& stan, bool dodawaj)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        S().Baza->ExecSQL(QStringLiteral("delete from KodDod"));
        S().Baza->ExecSQL(QStringLiteral("delete from Towar"));
        stan.ResumeTiming();
        if (S().Importuj(dodawaj) != LiczbaTowarow)
            stan.SkipWithError("not every record was taken");
    }
    stan.counters["rekordy/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaTowarow, benchmark::Counter::kIsRate);
}

void BM_EtapyPol(benchmark::State& stan)
{
    Pomiar(stan, false);
}
BENCHMARK(BM_EtapyPol)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_DodanieTowarow(benchmark::State& stan)
{
    Pomiar(stan, true);
}
BENCHMARK(BM_DodanieTowarow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
