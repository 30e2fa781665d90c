// How long a goods group with five chosen parameters takes to find the goods it excludes among 100,000 goods,
// half of them with their own values. The goods list pays it on every change of its parameter filter.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORGrupa.h"
#include "goods/DmQORParametr.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORTransakcja.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Fills categories, goods and parameters once, gives the group a choice of values for every
// parameter, and then times only PodajWykluczoneTowary. The goods buffer is loaded last, after the
// commit, so that it holds the finished data.
constexpr int LiczbaTowarow = 100000;
constexpr int LiczbaParametrow = 5;
constexpr int LiczbaKategorii = 10;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORGrupa> Grupa;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("grupy.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Grupa = TDmQORWDBase::Utworz<TDmQORGrupa>(nullptr, Wykazy.get());

        TQORTransakcja transakcja(*Baza);
        for (int k = 1; k <= LiczbaKategorii; ++k)
            Baza->ExecSQL(QStringLiteral("insert into Kategoria (Nazwa) values (:N)"),
                          {{QStringLiteral("N"), QStringLiteral("K%1").arg(k)}});
        // KatId is computed as i % 10 + 1, so it relies on the categories having received ids 1 to
        // 10. Each category gets 10,000 goods.
        Baza->ExecSQL(
            QStringLiteral("insert into Towar (Kod, Nazwa, KatId) "
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                           "select 'T' || i, 'Towar ' || i, i % :K + 1 from n"),
            {{QStringLiteral("Ile"), LiczbaTowarow}, {QStringLiteral("K"), LiczbaKategorii}});
        for (int p = 0; p < LiczbaParametrow; ++p) {
            auto parametr = TDmQORWDBase::Utworz<TDmQORParametr>(nullptr, Wykazy.get());
            parametr->UstawNazwe(QStringLiteral("P%1").arg(p));
            parametr->UstawZakres(true);
            parametr->UstawWartMin(0);
            parametr->UstawWartMax(9);
            // The id given on saving ties the category defaults, the goods' own values and the
            // group's choice to the same parameter.
            const int parId = parametr->Zapisz();
            // Every category carries the parameter but the last, whose goods are all excluded.
            Baza->ExecSQL(QStringLiteral("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) "
                                         "select KatId, :P, 1, KatId % 10 from Kategoria where KatId < :K"),
                          {{QStringLiteral("P"), parId}, {QStringLiteral("K"), LiczbaKategorii}});
            // Goods with even ids get a value of their own, from 0 to 9: item 6 with parameter 2
            // gets 8, which is among the chosen values, and with parameter 3 it gets 9, which is
            // not. Goods with odd ids get no row here and have only their category's WartDom.
            Baza->ExecSQL(
                QStringLiteral("insert into TowWartosc (TowId, ParId, Wartosc) "
                               "select TowId, :P, (TowId + :P) % 10 from Towar where TowId % 2 = 0"),
                {{QStringLiteral("P"), parId}});
            TMacSetOfIntegers wybor;
            wybor.Add(0);
            wybor.Add(8);
            Grupa->UstawWartosciParametru(wybor, parId);
        }
        transakcja.Zatwierdz();
        Wykazy->PodajBuforTowarow()->WczytajWszystko(0);
    }
};

void WykluczoneTowary(benchmark::State& stan)
{
    // Static, because the library may call this function several times while it settles the number
    // of iterations. The data is built on the first call, before the timed loop.
    static Srodowisko srodowisko;
    TMacSetOfIntegers wykluczone;
    for (auto _ : stan)
        benchmark::DoNotOptimize(srodowisko.Grupa->PodajWykluczoneTowary(wykluczone));
    // The same set is passed to every iteration, so this is the count left by the last one.
    stan.counters["wykluczone"] = wykluczone.GetCount();
}
BENCHMARK(WykluczoneTowary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
