// A warehouse's stock buffer over 100,000 Istw rows: the full load a document's first line pays, and the
// look-ups every further line makes. The pause between rows is off, as it only yields to other work.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "documents/BuforyStanowMag.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// A temporary SQLite database with one warehouse's rows is built on first use and shared by both
// benchmarks. The first makes a new buffer in each iteration and loads it in full; the second
// loads one buffer ahead of its timed loop and then only asks it for stock.
constexpr int LiczbaTowarow = 100000;
constexpr int Magazyn = 1;

struct Srodowisko {
    // Members are destroyed in reverse order: the module goes before the database it points to,
    // and the database before the directory holding its file.
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("stany.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        TQORTransakcja transakcja(*Baza);
        // TowId runs from 1 to 100,000 without gaps; row 1,001 gets a stock of 1.125.
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                           "insert into Istw (MagId, TowId, StanMag) select :M, i, i % 1000 + 0.125 from n"),
            {{QStringLiteral("Ile"), LiczbaTowarow}, {QStringLiteral("M"), Magazyn}});
        transakcja.Zatwierdz();
    }
};

Srodowisko& Dane()
{
    static Srodowisko srodowisko;
    return srodowisko;
}

void PelneWczytanie(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    for (auto _ : stan) {
        TQORBuforStanuMag bufor(s.Wykazy.get(), Magazyn);
        bufor.UstawPauze({});
        bufor.Odswiez(true);
        benchmark::DoNotOptimize(bufor.CzyWczytany());
    }
    stan.counters["wiersze"] = LiczbaTowarow;
}
BENCHMARK(PelneWczytanie)->Unit(benchmark::kMillisecond);

void Odczyty(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    TQORBuforStanuMag bufor(s.Wykazy.get(), Magazyn);
    bufor.UstawPauze({});
    bufor.Odswiez(true);
    Currency ilosc;
    bool przeladowano = false;
    int towId = 0;
    for (auto _ : stan) {
        // Jumps about instead of walking neighbours: 0 gives 7,920, then 15,840, and 95,000 wraps
        // to 2,920. The result stays within 1 to 100,000, so each look-up asks for a row that was
        // inserted.
        towId = (towId + 7919) % LiczbaTowarow + 1;
        benchmark::DoNotOptimize(bufor.PodajStan(towId, ilosc, przeladowano));
    }
    stan.SetItemsProcessed(stan.iterations());
}
BENCHMARK(Odczyty);

} // namespace

BENCHMARK_MAIN();
