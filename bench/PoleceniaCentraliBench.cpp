// How long one load of a shop's head-office commands takes with every key of "PoleceniaZCentrali" stored.
// Every integer read of a parameter that head office imposes on a shop loads them afresh.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "platform/korvel/MConfig.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Saves the text "1" under each of these names in a temporary database, then times reading them
// back into a new command object. The database is built once and shared by every run of the
// benchmark function, while the lists module is made anew for each run, before the clock starts.
// The timed loop therefore holds just the construction, the load and the destruction of the
// command object.
const char* const Klucze[] = {
    "OstatniEksportZeSklepu",
    "PotwierdzenieEksportuZeSklepu",
    "OstatniImportZCentrali",
    "EksportPelny",
    "ReplikacjaSzyfrowana",
    "ReplikacjaParagonow",
    "ReplikacjaSzablonowMenu",
    "ReplikacjaRegulPunktowych",
    "SumowaniePunktowWCentrali",
    "NaliczaniePktLojWCentrali",
    "CentralnaObslugaReklamacji",
    "WyborWSklepieReplikowanychTypowDok",
    "HZCPromocjaWSklepieZnosiBlokadeCenSp",
    "BlokadaWzorcowPrzesuniec",
    "BlokadaWzorcowReceptur",
    "BlokadaWzorcowZbiorczychReceptur",
    "DokPrzesunieciaTylkoWzorce",
    "StaleTekstyDokZCentrali",
    "StaleTekstyDokParamZCentrali",
    "MarginesProcBlokCenyZak",
    "MarginesPLNBlokCenyZak",
    "ReplikacjaTowarowWTrybieZgodnosci",
    "JakaBlokadaMarzy",
    "SpecjalneBlokadyWSklepie",
    "ReplikowacMniejDanychDoCentrali",
    "WolnoDodawacKodyEAN",
    "WolnoDodawacKodyWazone",
    "WolnoDodawacKodyInne",
    "NarzucacSklepomBlokadeWydrukuEtykiet",
    "NarzucacSklepomStraty",
    "NarzucacSklepomZapasGenZamAsort",
    "NarzucacSklepomUzycieZapasuZAsort",
    "NarzucacUzytkownikowNaSklepy",
    "NarzucacRoleUzytkownikow",
    "NarzucacRoleKasjerow",
    "NarzucacPasekNarzedziowy",
    "NarzucacWymuszanieZmianyHaslaUz",
    "NarzucacSklepomKontroleStatusuDoZam",
    "NarzucacSklepomCzasAlarmuReplikacji",
    "NarzucacSklepomUzywanieAlarmuReplikacji",
    "NarzucacSklepomPowodyKorekty",
    "NarzucacSklepomJednostkiMiary",
    "NarzucacWzorceGrupowegoGenReceptur",
    "NarzucacUstawieniaAutoLogout",
    "NarzucacUstawieniaHaselUz",
    "NarzucacDodatkiDoWynagrodzen",
    "NarzucacBankiIKontaBankowe",
    "NarzucacProwizjeIOdsetki",
    "NarzucacDefinicjeKodow",
    "NarzucacMarzownik",
    "NarzucacFlagiKrajow",
};

struct Srodowisko {
    // Declared before Baza and so destroyed after it: the database object is gone before its
    // directory is deleted.
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("polecenia.sqlite"));
        TMConfig grupa;
        for (const char* klucz : Klucze)
            grupa.AddParam(QLatin1String(klucz), QStringLiteral("1"));
        // The group is filled in memory first and saved in one call, under the section name the
        // commands are stored by.
        Baza->ZapiszKonfiguracje(grupa, QStringLiteral("PoleceniaZCentrali"));
    }
};

void WczytaniePolecenCentrali(benchmark::State& stan)
{
    // The library may call this function several times while it looks for an iteration count.
    // Being static, the environment is built at the first call only, outside the timed loop.
    static Srodowisko srodowisko;
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, srodowisko.Baza.get());
    for (auto _ : stan) {
        TQORPoleceniaCentraliDlaSklepu polecenia(wykazy.get());
        polecenia.Wczytaj();
        // Keeps the compiler from dropping the load as work whose result nobody reads.
        benchmark::DoNotOptimize(polecenia.EksportPelny);
    }
}
BENCHMARK(WczytaniePolecenCentrali)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
