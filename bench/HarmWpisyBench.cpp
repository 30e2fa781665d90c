// The schedule-entry list over 100,000 entries on SQLite against plain sqlite3 in the same run: the first
// page with its details against a SELECT of that page, the whole index by name against a SELECT of the ids so
// ordered, and with 50 shops chosen every page completed against that SELECT joined with the shop lists.
// Each figure is printed with its ratio and limit.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_Filtr_HZCSklepy.h"
#include "lists/QORWykLadWTle_HarmWpisy.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <string>

namespace
{
// Must stay below 100003, the modulus in the seeded names: 7919 and 100003 are both prime, so i *
// 7919 gives a different remainder for each i up to this count and no two entries share a name.
constexpr int Wpisow = 100000;

// Built on first use inside TDane's constructor, hence completed before TDane and destroyed after
// it, so Baza and Wykazy go while their directory still exists.
QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// Entries of the four one-off and promotion types, planned or running, each naming three of 200 shops.
struct TDane {
    // Declared before Wykazy, which is created on this database; members are destroyed in reverse
    // order, so the database outlives its user.
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    sqlite3* Surowa = nullptr;
    TDane()
    {
        Baza = BazaPomiaru(Katalog(), QStringLiteral("harm.sqlite"));
        // Entry 1 is named W7919 and entry 13 W2944 (102947 - 100003), so name order differs from
        // id order and sorting by name is real work. The types 0 to 3, Aktywny 1 and Uwzgledniony
        // 0 or 1 let every row pass the conditions of the plain statements.
        Baza->ExecSQL(
            QStringLiteral(
                "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, "
                "WaznyDo) select i, i % 4, 'W' || ((i * 7919) % 100003), '', 1, i % 2, "
                "'2026-05-01 00:00:00.000', '2026-06-01 23:59:00.000' from n")
                .arg(Wpisow));
        // Entry 1 gets the shops 1;7;13. The ids are remainders modulo 200, so they can repeat
        // within one entry: entry 200 gets 0;0;0.
        Baza->ExecSQL(
            QStringLiteral("insert into Zasob (Tabela, Id, Typ, Sciezka) select 1021, HarmId, 'Sklepy', "
                           "(HarmId % 200) || ';' || ((HarmId * 7) % 200) || ';' || ((HarmId * 13) % 200) "
                           "from HarmWpis"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        // A second connection to the same file, opened after the rows are in, lets the reference
        // statements run without passing through Baza.
        sqlite3_open(Katalog().filePath(QStringLiteral("harm.sqlite")).toUtf8().constData(), &Surowa);
    }
    static TDane& Get()
    {
        static TDane d;
        return d;
    }
};

// Holds the list by reference together with the position values given to both loading and
// synchronising, so it must not outlive the list.
struct TPoll {
    TQORWykLadWTle_HarmWpisy& Lista;
    int Biezacy = 0, Gorny = 0, Liczba = 0, Widoczne = 30;
    void Wczytaj() { Lista.RozpocznijWczytywanie(Biezacy, Gorny, Liczba, Widoczne); }
    template <class F> void Do(F warunek)
    {
        // The condition is tested before each round and is the sole way out. The pause of a
        // millisecond per round counts towards the measured time.
        while (!warunek()) {
            bool a, b;
            Lista.Synchronizuj(Biezacy, Gorny, Liczba, a, b, Widoczne);
            Lista.SprawdzWatki();
            QThread::msleep(1);
        }
    }
};

double Surowe(const char* sql)
{
    QElapsedTimer z;
    z.start();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(TDane::Get().Surowa, sql, -1, &s, nullptr);
    long long suma = 0;
    // Asking for the size of every column makes SQLite produce each value, and the sum is handed
    // to DoNotOptimize so that the reads count as used.
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return z.nsecsElapsed() / 1e9;
}

// A new list for each measurement, created before the caller starts its timer, so no run begins
// with pages loaded by an earlier one.
TDmQORWDBase::TModul<TQORWykLadWTle_HarmWpisy> Lista()
{
    return TDmQORWDBase::Utworz<TQORWykLadWTle_HarmWpisy>(TDane::Get().Wykazy.get(), 0, -1);
}

double PierwszaStrona()
{
    auto lista = Lista();
    TPoll p{*lista};
    QElapsedTimer z;
    z.start();
    p.Wczytaj();
    // Row 0 having a name marks the page as arrived; this works because every seeded name starts
    // with W and is never empty.
    p.Do([&] { return !lista->PodajTekst(0, TQORWykLadWTle_HarmWpisy::KolNazwa).isEmpty(); });
    // The time is taken before loading is stopped, so the stopping is not part of the figure.
    const double t = z.nsecsElapsed() / 1e9;
    lista->ZatrzymajWczytywanie();
    return t;
}

double CalyIndeks(bool zeSklepami)
{
    auto lista = Lista();
    if (zeSklepami) {
        auto* f = new TQORWykLadWTle_Filtr_HZCSklepy(true, true);
        // Chooses the shops 0, 4, up to 196. As 200 is divisible by 4 and 7 and 13 are odd, an
        // entry names one of them exactly when its HarmId is divisible by 4, which is 25,000 of
        // the 100,000.
        for (int s = 0; s < 50; ++s)
            f->PodajSklepy().Add(s * 4);
        lista->PodajUstawienia().PodajFiltry().Dodaj(f);
    } else {
        lista->PodajUstawienia().UstawSortowanie(TQORWykLadWTle_HarmWpisy::KolNazwa, true);
    }
    TPoll p{*lista};
    QElapsedTimer z;
    z.start();
    p.Wczytaj();
    p.Do([&] { return lista->CzyIndeksKompletny(); });
    const double t = z.nsecsElapsed() / 1e9;
    lista->ZatrzymajWczytywanie();
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Builds the data now; otherwise the first measurement to call Get would include the seeding.
    TDane::Get();
    // The plain statements keep what the list's default filters keep: entries, active, planned or running.
    ZarejestrujPomiar("PierwszaStronaNasza", [] { return PierwszaStrona(); });
    ZarejestrujPomiar("PierwszaStronaSurowa", [] {
        return Surowe(
            "select HarmId, Aktywny, HarmTyp, Nazwa, Uwzgledniony, WaznyOd, WaznyDo, Opcje, CentrHarmId "
            "from HarmWpis where HarmTyp not in (4, 5) and Aktywny <> 0 and Uwzgledniony in (0, 1) "
            "order by HarmId limit 250");
    });
    ZarejestrujPomiar("IndeksNaszWgNazwy", [] { return CalyIndeks(false); });
    ZarejestrujPomiar("IndeksSurowyWgNazwy", [] {
        return Surowe("select HarmId from HarmWpis where HarmTyp not in (4, 5) and Aktywny <> 0 "
                      "and Uwzgledniony in (0, 1) order by Nazwa, HarmId");
    });
    ZarejestrujPomiar("SklepyNasze", [] { return CalyIndeks(true); });
    // One seeded Zasob row per entry makes the join return 100,000 rows. No shop is tested here:
    // the reference reads all the shop lists and leaves the choosing out.
    ZarejestrujPomiar("SklepySurowe", [] {
        return Surowe(
            "select HW.HarmId, Z.Sciezka from HarmWpis HW, Zasob Z where HW.HarmTyp not in (4, 5) "
            "and HW.Aktywny <> 0 and HW.Uwzgledniony in (0, 1) and Z.Tabela = 1021 and Z.Id = HW.HarmId "
            "and Z.Typ like 'Sklepy%' order by HW.HarmId");
    });
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nnasz czas / odniesienie:\n");
    // The names given here must equal the registered ones, and the ratios can be taken only after
    // the run has filled s.
    Stosunek(s, "pierwsza strona ze szczegółami / select strony", "PierwszaStronaNasza",
             "PierwszaStronaSurowa", 3.0);
    Stosunek(s, "cały indeks wg nazwy / select id wg nazwy", "IndeksNaszWgNazwy", "IndeksSurowyWgNazwy", 2.0);
    Stosunek(s, "50 sklepów, wszystkie strony / select z listami sklepów", "SklepyNasze", "SklepySurowe",
             2.0);
    return 0;
}
