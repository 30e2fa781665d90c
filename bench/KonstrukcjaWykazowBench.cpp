// How long constructing the configuration module takes with a language loaded that translates every title,
// drop list and sample value of the catalogue. The main window and every run pay it once at start.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFile>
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

        // A text for every key, three entries for every drop list.
        QByteArray jezyk;
        for (const auto& blok : TKatalogParametrow::BlokiTlumaczenia()) {
            const QByteArray klucz(blok.Klucz);
            jezyk += "QorWyDok_DQorWDWy\t" + klucz + '\t';
            jezyk += blok.Rodzaj == TBlokTlumaczenia::btLista ? "one " + klucz + "\\ntwo\\nthree"
                                                              : "text " + klucz;
            jezyk += '\n';
        }
        const QString plik = Katalog.filePath(QStringLiteral("jezyk.txt"));
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly) || f.write(jezyk) != jezyk.size())
            throw std::runtime_error("language file");
        f.close();
        if (!TMLgTools::LoadLanguage(plik))
            throw std::runtime_error("language file");
    }
};

void KonstrukcjaZTlumaczeniem(benchmark::State& stan)
{
    static Srodowisko srodowisko;
    for (auto _ : stan) {
        auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, srodowisko.Baza.get());
        benchmark::DoNotOptimize(wykazy.get());
    }
}
BENCHMARK(KonstrukcjaZTlumaczeniem)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
