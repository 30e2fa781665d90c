// Price-change schedule entries on SQLite, each figure beside a reference timed in the same run and printed
// with its ratio and limit: an entry of 10,000 lines opened, loaded and saved against the same reads and
// inserts by plain prepared sqlite3 statements; 10,000 goods of an entry window sorted by name and by retail
// margin against a std::sort of the same keys read from the same sources; 20,000 entries listed with their
// shop column and shop filter against a plain SELECT of the same rows and columns.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "framework/QORMarza.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/DmQORListaHarmWpisow.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{
// Keep this below 10007, the prime modulus in the seeded goods names, so that the names stay
// distinct.
constexpr int Towarow = 10000;
// Counts the entries besides entry 1; they take the ids 2 to 20001.
constexpr int Wpisow = 20000;

// First called while TDane is being constructed, so the directory is destroyed after TDane and its
// database objects.
QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// 10,000 goods, entry 1 with a line for each, 20,000 further entries each naming three of 200 shops.
struct TDane {
    // Stands before Wykazy so that it is destroyed after it, since Wykazy is created on this
    // database.
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    sqlite3* Surowa = nullptr;
    TDane()
    {
        Baza = BazaPomiaru(Katalog(), QStringLiteral("harm.sqlite"));
        // Goods 1 becomes 'Towar 7919' with CenaEw 1.1 and CenaDet 2.1, goods 2 'Towar 5831'. The
        // two prices repeat together every 97 * 89 = 8633 goods, so goods 1 and 8634 have equal
        // prices and a sort by margin meets ties.
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Towar (TowId, Kod, Nazwa, Stawka, CenaEw, CenaDet, CenaHurt, "
                           "CenaNoc, CenaDod, Aktywny) select i, 'K' || i, 'Towar ' || ((i * 7919) % "
                           "10007), 2300, 1 + (i % 97) / 10.0, 2 + (i % 89) / 10.0, 2, 2, 2, 1 from n")
                .arg(Towarow));
        Baza->ExecSQL(
            QStringLiteral("insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, "
                           "WaznyOd, WaznyDo) values (1, 1, 'Duży', 'N', 1, 0, '2030-05-01 00:00:00.000', "
                           "'2030-06-01 23:59:00.000')"));
        // Selects from Towar, so the goods must already be inserted. Each line takes nine tenths
        // of the retail price, 1.89 for goods 1, and 'K' with the goods id as Inne, the same text
        // that WpisSurowy writes back.
        Baza->ExecSQL(
            QStringLiteral("insert into HarmCeny (HarmId, TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, "
                           "Stawka, Inne) select 1, TowId, CenaDet * 0.9, 0, 0, 0, Stawka, 'K' || TowId "
                           "from Towar"));
        // Counting starts at 2 because entry 1 exists already, and the bound of Wpisow + 1 still
        // gives 20,000 rows.
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 2 union all select i + 1 from n where i < %1) "
                           "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, "
                           "WaznyOd, WaznyDo) select i, i % 2, 'W' || i, 'N', 1, 0, "
                           "'2030-05-01 00:00:00.000', '2030-06-01 23:59:00.000' from n")
                .arg(Wpisow + 1));
        // Runs after both inserts into HarmWpis, so entry 1 gets a shop list too. The type
        // 'Sklepy0' fits the pattern 'Sklepy%' used by ListaSurowa.
        Baza->ExecSQL(
            QStringLiteral("insert into Zasob (Tabela, Id, Typ, Sciezka) select 1021, HarmId, 'Sklepy0', "
                           "(HarmId % 200) || ';' || ((HarmId * 7) % 200) || ';' || ((HarmId * 13) % 200) "
                           "from HarmWpis"));
        // The ids 0 to 199 cover every remainder modulo 200, so each shop named in an entry has a
        // row here; its number is the id plus one.
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i < 199) "
                           "insert into Sklep (SklepId, NrSklepu) select i, i + 1 from n"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        // Loaded once here, outside every timing; SortSurowy reads the goods names and purchase
        // prices from this buffer.
        Wykazy->WczytajBuforTowarow(false, 0);
        // The reference statements use this separate connection to the same file. Both connections
        // write entry 1, so neither may keep a write transaction open between measurements.
        sqlite3_open(Katalog().filePath(QStringLiteral("harm.sqlite")).toUtf8().constData(), &Surowa);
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

