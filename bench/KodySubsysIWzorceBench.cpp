// EDI matching finds goods by an outside code for every line it reads, and deleting or changing goods asks
// whether they stand in templates: both must stay close to the engine's own indexed look-up.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORWzorzec.h"
#include "goods/QORSubsys.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace
{

// Sets two look-ups against the same queries run directly on SQLite, and records both times and
// their ratio. Srodowisko fills one database file that both benchmarks share through Dane. Within
// an iteration our function runs over all keys first, then the engine alone runs over the same
// keys through a second connection to that file. Zglos receives the two times and applies the
// limit.
constexpr int LiczbaTowarow = 10000;
// Ten codes for each goods item.
constexpr int LiczbaKodow = 100000;
// With four positions each, the templates hold 20,000 rows, so each of the first 5,000 goods
// stands in four of them.
constexpr int LiczbaWzorcow = 5000;
constexpr int LiczbaWyszukan = 10000;
// Our look-up may cost this many times the engine's own.
constexpr double NajwyzejRazy = 3;

struct Srodowisko {
    QTemporaryDir Katalog;
    QString Plik;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QStringList Szukane;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("subsys.sqlite"));
        Plik = Katalog.filePath(QStringLiteral("subsys.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Baza->StartTransakcji();
        // The inserts below and the template benchmark refer to goods by the ids 1 to 10,000, so
        // they count on numbering that starts at 1 in a new table.
        for (int i = 0; i < LiczbaTowarow; ++i)
            Baza->ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa) values (:Kod, :Kod)"),
                          {{QStringLiteral("Kod"), QString::number(100000 + i)}});
        // EDI0012345 leads to goods 2346, and its KodZgrzewki, 102345, is that goods item's own
        // Kod.
        for (int i = 0; i < LiczbaKodow; ++i)
            Baza->ExecSQL(
                QStringLiteral("insert into Subsys (KodSubsys, TowId, Domyslny, KodZgrzewki, IleWZgrzewce)"
                               " values (:Kod, :TowId, 0, :Zgrzewka, 6)"),
                {{QStringLiteral("Kod"), QStringLiteral("EDI%1").arg(i, 7, 10, QLatin1Char('0'))},
                 {QStringLiteral("TowId"), 1 + i % LiczbaTowarow},
                 {QStringLiteral("Zgrzewka"), QString::number(100000 + i % LiczbaTowarow)}});
        // Four positions a template over the first half of the goods: the other half stands in none.
        for (int w = 0; w < LiczbaWzorcow; ++w) {
            // Template 0 holds goods 1 to 4, template 1249 holds 4997 to 5000, and template 1250
            // starts again at 1.
            Baza->ExecSQL(QStringLiteral("insert into Wzorzec (TypWzorca, Nazwa) values (:Typ, 'W')"),
                          {{QStringLiteral("Typ"), w % 4}});
            // Kept in a variable because the position inserts below would change the last id.
            const int id = Baza->PobierzAutoId();
            for (int p = 0; p < 4; ++p)
                Baza->ExecSQL(
                    QStringLiteral("insert into PozWz (WzId, Kolejnosc, TowId) values (:W, :K, :T)"),
                    {{QStringLiteral("W"), id},
                     {QStringLiteral("K"), p},
                     {QStringLiteral("T"), 1 + (w * 4 + p) % (LiczbaTowarow / 2)}});
        }
        // The commit has to come before the benchmarks open their second connection, which sees
        // only committed rows.
        Baza->KoniecTransakcji();
        // 7919 shares no factor with 100,000, so the 10,000 codes sought are all different, all
        // present and out of order: EDI0000000, EDI0007919, EDI0015838 and so on.
        for (int i = 0; i < LiczbaWyszukan; ++i)
            Szukane << QStringLiteral("EDI%1").arg((i * 7919) % LiczbaKodow, 7, 10, QLatin1Char('0'));
    }
};

Srodowisko& Dane()
{
    static Srodowisko srodowisko;
    return srodowisko;
}

double Sekundy(const QElapsedTimer& zegar)
{
    return double(zegar.nsecsElapsed()) / 1e9;
}

// Both times and their ratio; a ratio above the bound fails the benchmark.
void Zglos(benchmark::State& stan, double nasz, double silnik)
{
    // Counters are overwritten in each iteration, so the report shows the last pass and not an
    // average.
    stan.counters["nasz_s"] = nasz;
    stan.counters["sqlite3_s"] = silnik;
    stan.counters["nasz/sqlite3"] = nasz / silnik;
    // The comparison is strict: 1.5 s against 0.5 s still passes, 1.6 s fails.
    if (nasz > NajwyzejRazy * silnik)
        stan.SkipWithError("our look-up costs more than three times the engine's own");
}

void BM_ZnajdzTowarPoKodzieSubsys(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    // Opened and prepared before the loop, so the engine's side is charged only for binding and
    // stepping.
    TSamSilnikSQLite silnik(s.Plik, {"select TowId, DataDok, NrDok, KodZgrzewki, IleWZgrzewce from Subsys "
                                     "where KodSubsys = :Kod"});
    if (!silnik.Gotowy()) {
        stan.SkipWithError("the engine alone did not prepare its statement");
        return;
    }
    // The codes are turned into UTF-8 beforehand to keep that conversion out of the engine's time.
    std::vector<QByteArray> kody;
    for (const QString& k : s.Szukane)
        kody.push_back(k.toUtf8());
    for (auto _ : stan) {
        QElapsedTimer zegar;
        zegar.start();
        int znalezione = 0;
        for (const QString& kod : s.Szukane) {
            TTowarSubsys wynik;
            znalezione += ZnajdzTowarPoKodzieSubsys(s.Wykazy.get(), kod, wynik) ? 1 : 0;
        }
        const double nasz = Sekundy(zegar);
        zegar.restart();
        for (const QByteArray& kod : kody) {
            // Statements are numbered from 0 here, but SQLite numbers bound parameters from 1.
            silnik.Tekst(0, 1, kod);
            silnik.Krok(0);
        }
        const double czysty = Sekundy(zegar);
        benchmark::DoNotOptimize(znalezione);
        Zglos(stan, nasz, czysty);
    }
}
// An iteration spans both halves, so the time the library prints is their sum; the counters hold
// the separate figures.
BENCHMARK(BM_ZnajdzTowarPoKodzieSubsys)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CzyTowarWeWzorcach(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    TSamSilnikSQLite silnik(s.Plik, {"select WzId from PozWz where TowId = :TowId"});
    if (!silnik.Gotowy()) {
        stan.SkipWithError("the engine alone did not prepare its statement");
        return;
    }
    for (auto _ : stan) {
        QElapsedTimer zegar;
        zegar.start();
        int we = 0;
        // Goods 1 to 5,000 stand in templates and the rest in none, so hits and misses weigh
        // equally.
        for (int t = 1; t <= LiczbaTowarow; ++t)
            we += CzyTowarWeWzorcach(s.Wykazy.get(), t) ? 1 : 0;
        const double nasz = Sekundy(zegar);
        zegar.restart();
        for (int t = 1; t <= LiczbaTowarow; ++t) {
            sqlite3_bind_int(silnik.Polecenie(0), 1, t);
            silnik.Krok(0);
        }
        const double czysty = Sekundy(zegar);
        benchmark::DoNotOptimize(we);
        Zglos(stan, nasz, czysty);
    }
}
BENCHMARK(BM_CzyTowarWeWzorcach)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
