// The goods list over 100,000 goods: the buffer's first load of every goods row, then the list window's
// opening with an assortment subtree, a supplier (kind 1), today's retail price changes (mode 4) and a sort
// by name. The batched rewrite of one field of all 100,000 goods marked, without pauses. On SQLite, and on
// PostgreSQL when TRELVO_TEST_PG holds a server's connection string.

#include "config/DmQORWDWykazy.h"
#include "contractors/SlownikiKonfiguracjiKontrahentow.h"
#include "framework/Postep.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"
#include "platform/qordb/QORTransakcja.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// Times two jobs of the goods list, loading and a batched change of many goods, on either database
// engine. Each iteration builds its own Srodowisko, with a new database, user, login and
// dictionaries, and takes it down again while the clock is paused. Pomiar and Przepisanie hold the
// two loops; the small functions after them only fix the engine and the variant, so that each
// combination is registered under a name of its own.
constexpr int LiczbaTowarow = 100000;
const QString Uzytkownik = QStringLiteral("POMIAR");
const QString Haslo = QStringLiteral("Pomiar-Haslo-1");

struct Srodowisko {
    QTemporaryDir Katalog;
    // Filled for PostgreSQL only. Empty means SQLite, whose file goes with the temporary
    // directory, and tells the destructor that there is no database to drop.
    QString NazwaSerwera;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    int Napoje = -1;
    int Dostawca = -1;

    explicit Srodowisko(bool postgres)
    {
        // Comes first, so that the settings used further down already find the temporary directory
        // in the environment.
        qputenv("TRELVO_SETTINGS_DIR", Katalog.path().toUtf8());
        QString nazwa = Katalog.filePath(QStringLiteral("towary.sqlite"));
        if (postgres) {
            // The process id keeps two runs on one server apart. Within a process the name
            // repeats, so one environment must be gone before the next is created.
            nazwa = NazwaSerwera = QStringLiteral("trelvo_towary_%1").arg(QCoreApplication::applicationPid());
            TQORPolaczeniePostgres serwer(qEnvironmentVariable("TRELVO_TEST_PG"));
            serwer.Wykonaj(QStringLiteral("CREATE DATABASE %1").arg(nazwa));
            // Files the connection string, completed with dbname, under the database's name, as
            // the calls below are given only that name.
            Ustawienia::Instalacji()->setValue(QStringLiteral("Bazy/") + nazwa,
                                               qEnvironmentVariable("TRELVO_TEST_PG") +
                                                   QStringLiteral(" dbname=") + nazwa);
        }
        TQORBazaDanych::UtworzBaze(nazwa);
        TQORBazaDanych::DodajUzytkownika(nazwa, Uzytkownik, Haslo);
        Baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"));
        Baza->Zaloguj(nazwa, Uzytkownik, Haslo);
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        ZarejestrujSlownikiKonfiguracjiKontrahentow();

        TQORTransakcja transakcja(*Baza);
        // Ten top assortments with ten below each; goods spread over the hundred leaves.
        for (int i = 0; i < 110; ++i)
            Baza->ExecSQL(QStringLiteral("insert into Asort (Nazwa) values (:N)"),
                          {{QStringLiteral("N"), QStringLiteral("Asortyment %1").arg(i)}});
        // Assortments 11 to 20 go under 1, 21 to 30 under 2 and 101 to 110 under 10, by integer
        // division. This relies on the new table numbering its rows from 1.
        for (int i = 11; i <= 110; ++i)
            Baza->ExecSQL(
                QStringLiteral("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, :Id, "
                               "'TREE_PARENT', :S)"),
                {{QStringLiteral("Id"), i}, {QStringLiteral("S"), QString::number((i - 11) / 10 + 1)}});
        Napoje = 1;
        Baza->ExecSQL(QStringLiteral("insert into Kontrahent (Nazwa) values ('Dostawca')"));
        // Read right after the contractor is inserted, before another insert can change the last
        // id.
        Dostawca = Baza->PobierzAutoId();
        Baza->ExecSQL(QStringLiteral("insert into JM (Nazwa, Precyzja) values ('szt', 0)"));
        // Names are shuffled against the order of insertion: item 1 is Towar 7919, item 2 Towar
        // 15838. As 7919 shares no factor with 100,000, no name comes twice, and sorting by name
        // has real work to do.
        Baza->ExecSQL(
            QStringLiteral(
                "insert into Towar (Kod, Nazwa, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt, "
                "CenaNoc, CenaDod, Marza, OpcjaMarzy, Aktywny, Zmiana) "
                "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                "select '59' || i, 'Towar ' || ((i * 7919) % :Ile), 11 + (i % 100), 1, 0, 2300, 8, 10, 9, "
                "11, "
                "12, 0.25, 0, 1, :Czas from n"),
            {{QStringLiteral("Ile"), LiczbaTowarow},
             {QStringLiteral("Czas"), (TDateTime::Now() - 1.0 / 24 / 60).ToQDateTime()}});
        // Saved a minute before. The supplier supplies every fifth goods item, and every tenth had its retail
        // price changed today.
        Baza->ExecSQL(
            QStringLiteral("insert into Dostawca (KontrId, TowId) select :K, TowId from Towar where "
                           "TowId % 5 = 0"),
            {{QStringLiteral("K"), Dostawca}});
        Baza->ExecSQL(
            QStringLiteral("insert into Zmiana (Czas, Akcja, Tabela, Tekst, TabId) "
                           "select :Czas, 213, 9, '9,50 -> 10,00', TowId from Towar where TowId % 10 = 0"),
            {{QStringLiteral("Czas"), TDateTime::Now().ToQDateTime()}});
        transakcja.Zatwierdz();
    }
    ~Srodowisko()
    {
        // Members would be destroyed only after this body, so the dictionaries and the connection
        // are released by hand, in that order, before the database is dropped.
        Wykazy.reset();
        Baza.reset();
        if (NazwaSerwera.isEmpty())
            return;
        // An exception leaving a destructor would end the program, so a failed drop is passed over
        // and the database stays on the server.
        try {
            TQORPolaczeniePostgres serwer(qEnvironmentVariable("TRELVO_TEST_PG"));
            // FORCE ends sessions still connected to the database, which would otherwise make the
            // drop fail.
            serwer.Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(NazwaSerwera));
        } catch (const std::exception&) {
        }
    }

    // The conditions overlap on few goods. The subtree of assortment 1 holds items whose number
    // ends in 00 to 09, the supplier has every fifth and the price changes cover every tenth,
    // which leaves the multiples of 100: 1,000 items.
    TDmQORWDBase::TModul<TDmQORListaTowarow> Lista()
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy.get());
        lista->AsId = Napoje;
        lista->FiltrDostawcy.Rodzaj = 1;
        lista->UstawIdDostawcy(Dostawca);
        lista->Tryb = 4;
        lista->UstawPoleSortowania(QStringLiteral("Nazwa"));
        lista->PierwszeWczytanie = true;
        return lista;
    }
};

