// How long the configuration module takes to load every group of a database in which every parameter of the
// catalogue (and of the run-time groups) is stored. The start of the program and every contractor import pay
// it.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QMap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("konfiguracja.sqlite"));

        // Every parameter stored under its group, so that every load finds a row for each of them.
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        wykazy->WczytajWszystkieGrupy();
        QMap<QString, TMConfig> grupy;
        for (int s = 0; s < LiczbaSkladnikowKonfiguracji; ++s) {
            const auto skladnik = TSkladnikKonfiguracji(s);
            TMConfig& grupa = grupy[TKatalogParametrow::NazwaGrupy(skladnik)];
            const TMCfgParams& params = wykazy->Skladnik(skladnik).GetParams();
            for (int i = 0; i < params.GetCount(); ++i)
                grupa.AddParam(params.GetItem(i)->GetName(), params.GetItem(i)->GetValue());
        }
        for (auto it = grupy.cbegin(); it != grupy.cend(); ++it)
            Baza->ZapiszKonfiguracje(it.value(), it.key());
    }
};

void WczytanieWszystkichGrup(benchmark::State& stan)
{
    static Srodowisko srodowisko;
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, srodowisko.Baza.get());
    wykazy->WczytajWszystkieGrupy();
    for (auto _ : stan)
        wykazy->WczytajWszystkieGrupy();
}
BENCHMARK(WczytanieWszystkichGrup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
