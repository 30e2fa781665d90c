// Opening the goods card offscreen (construction, settings, the whole refresh) on a goods item with 100
// warehouses of stock, 300 extra codes and 50 suppliers. Prints time and statements per opening. On SQLite,
// and on PostgreSQL when TRELVO_TEST_PG holds a server's connection string.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// Measures what one opening of the goods card costs in time and in SQL statements, on either of
// two engines. Srodowisko fills a new database with one goods item and its surroundings, then
// creates the lists and the goods module on top of it. OtwarcieKarty builds that environment
// outside the timed loop, and each iteration reloads the goods before it constructs the card. Two
// thin functions choose the engine.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Serwer;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORTowar> Towar;
    int TowId = -1;

    explicit Srodowisko(bool postgres)
    {
        if (postgres) {
            Serwer = std::make_unique<TBazaPomiaruPostgres>(Katalog, QStringLiteral("trelvo_karta"));
            // The database moves into Baza so that the code below treats both engines alike, while
            // Serwer itself stays alive behind it.
            Baza = std::move(Serwer->Baza);
        } else {
            Baza = BazaPomiaru(Katalog, QStringLiteral("karta.sqlite"));
        }
        {
            // The inner block ends the transaction object before the lists are read below.
            TQORTransakcja transakcja(*Baza);
            Baza->ExecSQL(QStringLiteral("insert into Asort (Nazwa) values ('Ogólny')"));
            Baza->ExecSQL(QStringLiteral("insert into JM (Nazwa, Precyzja) values ('szt', 0)"));
            Baza->ExecSQL(QStringLiteral("insert into Vat (Stawka) values (2300)"));
            // Stawka repeats the 2300 inserted into Vat just above. AsId and JMId are written as
            // 1, while the goods' own id is read back afterwards.
            Baza->ExecSQL(
                QStringLiteral("insert into Towar (Kod, Nazwa, Skrot, AsId, JMId, TypTowaru, Stawka, CenaEw, "
                               "CenaDet, Aktywny) "
                               "values ('5900000000017', 'Towar', 'Towar', 1, 1, 0, 2300, 8, 10, 1)"));
            TowId = Baza->PobierzAutoId();
            for (int i = 1; i <= 100; ++i) {
                Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values (:N)"),
                              {{QStringLiteral("N"), QStringLiteral("Magazyn %1").arg(i)}});
                // The parameters are evaluated before the statement runs, so PobierzAutoId still
                // gives the warehouse inserted just above. Stocks run from 1 to 100, 5,050 in all.
                Baza->ExecSQL(QStringLiteral(
                                  "insert into Istw (MagId, TowId, StanMag, CenaMag) values (:M, :T, :S, 8)"),
                              {{QStringLiteral("M"), Baza->PobierzAutoId()},
                               {QStringLiteral("T"), TowId},
                               {QStringLiteral("S"), i}});
            }
            // Codes are padded to twelve digits, from 710000000001 to 710000000300, so they differ
            // from one another and from the goods' main code.
            for (int i = 1; i <= 300; ++i)
                Baza->ExecSQL(
                    QStringLiteral("insert into KodDod (TowId, Kod, IleWKodzie) values (:T, :K, 1)"),
                    {{QStringLiteral("T"), TowId},
                     {QStringLiteral("K"), QStringLiteral("71%1").arg(i, 10, 10, QLatin1Char('0'))}});
            for (int i = 1; i <= 50; ++i) {
                Baza->ExecSQL(QStringLiteral("insert into Kontrahent (Nazwa) values (:N)"),
                              {{QStringLiteral("N"), QStringLiteral("Dostawca %1").arg(i)}});
                Baza->ExecSQL(QStringLiteral("insert into Dostawca (KontrId, TowId) values (:K, :T)"),
                              {{QStringLiteral("K"), Baza->PobierzAutoId()}, {QStringLiteral("T"), TowId}});
            }
            transakcja.Zatwierdz();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    }
    // Takes the modules down from the top: the goods module, then the lists it was created with,
    // then the database. Serwer and Katalog are members and go only after this body.
    ~Srodowisko()
    {
        Towar.reset();
        Wykazy.reset();
        Baza.reset();
    }
};

void OtwarcieKarty(benchmark::State& stan, bool postgres)
{
    // SkipWithError does not leave the function, so the return is what keeps the environment from
    // being built without a server.
    if (postgres && qEnvironmentVariableIsEmpty("TRELVO_TEST_PG")) {
        stan.SkipWithError("TRELVO_TEST_PG nie jest ustawione");
        return;
    }
    Srodowisko s(postgres);
    qint64 polecenia = 0;
    for (auto _ : stan) {
        // Each opening reads the goods afresh, as the goods list does before it opens the card.
        const qint64 przed = s.Baza->GetPolaczenie().GetLiczbaPolecen();
        s.Towar->Wczytaj(s.TowId);
        TFmQORFormularzTowaru karta(nullptr, s.Towar.get());
        karta.WczytajUstawienia();
        karta.DostosujWszystkieKontrolki();
        // The count starts before the goods are read and stops while the card still exists.
        // Statements run by the card's destructor are therefore left out, though its time is still
        // measured.
        polecenia += s.Baza->GetPolaczenie().GetLiczbaPolecen() - przed;
    }
    // An average over the iterations: 840 statements in 20 openings would show as 42.
    stan.counters["polecenia/otwarcie"] = double(polecenia) / double(stan.iterations());
}

void KartaSQLite(benchmark::State& stan)
{
    OtwarcieKarty(stan, false);
}
BENCHMARK(KartaSQLite)->Iterations(20)->Unit(benchmark::kMillisecond);

void KartaPostgreSQL(benchmark::State& stan)
{
    OtwarcieKarty(stan, true);
}
BENCHMARK(KartaPostgreSQL)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
