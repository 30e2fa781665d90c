// The lot settlement of an issue (WZ) of 1,000 lines over 100 goods with 20 open lots each, settled in one
// transaction as a save settles it, and the same issue settled again unchanged; on SQLite and, when
// TRELVO_TEST_PG holds a server's connection string, on PostgreSQL.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORRozliczanieDokumentu.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// Stock per goods item is 20 lots of 100 units, 2000 in all, while one issue takes 10 lines of 7
// units, 70. The three issues of a timed run need 210, so the lots do not run out.
constexpr int LiczbaTowarow = 100;
constexpr int PartieTowaru = 20;
constexpr int LiniePrzezTowar = 10;

struct Srodowisko {
    // Members are destroyed in reverse order: Wykazy goes before the database it works on, and the
    // directory is removed last. Keep this order when adding members.
    QTemporaryDir Katalog;
    std::unique_ptr<TBazaPomiaruPostgres> Postgres;
    std::unique_ptr<TQORBazaDanych> BazaSQLite;
    // Points at whichever of the two owners above was filled, so the methods below need not know
    // the engine. It owns nothing.
    TQORBazaDanych* Baza = nullptr;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    int Magazyn = -1;
    int Dzien = 0;

    explicit Srodowisko(bool postgres)
    {
        // Set before either database is created, and it stays set for the process, so the next
        // Srodowisko replaces it with its own directory.
        qputenv("TRELVO_SETTINGS_DIR", Katalog.path().toUtf8());
        if (postgres) {
            Postgres = std::make_unique<TBazaPomiaruPostgres>(Katalog, QStringLiteral("trelvo_rozliczanie"));
            Baza = Postgres->Baza.get();
        } else {
            BazaSQLite = BazaPomiaru(Katalog, QStringLiteral("rozliczanie.sqlite"));
            Baza = BazaSQLite.get();
        }
        TQORBazaDanych& b = *Baza;
        b.OznaczUpgrade(117);
        // Both profile values are written before Wykazy is created below and loads its groups, so
        // they are already in the database when it reads.
        b.ZapiszWartoscKonfiguracji(QStringLiteral("ProfilePrtMag"), QStringLiteral("A00_Nazwa"),
                                    QStringLiteral("Domyślny"));
        b.ZapiszWartoscKonfiguracji(QStringLiteral("ProfilePrtMag"),
                                    QStringLiteral("A00_PartieWOkresieOtwartym"), QStringLiteral("1"));
        // One transaction covers the fill of 100 goods with three inserts per lot, over 6000
        // statements; committing each one separately would make the set-up far slower.
        TQORTransakcja transakcja(b);
        b.ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Sklep')"));
        Magazyn = b.PobierzAutoId();
        const QDateTime poczatek(QDate(2024, 1, 1), QTime(0, 0));
        b.ExecSQL(QStringLiteral("insert into Dok (TypDok, MagId, Data, NrDok) values (2, :M, :D, 'PZ')"),
                  {{QStringLiteral("M"), Magazyn}, {QStringLiteral("D"), poczatek}});
        // The id has to be taken right after its own insert, before the goods inserts below
        // produce new ones.
        const int pz = b.PobierzAutoId();
        int kolejnosc = 0;
        for (int t = 0; t < LiczbaTowarow; ++t) {
            b.ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa, ObslugaPartii) values (:K, :K, 0)"),
                      {{QStringLiteral("K"), QStringLiteral("T%1").arg(t)}});
            const int towId = b.PobierzAutoId();
            for (int p = 1; p <= PartieTowaru; ++p) {
                // The number runs on across goods, from 1 to 2000, and the two RozPrtMag rows of
                // one lot share it: for t = 3 and p = 5 it is 65.
                ++kolejnosc;
                // One map serves the three inserts, each of which names four of its six values.
                // Lot p is dated p days after 1 January, so the lots run from 2 to 21 January and
                // all precede the issue of 1 June.
                const QVariantMap w{
                    {QStringLiteral("T"), towId},   {QStringLiteral("P"), p},
                    {QStringLiteral("M"), Magazyn}, {QStringLiteral("D"), poczatek.addDays(p)},
                    {QStringLiteral("Dok"), pz},    {QStringLiteral("K"), kolejnosc}};
                b.ExecSQL(
                    QStringLiteral("insert into PrtMag (TowId, PMId, MagId, Stawka, Data, KolejnyWDniu, "
                                   "CenaZak, Pozostalo, Dostarczono) values (:T, :P, :M, 2300, :D, 1, 10, "
                                   "100, 100)"),
                    w);
                b.ExecSQLWKolejce(
                    QStringLiteral("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc) "
                                   "values (:T, :P, 1, :Dok, :K)"),
                    w);
                // The row with Znaczenie 0 carries the quantity, 100, equal to what the lot was
                // delivered with and still holds. Powiazania counts rows of this kind for an
                // issue.
                b.ExecSQLWKolejce(
                    QStringLiteral("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, "
                                   "IloscPrt) values (:T, :P, 0, :Dok, :K, 100)"),
                    w);
            }
        }
        // Committed before Wykazy is created, so the module loads from the finished data.
        transakcja.Zatwierdz();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza);
        Wykazy->WczytajWszystkieGrupy();
    }

    // A new issue dated after every lot: 10 lines per goods item, 7 units each, so a line spans lots.
    int NoweWydanie()
    {
        TQORBazaDanych& b = *Baza;
        TQORTransakcja transakcja(b);
        b.ExecSQL(
            QStringLiteral("insert into Dok (TypDok, MagId, Data, KolejnyWDniu, NrDok) values (5, :M, :D, 1, "
                           "'WZ')"),
            {{QStringLiteral("M"), Magazyn},
             {QStringLiteral("D"), QDateTime(QDate(2024, 6, 1), QTime(0, 0))}});
        const int wz = b.PobierzAutoId();
        int kolejnosc = 0;
        for (int t = 0; t < LiczbaTowarow; ++t)
            for (int l = 0; l < LiniePrzezTowar; ++l) {
                // Runs from 1 to 1000 over the whole issue and serves as both the order and the
                // line number.
                ++kolejnosc;
                // The goods item is addressed as the lowest TowId plus t, which relies on the
                // constructor having inserted the goods one after another with consecutive ids.
                b.ExecSQLWKolejce(
                    QStringLiteral(
                        "insert into PozDok (DokId, Kolejnosc, TowId, NrPozycji, TypPoz, IloscMinus, "
                        "CenaPoRab, Stawka) values (:D, :K, (select min(TowId) from Towar) + :T, :K, 1, "
                        "7, 20, 2300)"),
                    {{QStringLiteral("D"), wz}, {QStringLiteral("K"), kolejnosc}, {QStringLiteral("T"), t}});
            }
        transakcja.Zatwierdz();
        return wz;
    }

    // Counts the issue's quantity rows in RozPrtMag. A line that draws on two lots may need two
    // rows, so callers compare the result with a minimum, not an exact number.
    int Powiazania(int wz)
    {
        TKMQuery q;
        Baza->PowiazQuery(q);
        q.SetSQL(QStringLiteral("select count(*) as Ile from RozPrtMag where DokId = :D and Znaczenie = 0"));
        q.ParamByName(QStringLiteral("D")).SetValue(wz);
        q.Open();
        return q.FieldByName(QStringLiteral("Ile")).GetAsInteger();
    }

    // Does the whole settlement in one transaction with a new module each time, so only the
    // database and the shared Wykazy carry over between calls. The changed lines are announced
    // first, then the lots are settled, prices corrected and changed documents marked. The date
    // passed must match the one NoweWydanie gives the issue.
    void Rozlicz(int wz)
    {
        TQORBazaDanych& b = *Baza;
        b.StartTransakcji();
        auto modul = TDmQORWDBase::Utworz<TDmQORRozliczanieDokumentu>(nullptr, 3, Wykazy.get());
        modul->UstawZmienionePozycje(wz, nullptr);
        modul->RozliczDokument(wz, Magazyn, nullptr, 1, TDateTime::EncodeDate(2024, 6, 1), true, -1, 0, 0, 5);
        modul->KorygujCenyWgFIFO(true, nullptr, -1, TDateTime::Now());
        modul->OznaczZmienioneDokumenty();
        b.KoniecTransakcji();
    }
};

