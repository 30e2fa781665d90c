// The saving step of the configuration flags every head-office goods item and every contractor for the shops
// with one statement per kind: 100,000 goods rows of the shops and 100,000 contractors must take well under a
// second on SQLite.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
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
        Baza = BazaPomiaru(Katalog, QStringLiteral("flagi.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        // Ten shops of 10,000 goods each, and 100,000 contractors.
        Baza->StartTransakcji();
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000) "
                           "insert into SklepFlagi (SklepId, TowId) select i % 10 + 1, i from n"));
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000) "
                           "insert into Kontrahent (KontrId, Nazwa) select i, 'Kontrahent ' || i from n"));
        Baza->KoniecTransakcji();
    }
};

void OznaczenieTowarowIKontrahentow(benchmark::State& stan)
{
    static Srodowisko srodowisko;
    for (auto _ : stan) {
        srodowisko.Wykazy->DoWyslaniaTowaryCentralne = true;
        srodowisko.Wykazy->DoWyslaniaKontrahenci = true;
        srodowisko.Wykazy->OznaczDoWyslaniaNaSklepy();
    }
    stan.SetItemsProcessed(stan.iterations() * 200000);
}
BENCHMARK(OznaczenieTowarowIKontrahentow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
