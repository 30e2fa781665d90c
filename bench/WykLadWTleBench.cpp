// A background list of 100,000 rows on SQLite against plain sqlite3 in the same run: the first visible page
// with its details against a SELECT of that page and its columns, the whole index sorted by a text column
// against a SELECT of the keys in that order, the summary of a money column against a plain sum, and a
// re-sort begun while the index loads against a fresh load. Each figure is printed with its ratio and limit.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/lists/WykazTestowy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>

namespace
{
// Keep this below 100003: the fill makes names from i * 7919 modulo that number, and they stay
// distinct only while i is smaller than it.
constexpr int Wierszy = 100000;

// The directory is made on first use. The constructor of TDane calls this while its own static
// object is still being built, so the directory is finished first and destroyed last, after the
// database object in TDane has let go of its file.
QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// One table read by two routes: Baza serves the background lists, and Surowa is a separate sqlite3
// connection to the same file for the reference statements.
struct TDane {
    std::unique_ptr<TQORBazaDanych> Baza;
    sqlite3* Surowa = nullptr;
    TDane()
    {
        Baza = BazaPomiaru(Katalog(), QStringLiteral("wykaz.sqlite"));
        Baza->ExecSQL(QStringLiteral("create table WykTest (Id integer primary key, Sklep integer, "
                                     "Nazwa varchar(40), Kwota numeric(15,4))"));
        // Names run in a different order from the keys, so sorting by name is real work: i = 1
        // gives N7919, i = 13 gives 102947 % 100003, so N2944. Amounts go from 0 to 999 * 1.25 =
        // 1248.75. Keep the space after each modulo sign, because QString::arg would read a
        // percent sign followed directly by a digit as a place marker.
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into WykTest select i, null, 'N' || ((i * 7919) % 100003), "
                           "(i % 1000) * 1.25 from n")
                .arg(Wierszy));
        // Opened only once the table is filled. sqlite3_open expects the path in UTF-8.
        sqlite3_open(Katalog().filePath(QStringLiteral("wykaz.sqlite")).toUtf8().constData(), &Surowa);
    }
    static TDane& Get()
    {
        static TDane d;
        return d;
    }
};

// Polls as the window's timer does, but every millisecond, until the condition holds.
struct TPoll {
    // Held by reference, so the list has to outlive the poll object.
    TWykazTestowy& Lista;
    int Biezacy = 0, Gorny = 0, Liczba = 0, Widoczne = 30;
    void Wczytaj() { Lista.RozpocznijWczytywanie(Biezacy, Gorny, Liczba, Widoczne); }
    // The condition is tested before the first synchronisation and then after every pause of 1 ms,
    // so a measured time can run over by about one pause. There is no time limit: the condition
    // passed in has to come true at some point.
    template <class F> void Do(F warunek)
    {
        while (!warunek()) {
            bool a, b;
            Lista.Synchronizuj(Biezacy, Gorny, Liczba, a, b, Widoczne);
            QThread::msleep(1);
        }
    }
};

// Returns seconds, with preparing and finalizing the statement included. Asking for the byte
// length of each column makes SQLite fetch every value and turn numbers into text, so the
// reference pays for reading the data and not just for stepping over rows.
double Surowe(const char* sql)
{
    QElapsedTimer z;
    z.start();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(TDane::Get().Surowa, sql, -1, &s, nullptr);
    long long suma = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return z.nsecsElapsed() / 1e9;
}

// Each call builds a new list, so nothing loaded by an earlier repetition shortens this one. The
// clock covers the start of loading up to the moment row 0 has its name; the other visible rows
// are not waited for.
double PierwszaStrona(bool wgNazwy)
{
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(TDane::Get().Baza.get(), false);
    if (wgNazwy)
        lista->PodajUstawienia().UstawSortowanie(TWykazTestowy::KolNazwa, true);
    TPoll p{*lista};
    QElapsedTimer z;
    z.start();
    p.Wczytaj();
    p.Do([&] { return !lista->PodajTekst(0, TWykazTestowy::KolNazwa).isEmpty(); });
    const double t = z.nsecsElapsed() / 1e9;
    // Stopped after the time is taken, so ending the rest of the load is not counted.
    lista->ZatrzymajWczytywanie();
    return t;
}