// With pierwszeWczytanie the timed load is the first one and fills the buffer too; without it an
// untimed load fills the buffer beforehand, and only the opening on top of it is timed.
void Pomiar(benchmark::State& stan, bool postgres, bool pierwszeWczytanie)
{
    if (postgres && qEnvironmentVariableIsEmpty("TRELVO_TEST_PG")) {
        stan.SkipWithError("TRELVO_TEST_PG nie jest ustawione");
        return;
    }
    for (auto _ : stan) {
        // Each load of the buffer starts from a new environment: the buffer keeps its rows afterwards.
        stan.PauseTiming();
        auto srodowisko = std::make_unique<Srodowisko>(postgres);
        auto lista = srodowisko->Lista();
        if (!pierwszeWczytanie)
            lista->Wczytaj();
        stan.ResumeTiming();
        lista->Wczytaj();
        stan.counters["wiersze"] = lista->Query->GetCount();
        stan.PauseTiming();
        // The list was created with the environment's dictionaries, so it has to go first. Both
        // are released while the clock is paused, which keeps dropping the database out of the
        // figure.
        lista.reset();
        srodowisko.reset();
        stan.ResumeTiming();
    }
}

void WczytanieBuforaSQLite(benchmark::State& stan)
{
    Pomiar(stan, false, true);
}
void OtwarcieListySQLite(benchmark::State& stan)
{
    Pomiar(stan, false, false);
}
void WczytanieBuforaPostgreSQL(benchmark::State& stan)
{
    Pomiar(stan, true, true);
}
void OtwarcieListyPostgreSQL(benchmark::State& stan)
{
    Pomiar(stan, true, false);
}
// Progress that shows nothing and never asks to stop. Code meant for the window's thread runs at
// once in the calling one, as there is no window here.
struct CichyPostep : TPostep {
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return false; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
};

void Przepisanie(benchmark::State& stan, bool postgres)
{
    if (postgres && qEnvironmentVariableIsEmpty("TRELVO_TEST_PG")) {
        stan.SkipWithError("TRELVO_TEST_PG nie jest ustawione");
        return;
    }
    for (auto _ : stan) {
        stan.PauseTiming();
        auto srodowisko = std::make_unique<Srodowisko>(postgres);
        // Created without the filters that Lista() sets, as the goods to change are given by their
        // marks.
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, srodowisko->Wykazy.get());
        // Marks the ids 1 to 100,000, which are those of the goods because they were inserted into
        // a new, empty table.
        for (int i = 1; i <= LiczbaTowarow; ++i)
            lista->ZaznaczoneTowary.Add(i);
        // No waiting between batches, so the time is that of the work alone.
        lista->PauzaPartiiMs = 0;
        lista->WartoscUkrycNaKasie = 1;
        CichyPostep postep;
        stan.ResumeTiming();
        lista->WykonajUkrycNaKasie(postep);
        // Reports how many goods were really changed, to be compared with the 100,000 marked.
        stan.counters["towary"] = lista->LiczbaZmienionych;
        stan.PauseTiming();
        lista.reset();
        srodowisko.reset();
        stan.ResumeTiming();
    }
}

void PrzepisaniePartiamiSQLite(benchmark::State& stan)
{
    Przepisanie(stan, false);
}
void PrzepisaniePartiamiPostgreSQL(benchmark::State& stan)
{
    Przepisanie(stan, true);
}

// Two iterations are fixed for each benchmark, since every one seeds a whole database outside the
// clock; left to choose, the library could repeat that many times.
BENCHMARK(WczytanieBuforaSQLite)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(OtwarcieListySQLite)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(WczytanieBuforaPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(OtwarcieListyPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(PrzepisaniePartiamiSQLite)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(PrzepisaniePartiamiPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