// Steps through all the rows and adds up the column sizes, so each value is really fetched. The
// statement is reset, not finalized, and remains the caller's to finalize.
long long Czytaj(sqlite3_stmt* s)
{
    long long suma = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    sqlite3_reset(s);
    return suma;
}

// The module is created anew before the timer starts, so creating it is not measured, while
// reading and saving are. Saving goes to the same entry 1 that the other measurements read.
double WpisNasz()
{
    TDane& d = TDane::Get();
    auto wpis = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, d.Wykazy.get());
    QElapsedTimer z;
    z.start();
    wpis->Wczytaj(1);
    benchmark::DoNotOptimize(wpis->PodajIloscTowarow());
    wpis->Zapisz();
    return Sekundy(z);
}

// The same header, shop and line reads, then the lines deleted and inserted again in one transaction.
double WpisSurowy()
{
    sqlite3* b = TDane::Get().Surowa;
    QElapsedTimer z;
    z.start();
    sqlite3_stmt *naglowek, *sklepy, *linie, *wstaw;
    // Preparing the statements is inside the timing, as is finalizing them at the end.
    sqlite3_prepare_v2(b,
                       "select HarmId, HarmTyp, Nazwa, Opcje, CenyBrutto, Aktywny, Uwzgledniony, PolId, "
                       "CentrHarmId, WaznyOd, WaznyDo from HarmWpis where HarmId = 1",
                       -1, &naglowek, nullptr);
    sqlite3_prepare_v2(b, "select Sciezka from Zasob where Tabela = 1021 and Id = 1", -1, &sklepy, nullptr);
    sqlite3_prepare_v2(b,
                       "select TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, (select Stawka from Towar "
                       "where TowId = HarmCeny.TowId), Inne from HarmCeny where HarmId = 1",
                       -1, &linie, nullptr);
    long long suma = Czytaj(naglowek) + Czytaj(sklepy);
    // All the lines are collected before the delete removes them from the table; only the goods id
    // and the retail price need keeping, since the insert supplies the rest.
    std::vector<std::pair<int, double>> wiersze;
    while (sqlite3_step(linie) == SQLITE_ROW)
        wiersze.emplace_back(sqlite3_column_int(linie, 0), sqlite3_column_double(linie, 1));
    // One transaction gives the delete and the 10,000 inserts a single commit; without it SQLite
    // would commit after each statement and the reference would be far slower.
    sqlite3_exec(b, "begin", nullptr, nullptr, nullptr);
    sqlite3_exec(b, "delete from HarmCeny where HarmId = 1", nullptr, nullptr, nullptr);
    // TowId and Stawka come from Towar, so an id without a goods row would insert nothing. For the
    // seeded data the new lines equal the deleted ones, which leaves entry 1 the same for the next
    // run.
    sqlite3_prepare_v2(
        b,
        "insert into HarmCeny (HarmId, TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, Inne) "
        "select 1, TowId, ?, 0, 0, 0, Stawka, ? from Towar where TowId = ?",
        -1, &wstaw, nullptr);
    for (const auto& [tow, cena] : wiersze) {
        // Parameters are numbered from 1 in the order of the question marks: price, Inne, goods
        // id.
        sqlite3_bind_double(wstaw, 1, cena);
        std::string inne = "K";
        inne += std::to_string(tow);
        // SQLITE_TRANSIENT makes SQLite copy the text, as the binding outlasts the string, which
        // ends with this pass of the loop.
        sqlite3_bind_text(wstaw, 2, inne.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(wstaw, 3, tow);
        sqlite3_step(wstaw);
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(wstaw);
    }
    sqlite3_exec(b, "commit", nullptr, nullptr, nullptr);
    for (sqlite3_stmt* s : {naglowek, sklepy, linie, wstaw})
        sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return Sekundy(z);
}

// Loads entry 1 with its prices on the first call and shares it among all the sort measurements,
// so loading is never timed. Its initializer uses TDane, which is therefore destroyed later than
// this entry.
TDmQORWDBase::TModul<TDmQORHarmWpis>& WpisSortowany()
{
    static TDmQORWDBase::TModul<TDmQORHarmWpis> wpis = [] {
        auto w = TDmQORWDBase::Utworz<TDmQORHarmWpis>(nullptr, TDane::Get().Wykazy.get());
        w->Wczytaj(1);
        w->WczytajCeny();
        // The same value that SortSurowy passes to PodajCene and TQORMarza; the two sides must
        // agree for the margins to be comparable.
        w->RachunekPorownania = 1;
        return w;
    }();
    return wpis;
}

double SortNasz(int klucz)
{
    TDmQORHarmWpis& wpis = *WpisSortowany();
    // Filled anew for each run with the goods in the entry's own order, so no run sorts an already
    // sorted sequence. Filling it is left out of the time.
    TQORKolejnoscTowarow k;
    for (int i = 0; i < wpis.PodajIloscTowarow(); ++i)
        k.DodajTowar(wpis.PodajTowId(i), i);
    QElapsedTimer z;
    z.start();
    k.Sortuj(klucz, true, &TDmQORHarmWpis::Porownaj, wpis);
    return Sekundy(z);
}

// The same keys read from the same buffer and lines into memory, then sorted with the same collation and tie
// on the goods id: the keys are read inside the timing, as the entry window's sort must read them too.
double SortSurowy(int klucz)
{
    TDmQORHarmWpis& wpis = *WpisSortowany();
    TQORBuforTowarow& bufor = *TDane::Get().Wykazy->PodajBuforTowarow();
    // Jest tells whether a margin could be computed; Marza counts in the comparison only when it
    // is true.
    struct TKlucz {
        int TowId;
        QString Nazwa;
        Currency Marza;
        bool Jest;
    };
    QElapsedTimer z;
    z.start();
    std::vector<TKlucz> klucze;
    klucze.reserve(wpis.PodajIloscTowarow());
    for (int i = 0; i < wpis.PodajIloscTowarow(); ++i) {
        const int tow = wpis.PodajTowId(i);
        // The name and the price are taken between the lock and the unlock. Both are stored as
        // values of their own, so they remain usable once the buffer is unlocked.
        bufor.ZablokujNaTowarze(tow);
        TKlucz k{tow, bufor.PodajTowar().Nazwa.trimmed(), {}, false};
        const Currency zakup = Currency::FromDouble(bufor.PodajTowar().Ceny[0]);
        bufor.Odblokuj();
        Currency cena;
        wpis.PodajCene(tow, 1, cena);
        TQORMarza m(1);
        k.Jest = m.WyliczZCen(&k.Marza, zakup, cena);
        klucze.push_back(std::move(k));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // For key 3 the names decide. Otherwise goods with a margin precede those without, and the
    // margins ascend: goods 9 with a margin comes before goods 5 without one. Whatever is still
    // equal falls to the goods id, which gives one definite order although std::sort is not
    // stable.
    std::sort(klucze.begin(), klucze.end(), [&](const TKlucz& a, const TKlucz& b) {
        int w = 0;
        if (klucz == 3)
            w = collator.compare(a.Nazwa, b.Nazwa);
        else if (a.Jest != b.Jest)
            w = a.Jest ? -1 : 1;
        else if (a.Jest)
            w = a.Marza < b.Marza ? -1 : b.Marza < a.Marza ? 1 : 0;
        return w != 0 ? w < 0 : a.TowId < b.TowId;
    });
    return Sekundy(z);
}

double ListaNasza()
{
    TDane& d = TDane::Get();
    // Static because the list is given only a pointer to it; the set must live as long as any list
    // using it.
    static TMacSetOfIntegers filtr;
    // The shops 0, 4, up to 196 are named by exactly those entries whose id is divisible by 4, so
    // 5,000 of the 20,001 entries name a chosen shop.
    for (int s = 0; s < 50; ++s)
        filtr.Add(s * 4);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaHarmWpisow>(nullptr, d.Wykazy.get());
    // The filter and the options are set before Wczytaj, and outside the timing.
    lista->FiltrSklepow = &filtr;
    lista->FiltrNarzucony = 1;
    lista->CentralaSieci = true;
    QElapsedTimer z;
    z.start();
    lista->Wczytaj();
    long long suma = 0;
    // The field is looked up once and its text asked for at each row, so the cost of producing the
    // shop column is part of the figure.
    TMField& sklepy = lista->Query->FieldByName(QStringLiteral("Sklepy"));
    for (lista->Query->First(); !lista->Query->GetEof(); lista->Query->Next())
        suma += sklepy.GetDisplayText().size();
    benchmark::DoNotOptimize(suma);
    return Sekundy(z);
}

double ListaSurowa()
{
    sqlite3_stmt* s = nullptr;
    QElapsedTimer z;
    z.start();
    // Every seeded entry meets these conditions, having type 0 or 1, Aktywny 1, Uwzgledniony 0 and
    // the option N, so 20,001 rows are read. The left join would keep an entry without a shop
    // list, and no shop filter is applied on this side.
    sqlite3_prepare_v2(
        TDane::Get().Surowa,
        "select HW.HarmId, (select PoprzHarmId from HarmHarm where HarmId = HW.HarmId and "
        "Znaczenie = 0 limit 1), (select CHW.Nazwa from HarmHarm HH, HarmWpis CHW where HH.HarmId = "
        "HW.HarmId and HH.Znaczenie = 0 and CHW.HarmId = HH.PoprzHarmId limit 1), HW.HarmTyp, "
        "HW.Nazwa, HW.Aktywny, HW.Uwzgledniony, HW.Opcje, HW.CentrHarmId, HW.WaznyOd, HW.WaznyDo, "
        "Z.Sciezka from HarmWpis HW left join Zasob Z on Z.Tabela = 1021 and Z.Id = HW.HarmId and "
        "Z.Typ like 'Sklepy%' where HW.HarmTyp in (0, 1) and ((HW.Uwzgledniony = 0 and HW.Aktywny "
        "<> 0) or (HW.Uwzgledniony = 1)) and (HW.Opcje like '%n%' or HW.Opcje like '%N%') order by "
        "HW.HarmId",
        -1, &s, nullptr);
    benchmark::DoNotOptimize(Czytaj(s));
    sqlite3_finalize(s);
    return Sekundy(z);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Seeds the database before anything is measured, since the first call to Get does all that
    // work.
    TDane::Get();
    ZarejestrujPomiar("WpisNasz", WpisNasz);
    ZarejestrujPomiar("WpisSurowy", WpisSurowy);
    // Both sides of a pair must get the same key: SortSurowy compares names for 3 and margins for
    // any other number, here 14.
    ZarejestrujPomiar("SortNazwaNasz", [] { return SortNasz(3); });
    ZarejestrujPomiar("SortNazwaSurowy", [] { return SortSurowy(3); });
    ZarejestrujPomiar("SortMarzaNasz", [] { return SortNasz(14); });
    ZarejestrujPomiar("SortMarzaSurowy", [] { return SortSurowy(14); });
    ZarejestrujPomiar("ListaNasza", ListaNasza);
    ZarejestrujPomiar("ListaSurowa", ListaSurowa);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nnasz czas / odniesienie:\n");
    // Looks up the results by the names registered above, so renaming a measurement means changing
    // it in both places.
    Stosunek(s, "wpis 10 000 linii: odczyt, linie, zapis / sqlite3", "WpisNasz", "WpisSurowy", 3.0);
    Stosunek(s, "10 000 towarów wg nazwy / std::sort", "SortNazwaNasz", "SortNazwaSurowy", 3.0);
    Stosunek(s, "10 000 towarów wg marży det. / std::sort", "SortMarzaNasz", "SortMarzaSurowy", 3.0);
    Stosunek(s, "20 000 wpisów ze sklepami i filtrem sklepów / select", "ListaNasza", "ListaSurowa", 3.0);
    return 0;
}
