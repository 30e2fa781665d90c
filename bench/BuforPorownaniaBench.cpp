// The shop-group comparison's buffer at its capacity of 100,000 values (100 shops by 1,000 goods): looking
// every value up in a shuffled order, beside a hash map of the same keys as the reference.

#include "bench/support/NajkrotszePomiary.h"
#include "goods/QORPGSBufor.h"
#include "goods/QORPGSDana.h"
#include "goods/QORPGSKwerenda.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace
{

// Two timed passes look up the same 100,000 shop and goods pairs, in one shuffled order: one in
// the buffer, one in a hash map filled from that buffer. Both share a single data set made on
// first use, and main makes it before registering them so that no pass pays for the loading. The
// ratio of the two times is then printed, with the buffer's reads per second.
constexpr int Sklepy = 100;
constexpr int Towary = 1000;
constexpr int Typ = 6;

struct TDane {
    TQORPGSBufor Bufor;
    std::unordered_map<std::uint64_t, const TQORPGSDana*> Mapa;
    std::vector<std::pair<int, int>> Klucze;

    TDane()
    {
        TMacSetOfIntegers towary;
        for (int t = 1; t <= Towary; ++t)
            towary.Add(t);
        TQORPGSBufor::TKolejka kolejka;
        for (int s = 1; s <= Sklepy; ++s) {
            TMacSetOfIntegers sklep;
            sklep.Add(s);
            Bufor.ZlecWczytanie(kolejka, Typ, sklep, towary);
            kolejka.Clear();
        }
        for (int s = 1; s <= Sklepy; ++s)
            for (int t = 1; t <= Towary; ++t) {
                Klucze.emplace_back(s, t);
                // Taken after the last shop is loaded. A value the buffer lacks is stored as null,
                // and OdczytMapy does not count nulls, so both passes count alike.
                Mapa[Klucz(s, t)] = Bufor.ZnajdzDanaPGS(Typ, s, t);
            }
        // The fixed seed repeats the order from run to run.
        std::shuffle(Klucze.begin(), Klucze.end(), std::mt19937(7));
    }
    static std::uint64_t Klucz(int s, int t)
    {
        // Type from bit 56, shop from bit 28, goods below it: shop 2 and goods 5 give 536,870,917
        // in the low 56 bits. Shop and goods must each stay under 2^28 or their bits overlap.
        return (std::uint64_t(Typ) << 56) | (std::uint64_t(unsigned(s)) << 28) | std::uint64_t(unsigned(t));
    }
};

TDane& Dane()
{
    static TDane dane;
    return dane;
}

double OdczytBufora()
{
    TDane& d = Dane();
    QElapsedTimer zegar;
    zegar.start();
    std::size_t znalezione = 0;
    for (const auto& [s, t] : d.Klucze)
        znalezione += d.Bufor.ZnajdzDanaPGS(Typ, s, t) != nullptr;
    const double czas = zegar.nsecsElapsed() / 1e9;
    // Using the count keeps the compiler from dropping the look-ups.
    benchmark::DoNotOptimize(znalezione);
    return czas;
}

double OdczytMapy()
{
    TDane& d = Dane();
    QElapsedTimer zegar;
    zegar.start();
    std::size_t znalezione = 0;
    for (const auto& [s, t] : d.Klucze) {
        const auto it = d.Mapa.find(TDane::Klucz(s, t));
        znalezione += it != d.Mapa.end() && it->second != nullptr;
    }
    const double czas = zegar.nsecsElapsed() / 1e9;
    benchmark::DoNotOptimize(znalezione);
    return czas;
}

} // namespace

int main(int argc, char** argv)
{
    Dane();
    const std::pair<const char*, double (*)()> pomiary[] = {
        {"OdczytBuforaPorownania", &OdczytBufora},
        {"OdczytUnorderedMap", &OdczytMapy},
    };
    for (const auto& [nazwa, pomiar] : pomiary)
        ZarejestrujPomiar(nazwa, pomiar, 5);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\n%d wartości w buforze, %zu odczytów w pomiarze\n", Dane().Bufor.PodajLiczbeDanych(),
                Dane().Klucze.size());
    Stosunek(s, "odczyt 100 000 wartości bufora / unordered_map", "OdczytBuforaPorownania",
             "OdczytUnorderedMap", 2.0);
    // Milliseconds to seconds: 50 ms becomes 0.05 s, which is 2,000,000 reads a second. A zero
    // time prints 0 instead of dividing.
    const double czas = s.Czasy["OdczytBuforaPorownania"] / 1000.0;
    std::printf("odczytów bufora na sekundę: %.0f (cel co najmniej 1 000 000)\n",
                czas > 0 ? double(Dane().Klucze.size()) / czas : 0.0);
    return 0;
}
