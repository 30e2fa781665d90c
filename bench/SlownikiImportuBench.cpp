// Dictionary look-ups of a goods import: 10,000 assortment names (half of them in other letter case) among
// 5,000 assortments, one worker for the whole run as an import keeps it. Prints look-ups per second.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int LiczbaAsortymentow = 5000;
constexpr int LiczbaWyszukan = 10000;

// Fills the dictionary in one transaction, since 5,000 separate commits would dominate the set-up,
// and creates Wykazy only after the commit.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("slowniki.sqlite"));
        TQORTransakcja transakcja(*Baza);
        for (int i = 0; i < LiczbaAsortymentow; ++i)
            Baza->ExecSQL(QStringLiteral("insert into Asort (Nazwa) values (:N)"),
                          {{QStringLiteral("N"), QStringLiteral("Asortyment żółty %1").arg(i)}});
        transakcja.Zatwierdz();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
    }
};

void BM_ZnajdzAsortyment(benchmark::State& stan)
{
    // Static, because the library calls this function several times while it looks for an
    // iteration count; the database is filled only once.
    static Srodowisko s;
    TObslugaCicha obsluga;
    QStringList nazwy;
    for (int i = 0; i < LiczbaWyszukan; ++i) {
        // 7919 and 5000 share no factor, so 10,000 steps reach every name exactly twice in
        // scattered order; i = 1 gives number 2919.
        const QString nazwa = QStringLiteral("Asortyment żółty %1").arg((i * 7919) % LiczbaAsortymentow);
        // Upper case also changes the Polish letters, which SQLite's built-in case folding leaves
        // alone, so a match has to handle more than ASCII.
        nazwy << (i % 2 ? nazwa.toUpper() : nazwa);
    }
    for (auto _ : stan) {
        // Created inside the loop, so whatever the worker prepares for its first look-ups is
        // measured too.
        TQorAktual praca(s.Baza.get(), s.Wykazy.get(), obsluga);
        int znalezione = 0;
        for (const QString& nazwa : nazwy)
            znalezione += praca.ZnajdzAsortyment(nazwa, -1) > 0;
        if (znalezione != LiczbaWyszukan)
            stan.SkipWithError("not every name was found");
    }
    stan.counters["wyszukania/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaWyszukan, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ZnajdzAsortyment)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