// Same course as PierwszaStrona sorted by name, but the wait ends when the list reports its index
// complete, whether or not any row text has arrived.
double CalyIndeks()
{
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(TDane::Get().Baza.get(), false);
    lista->PodajUstawienia().UstawSortowanie(TWykazTestowy::KolNazwa, true);
    TPoll p{*lista};
    QElapsedTimer z;
    z.start();
    p.Wczytaj();
    p.Do([&] { return lista->CzyIndeksKompletny(); });
    const double t = z.nsecsElapsed() / 1e9;
    lista->ZatrzymajWczytywanie();
    return t;
}

double Podsumowanie()
{
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(TDane::Get().Baza.get(), false);
    // Has to be set before loading starts, as the wait below ends only when the amount column has
    // a summary text.
    lista->Podsumowania = true;
    TPoll p{*lista};
    QElapsedTimer z;
    z.start();
    p.Wczytaj();
    p.Do([&] { return !lista->PodajTekstPodsumowania(TWykazTestowy::KolKwota).isEmpty(); });
    const double t = z.nsecsElapsed() / 1e9;
    lista->ZatrzymajWczytywanie();
    return t;
}

// Starts one load by name, then asks for the same column with the opposite flag. The clock starts
// after the change of order, so it covers the second start, with whatever that needs to do about
// the first load, up to the first name.
double PrzesortowanieWTrakcie()
{
    auto lista = TDmQORWDBase::Utworz<TWykazTestowy>(TDane::Get().Baza.get(), false);
    lista->PodajUstawienia().UstawSortowanie(TWykazTestowy::KolNazwa, true);
    TPoll p{*lista};
    p.Wczytaj();
    // Gives the first load time to get under way. Without the pause the second start would hardly
    // differ from a fresh load.
    QThread::msleep(30);
    lista->PodajUstawienia().UstawSortowanie(TWykazTestowy::KolNazwa, false);
    QElapsedTimer z;
    z.start();
    p.Wczytaj();
    p.Do([&] { return !lista->PodajTekst(0, TWykazTestowy::KolNazwa).isEmpty(); });
    const double t = z.nsecsElapsed() / 1e9;
    lista->ZatrzymajWczytywanie();
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Builds and fills the database before anything is timed. Surowe calls Get after starting its
    // clock, so a lazy first call there would count the whole fill.
    TDane::Get();
    // The names given here are the keys by which Stosunek finds the figures below, so change them
    // in both places.
    ZarejestrujPomiar("PierwszaStronaNasza", [] { return PierwszaStrona(false); });
    ZarejestrujPomiar("PierwszaStronaSurowa",
                [] { return Surowe("select Id, Nazwa, Kwota from WykTest order by Id limit 250"); });
    ZarejestrujPomiar("IndeksNaszWgNazwy", [] { return CalyIndeks(); });
    ZarejestrujPomiar("IndeksSurowyWgNazwy",
                [] { return Surowe("select coalesce(Sklep, -1) as Sklep, Id from WykTest order by Nazwa"); });
    ZarejestrujPomiar("PodsumowanieNasze", [] { return Podsumowanie(); });
    ZarejestrujPomiar("PodsumowanieSurowe", [] { return Surowe("select sum(Kwota) from WykTest"); });
    ZarejestrujPomiar("PierwszaStronaSwiezaWgNazwy", [] { return PierwszaStrona(true); });
    ZarejestrujPomiar("PierwszaStronaPoPrzesortowaniu", [] { return PrzesortowanieWTrakcie(); });
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nnasz czas / odniesienie:\n");
    Stosunek(s, "pierwsza strona ze szczegółami / select strony", "PierwszaStronaNasza",
             "PierwszaStronaSurowa", 3.0);
    Stosunek(s, "cały indeks wg nazwy / select kluczy wg nazwy", "IndeksNaszWgNazwy", "IndeksSurowyWgNazwy",
             2.0);
    Stosunek(s, "podsumowanie kwot / select sum", "PodsumowanieNasze", "PodsumowanieSurowe", 2.0);
    // Both figures are the list's own, so this limit holds a re-sort to 1.5 times a fresh first
    // page: 20 ms fresh allows 30 ms.
    Stosunek(s, "przesortowanie w trakcie / świeże wczytanie", "PierwszaStronaPoPrzesortowaniu",
             "PierwszaStronaSwiezaWgNazwy", 1.5);
    return 0;
}
