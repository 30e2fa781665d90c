// The contractor export of 100,000 contractors with a card account and a card each into the own contractor
// file, run as the contractor-export button runs it. Prints contractors per second. Beside it the sqlite3
// shell writes the same contractors' columns, with the same joins for descriptions, accounts and cards, to a
// tab-separated file; our time over its time is printed with it.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/PomiarEksportu.h"
#include "bench/support/PowlokaSqlite3.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// TRELVO_LICZBA_KONTRAHENTOW makes a shorter run for a quick look.
const int LiczbaKontrahentow = qEnvironmentVariableIntValue("TRELVO_LICZBA_KONTRAHENTOW") > 0
                                   ? qEnvironmentVariableIntValue("TRELVO_LICZBA_KONTRAHENTOW")
                                   : 100000;
// Our shortest run, for the shell's ratio.
double CzasNaszego = 0;

// The database both benchmarks read. Everything is inserted in one transaction, and the
// dictionaries module is created only after the commit, on the finished data.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("eksport.sqlite"));
        TQORTransakcja transakcja(*Baza);
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Główny')"));
        // The recursive query counts from 1 to :Ile, so a single statement makes all the
        // contractors. For i = 307 the name ends in 307, the tax number is 1000000307, the street
        // is "Polna 7" and Dostawca is 1, as the number is odd.
        Baza->ExecSQL(
            QStringLiteral(
                "insert into Kontrahent (Nazwa, NIP, Skrot, Ulica, Kod, Miasto, Telefon, Staly, Osoba, "
                "Dostawca, Odbiorca, Producent, Aktywny, NaPrzelewie1, NaPrzelewie2, Zmiana) "
                "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                "select 'Kontrahent żółty ' || i, '' || (1000000000 + i), 'K' || i, 'Polna ' || (i % 300), "
                "'30-001', 'Kraków', '12 345 67 89', 0, 0, i % 2, 1, 0, 1, '', '', getdate() from n"),
            {{QStringLiteral("Ile"), LiczbaKontrahentow}});
        // This insert and the two below each select from a table filled before them: descriptions
        // and accounts from Kontrahent, cards from KontoLoj. Their order therefore matters, and
        // each contractor ends up with exactly one of each.
        Baza->ExecSQL(QStringLiteral("insert into KontrOpis (KontrId, Znaczenie, Tekst) "
                                     "select KontrId, 63, 'Opis ' || KontrId from Kontrahent"));
        Baza->ExecSQL(QStringLiteral("insert into KontoLoj (KontrId, Nazwa, Stan) "
                                     "select KontrId, 'Konto lojalnościowe', 12.5 from Kontrahent"));
        Baza->ExecSQL(
            QStringLiteral("insert into KartaLoj (KontoId, KodKarty, WaznaOd, TypKarty, Posiadacz) "
                           "select KontoId, 'K' || KontoId, '2020-01-01 00:00:00', 1, 'Anna' from KontoLoj"));
        // The sqlite3 shell opens the file as a separate process and sees only committed rows.
        transakcja.Zatwierdz();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
    }
};

// Builds the environment on the first call and returns the same one afterwards, so both benchmarks
// work on one set of contractors and the filling is not repeated.
Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

// Passes CzasNaszego on to ZmierzEksport as the place for our time, which BM_Sqlite3Eksport later
// divides by the shell's.
void BM_EksportKontrahentow(benchmark::State& stan)
{
    Srodowisko& s = S();
    TOpcjeUruchomienia opcje;
    ZmierzEksport(stan, s.Baza.get(), s.Wykazy.get(), opcje, 2,
                  s.Katalog.filePath(QStringLiteral("kontrahenci.txt")), LiczbaKontrahentow, "kontrahenci/s",
                  CzasNaszego);
}
// Registered ahead of the shell's benchmark because benchmarks run in the order of registration
// and the ratio needs our time first. Real time is used, so waiting on the disk counts.
BENCHMARK(BM_EksportKontrahentow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sqlite3 shell writing every contractor's columns of the line, its descriptions, its accounts with their
// cards and its country, to a tab-separated file.
void BM_Sqlite3Eksport(benchmark::State& stan)
{
    Srodowisko& s = S();
    const QString plik = s.Katalog.filePath(QStringLiteral("shell.tsv"));
    // Descriptions, accounts with cards and persons are gathered by group_concat in subqueries, so
    // a contractor stays one row however many it has; plain joins would multiply the rows. The
    // left join keeps contractors without a country. Ordering by id after the name makes the order
    // definite when names are equal.
    const QString skrypt =
        QStringLiteral(
            ".mode tabs\n.headers on\n.output '%1'\n"
            "select K.Nazwa, K.NIP, K.Skrot, K.Ulica, K.Kod, K.Poczta, K.Miasto, K.NrDomu, K.NrLokalu, "
            "K.Telefon, "
            "K.Fax, K.EMail, K.Bank, K.Konto, K.Dostawca, K.Odbiorca, K.Producent, K.Staly, K.NrAnalityki, "
            "K.KodKontr, K.ZakPracChron, K.NaPrzelewie1, K.NaPrzelewie2, K.Rezerwa1, K.RabatDost * 100, "
            "K.FormaPlatDost, K.TermPlatDost, K.CzasRealZam, K.RabatOdb * 100, K.FormaPlatOdb, "
            "K.TermPlatOdb, "
            "K.MaxKredyt, K.MaxPoTermPlat, "
            "(select group_concat('(-1|' || A.Stan || ');' || "
            "(select group_concat('(' || C.KodKarty || '|' || C.WaznaOd || '|' || C.TypKarty || '|' || "
            "C.Posiadacz || ')', ',') from KartaLoj C where C.KontoId = A.KontoId), ',') "
            "from KontoLoj A where A.KontrId = K.KontrId), "
            "(select group_concat(O.Nazwisko, '|') from Osoba O where O.KontrId = K.KontrId), K.Aktywny, "
            "(select group_concat(D.Znaczenie || '=' || D.Tekst, '|') from KontrOpis D "
            "where D.KontrId = K.KontrId), R.Nazwa "
            "from Kontrahent K left join Kraj R on R.KrajId = K.KontrKrajId order by K.Nazwa, K.KontrId;\n")
            .arg(plik);
    for (auto _ : stan) {
        QByteArray blad;
        const double czas =
            CzasPowlokiSqlite3(s.Katalog.filePath(QStringLiteral("eksport.sqlite")), skrypt, blad);
        // A negative time means that the shell failed and blad holds its message. SkipWithError
        // does not leave the loop by itself, hence the break.
        if (czas < 0) {
            stan.SkipWithError(blad.constData());
            break;
        }
        // CzasNaszego is still 0 when a filter has left out our export, and then no ratio is
        // shown. Each pass overwrites the counter, so the last shell run is the one compared: 0.6
        // s of ours against 0.4 s gives 1.5.
        if (CzasNaszego > 0)
            stan.counters["nasz/sqlite3"] = CzasNaszego / czas;
    }
    // kIsRate divides the total by the elapsed time: two iterations of 100,000 contractors in 4 s
    // show as 50,000 a second.
    stan.counters["kontrahenci/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaKontrahentow, benchmark::Counter::kIsRate);
}
// The shell works in a child process, whose processor time is not counted in this one, so only
// real time shows its cost.
BENCHMARK(BM_Sqlite3Eksport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Written out in place of BENCHMARK_MAIN so that the application object exists before the first
// benchmark builds the database and its modules.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
