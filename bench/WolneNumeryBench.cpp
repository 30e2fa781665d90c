// Asking for a free number must stay quick in a large database: the first free central code (CKU) and the
// first free preferred till number over 100,000 goods and 200,000 extra codes, with the only gap near the end
// of each run. Prints the time per question. On SQLite, and on PostgreSQL when TRELVO_TEST_PG holds a
// server's connection string.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORTowar.h"
#include "goods/WolnyPrefPLU.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int LiczbaTowarow = 100000;
constexpr int LiczbaKodowDod = 200000;
// The one number left out of the goods' run; the goods after it take the next number.
constexpr int Luka = 99990;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORTowar> Towar;

    explicit Srodowisko(bool postgres)
    {
        if (postgres) {
            Serwer = std::make_unique<TBazaPomiaruPostgres>(Katalog, QStringLiteral("trelvo_wolne_numery"));
            Baza = std::move(Serwer->Baza);
        } else {
            Baza = BazaPomiaru(Katalog, QStringLiteral("wolne_numery.sqlite"));
        }
        Baza->ZapiszWartoscKonfiguracji(QStringLiteral("Centrala"), QStringLiteral("PrefixCKU"),
                                        QStringLiteral("P"));
        {
            TQORTransakcja transakcja(*Baza);
            // Goods i take number i below the gap and i + 1 from it on, as CKU and as till number; the extra
            // codes follow with the numbers after the goods'.
            const QString numer = QStringLiteral("(case when i < %1 then i else i + 1 end)").arg(Luka);
            Baza->ExecSQL(
                QStringLiteral("insert into Towar (Kod, Nazwa, Skrot, CKU, PrefPLU, Aktywny) "
                               "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                               "select cast(5900000000000 + i as varchar(13)), 'Towar', 'T', "
                               "'P' || substr(cast(1000000 + %2 as varchar(7)), 2, 6), %2, 1 from n")
                    .arg(LiczbaTowarow)
                    .arg(numer));
            Baza->ExecSQL(
                QStringLiteral(
                    "insert into KodDod (TowId, Kod, Kolejnosc, PrefPLU) "
                    "with recursive n(i) as (select 0 union all select i + 1 from n where i < %1) "
                    "select (select min(TowId) from Towar) + i % %2, cast(7100000000000 + i as varchar(13)), "
                    "i / %2, %3 + i from n")
                    .arg(LiczbaKodowDod - 1)
                    .arg(LiczbaTowarow)
                    .arg(LiczbaTowarow + 2));
            transakcja.Zatwierdz();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
        Towar->Nowy();
    }
    ~Srodowisko()
    {
        Towar.reset();
        Wykazy.reset();
        Baza.reset();
    }
};

bool BezSerwera(benchmark::State& stan, bool postgres)
{
    if (postgres && qEnvironmentVariableIsEmpty("TRELVO_TEST_PG")) {
        stan.SkipWithError("TRELVO_TEST_PG nie jest ustawione");
        return true;
    }
    return false;
}

void WolnyKodCKU(benchmark::State& stan, bool postgres)
{
    if (BezSerwera(stan, postgres))
        return;
    Srodowisko s(postgres);
    const QString oczekiwany = QStringLiteral("P%1").arg(Luka, 6, 10, QLatin1Char('0'));
    for (auto _ : stan) {
        const QString kod = s.Towar->ZnajdzWolnyKodCKU();
        if (kod != oczekiwany) {
            stan.SkipWithError(qPrintable(QStringLiteral("wolny kod CKU: ") + kod));
            return;
        }
    }
}

void WolnyNumerNaKasie(benchmark::State& stan, bool postgres)
{
    if (BezSerwera(stan, postgres))
        return;
    Srodowisko s(postgres);
    for (auto _ : stan) {
        const int numer = PodajWolnyPrefPLU(*s.Baza, {});
        if (numer != Luka) {
            stan.SkipWithError(qPrintable(QStringLiteral("wolny numer: %1").arg(numer)));
            return;
        }
    }
}

void CKUSQLite(benchmark::State& stan)
{
    WolnyKodCKU(stan, false);
}
void CKUPostgreSQL(benchmark::State& stan)
{
    WolnyKodCKU(stan, true);
}
void NumerNaKasieSQLite(benchmark::State& stan)
{
    WolnyNumerNaKasie(stan, false);
}
void NumerNaKasiePostgreSQL(benchmark::State& stan)
{
    WolnyNumerNaKasie(stan, true);
}
BENCHMARK(CKUSQLite)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CKUPostgreSQL)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(NumerNaKasieSQLite)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(NumerNaKasiePostgreSQL)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
