// How fast readers get decoded integers of parameters by number: an import reads its settings for every
// record, so a million reads of a mix of decoded parameters must stay well under a second.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("parametry.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
    }
};

// Parameters of several decoders: day counts, ranges with their own fallbacks, the rate in steps of ten,
// times of day, ids, the shop number and a plain drop list.
constexpr int Numery[] = {43, 152, 94, 724, 698, 554, 730, 28, 397, 6, 12, 87, 0, 600, 83, 40};

void OdczytLiczbParametrow(benchmark::State& stan)
{
    static Srodowisko srodowisko;
    for (auto _ : stan) {
        long long suma = 0;
        for (int i = 0; i < 1000000; ++i)
            suma += srodowisko.Wykazy->PodajParametr(Numery[i % std::size(Numery)])->GetAsInteger();
        benchmark::DoNotOptimize(suma);
    }
    stan.SetItemsProcessed(stan.iterations() * 1000000);
}
BENCHMARK(OdczytLiczbParametrow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
