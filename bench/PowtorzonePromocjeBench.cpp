// The overlapping-promotions search of a schedule entry's check before saving, on SQLite: a new sale
// promotion of 5,000 goods against 2,000 stored sale promotions of 50 lines each, half of them overlapping
// its period, beside a plain sqlite3 join that finds the same overlapping lines; both printed with their
// ratio.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/PowtorzonePromocje.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace
{
// Builds one database of goods and promotions, then times two ways of finding the promotion lines
// that overlap an edited entry. Nasze calls the program's own search on prepared entry modules,
// and Surowe runs a single join over a second, raw connection to the same file. Both take their
// data from the one static TDane, which main creates before any measurement. Nasze leaves its
// number of found lines there, and Surowe compares its own row count with it.
constexpr int Towarow = 5000;
constexpr int Promocji = 2000;
constexpr int LiniiPromocji = 50;

// First called from the constructor of TDane, so the directory is complete before TDane is.
// Statics are destroyed in reverse order, which keeps the directory until the database object is
// gone.
QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

struct TDane {
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORHarmWpis> Wpis;
    TDmQORWDBase::TModul<TDmQORHarmWpis> Zakup;
    TQORKolejnoscTowarow Kolejnosc;
    sqlite3* Surowa = nullptr;
    size_t Znalezione = 0;
    TDane()
    {
        Baza = BazaPomiaru(Katalog(), QStringLiteral("promocje.sqlite"));
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Towar (TowId, Kod, Nazwa, Stawka, CenaEw, CenaDet, CenaHurt, "
                           "CenaNoc, CenaDod, Aktywny) select i, 'K' || i, 'Towar ' || i, 2300, 1, 2, "
                           "2, 2, 2, 1 from n")
                .arg(Towarow));
        // Even promotions overlap the edited one (May), odd ones lie in July.
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, "
                           "WaznyOd, WaznyDo) select i, 1, 'P' || i, '', 1, 0, case when i % 2 = 0 then "
                           "'2030-05-10 00:00:00.000' else '2030-07-01 00:00:00.000' end, case when i "
                           "% 2 = 0 then '2030-05-20 23:59:00.000' else '2030-07-10 23:59:00.000' end "
                           "from n")
                .arg(Promocji));
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i < %1) "
                           "insert into HarmCeny (HarmId, TowId, CenaDet, CenaHurt, CenaDod, CenaNoc) "
                           "select 1 + i / %2, 1 + (i * 37) % %3, 3, 2, null, null from n")
                .arg(Promocji * LiniiPromocji - 1)
                .arg(LiniiPromocji)
                .arg(Towarow));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        // The buffer is loaded after the inserts, so that it holds the new goods.
        Wykazy->WczytajBuforTowarow(false, 0);
        Wpis = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy.get());
        // The same type as the stored promotions have in HarmTyp. The entry called Zakup gets
        // another type and no goods.
        Wpis->UstawTyp(1);
        Wpis->UstawWaznyOd(TDateTime::FromQDate(QDate(2030, 5, 1)));
        Wpis->UstawWaznyDo(TDateTime::FromQDate(QDate(2030, 5, 31)));
        Zakup = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, Wykazy.get());
        Zakup->UstawTyp(3);
        // The entry and the order list receive the same goods in the same sequence, so that they
        // describe the same 5,000 lines.
        for (int t = 1; t <= Towarow; ++t) {
            Wpis->DodajTowar(t, -1);
            Kolejnosc.DodajTowar(t, -1);
        }
        // Opened last, when the tables are already filled through the other connection.
        sqlite3_open(Katalog().filePath(QStringLiteral("promocje.sqlite")).toUtf8().constData(), &Surowa);
    }
    static TDane& Get()
    {
        static TDane d;
        return d;
    }
};

double Sekundy(const QElapsedTimer& z)
{
    return z.nsecsElapsed() / 1e9;
}

// Gives the search empty result vectors in each run and times nothing but the call itself. Only
// the size of the sales result is stored for the comparison in Surowe.
double Nasze()
{
    TDane& d = TDane::Get();
    TWpisyDoPowtorzonychPromocji wpisy;
    wpisy.Sprzedaz = true;
    wpisy.WpisZakupu = d.Zakup.get();
    wpisy.WpisSprzedazy = d.Wpis.get();
    std::vector<TQORPromocjaTowaru> zakupu, sprzedazy;
    QElapsedTimer z;
    z.start();
    ZnajdzPowtorzonePromocje(wpisy, d.Kolejnosc, zakupu, sprzedazy);
    const double t = Sekundy(z);
    d.Znalezione = sprzedazy.size();
    return t;
}

// The same rows: the join with the period bounds bound, each row's columns read.
double Surowe()
{
    TDane& d = TDane::Get();
    QElapsedTimer z;
    // Started before the statement is prepared, so compiling, binding, stepping and finalizing are
    // all part of the time.
    z.start();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(
        d.Surowa,
        "select W.HarmId, W.HarmTyp, W.Nazwa, W.WaznyOd, W.WaznyDo, W.Opcje, C.TowId, C.CenaDet, "
        "C.CenaHurt, C.CenaDod, C.CenaNoc, T.Nazwa, T.Kod, T.Stawka from HarmWpis W, HarmCeny C, "
        "Towar T where T.TowId = C.TowId and W.HarmId = C.HarmId and W.Aktywny <> 0 and "
        "W.HarmTyp in (1) and W.WaznyOd <= ?1 and W.WaznyDo >= ?2",
        -1, &s, nullptr);
    // The end of the edited period is bound against the stored start, and its start against the
    // stored end. A promotion from 10 to 20 May passes both tests, while one starting on 1 July
    // fails the first; this leaves 1,000 promotions with 50 lines each, or 50,000 rows. Comparing
    // texts works because the fixed-width dates sort in time order.
    sqlite3_bind_text(s, 1, "2030-05-31 00:00:00.000", -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 2, "2030-05-01 00:00:00.000", -1, SQLITE_STATIC);
    long long suma = 0;
    size_t wiersze = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++wiersze;
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    }
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    const double t = Sekundy(z);
    // Zero means that the other measurement has not run or found nothing, so there is no count to
    // compare with.
    if (wiersze != d.Znalezione && d.Znalezione != 0)
        std::printf("rozne liczby wierszy: %zu / %zu\n", d.Znalezione, wiersze);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Builds the data here, so that the first measurement does not have to.
    TDane::Get();
    // Registered first so that its count of found lines is there when the plain join checks its
    // own.
    ZarejestrujPomiar("PromocjeNasze", Nasze);
    ZarejestrujPomiar("PromocjeSurowe", Surowe);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nznalezione linie: %zu\nnasz czas / odniesienie:\n", TDane::Get().Znalezione);
    Stosunek(s, "5 000 towarów wpisu wobec 2 000 promocji po 50 linii / join sqlite3", "PromocjeNasze",
             "PromocjeSurowe", 3.0);
    return 0;
}