// Returns true when the caller has to return at once, because SkipWithError only marks the run and
// does not leave the function. It must come before Srodowisko is built, which would need the
// server. An empty variable counts as not set.
bool BezSerwera(benchmark::State& stan, bool postgres)
{
    if (postgres && qEnvironmentVariableIsEmpty("TRELVO_TEST_PG")) {
        stan.SkipWithError("TRELVO_TEST_PG not set");
        return true;
    }
    return false;
}

// Every iteration settles a new issue, so no links of its own exist yet. Creating the issue and
// checking it stay outside the measured time.
void RozliczenieWydania(benchmark::State& stan, bool postgres)
{
    if (BezSerwera(stan, postgres))
        return;
    Srodowisko s(postgres);
    for (auto _ : stan) {
        stan.PauseTiming();
        const int wz = s.NoweWydanie();
        stan.ResumeTiming();
        s.Rozlicz(wz);
        stan.PauseTiming();
        // At least one row per line is expected: 100 * 10 = 1000.
        if (s.Powiazania(wz) < LiczbaTowarow * LiniePrzezTowar)
            stan.SkipWithError("lines left without lots");
        // The clock must run again when the iteration ends, because the library itself stops it
        // after the last one.
        stan.ResumeTiming();
    }
}

// The first settlement happens before the loop, so each timed pass finds the links of an earlier
// one and measures settling with nothing changed.
void PonowneRozliczenieBezZmian(benchmark::State& stan, bool postgres)
{
    if (BezSerwera(stan, postgres))
        return;
    Srodowisko s(postgres);
    const int wz = s.NoweWydanie();
    s.Rozlicz(wz);
    for (auto _ : stan)
        s.Rozlicz(wz);
}

// The iteration counts are fixed, so the library does not repeat the function to find one and the
// data grows by a known amount: three issues here.
BENCHMARK_CAPTURE(RozliczenieWydania, SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PonowneRozliczenieBezZmian, SQLite, false)->Unit(benchmark::kMillisecond)->Iterations(5);
// Registered whether or not a server is configured; BezSerwera decides when the benchmark runs.
BENCHMARK_CAPTURE(RozliczenieWydania, PostgreSQL, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PonowneRozliczenieBezZmian, PostgreSQL, true)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
