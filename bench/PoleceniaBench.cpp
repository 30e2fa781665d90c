// The cost of our statement path against the engine's own client with one
// prepared statement, in one process on one machine, so that the ratio holds
// however loaded the machine is: a bound three-column insert inside a
// transaction and a select of five fields by key on SQLite; the insert on
// PostgreSQL, and records of eight writes queued against run one by one
// (PostgreSQL only when TRELVO_TEST_PG holds a server's connection string).
// After the runs the ratios are printed against the limits they must keep.

#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczeniePostgres.h"
#include "platform/qordb/QORTransakcja.h"

#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

const QString Uzytkownik = QStringLiteral("POMIAR");
const QString Haslo = QStringLiteral("Pomiar-Haslo-1");
// The raw side's fill has its last key, 9999, written out in its SQL; a change here must be made
// there too, or the reads will ask for rows one side does not have.
constexpr int WierszyDoOdczytu = 10000;
constexpr int Powtorzen = 9;

// Given to the library as the "min" statistic over the repetitions. An empty list gives 0, as
// there is no element to dereference; Stosunek then prints nothing for a reference time of 0.
double Najmniejszy(const std::vector<double>& czasy)
{
    return czasy.empty() ? 0.0 : *std::min_element(czasy.begin(), czasy.end());
}

// Both sides create their tables from the same text, so the compared statements work on equal
// columns and keys.
const char* const TabelaWstawien =
    "create table Wstawienie (Id integer not null primary key, Kod varchar(20), Cena numeric(15,4))";
const char* const TabelaOdczytu = "create table Odczyt (Id integer not null primary key, Kod varchar(20), "
                                  "Nazwa varchar(60), Cena numeric(15,4), Ilosc numeric(15,4))";
const QString SqlWstawienia =
    QStringLiteral("insert into Wstawienie (Id, Kod, Cena) values (:Id, :Kod, :Cena)");
const QString SqlOdczytu = QStringLiteral("select Id, Kod, Nazwa, Cena, Ilosc from Odczyt where Id = :Id");

// First called in main, ahead of the environments below, so it is destroyed after them and the
// SQLite files stay in place until our connection is closed.
QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// Creates the database and its user, then logs in. The name is a file path for SQLite, and for
// PostgreSQL the name under which the connection string was stored beforehand. A login that gives
// a reason ends in an exception.
std::unique_ptr<TQORBazaDanych> Zaloguj(const QString& nazwa)
{
    TQORBazaDanych::UtworzBaze(nazwa);
    TQORBazaDanych::DodajUzytkownika(nazwa, Uzytkownik, Haslo);
    auto baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"));
    const QString powod = baza->Zaloguj(nazwa, Uzytkownik, Haslo);
    if (!powod.isEmpty())
        throw std::runtime_error(powod.toStdString());
    return baza;
}

// The same code on both sides, so equal lengths of text are bound: row 7 has "K7", as the raw fill
// makes with 'K' || i.
QString KodWiersza(qint64 i)
{
    return QStringLiteral("K%1").arg(i);
}

// --- SQLite ------------------------------------------------------------------

struct SQLite {
    std::unique_ptr<TQORBazaDanych> Baza;
    sqlite3* Surowa = nullptr;

    SQLite()
    {
        Baza = Zaloguj(Katalog().filePath(QStringLiteral("nasza.sqlite")));
        Baza->ExecSQL(QString::fromLatin1(TabelaWstawien));
        Baza->ExecSQL(QString::fromLatin1(TabelaOdczytu));
        // The raw side: a file of its own, set up as our connection sets up its files.
        sqlite3_open(Katalog().filePath(QStringLiteral("surowa.sqlite")).toUtf8().constData(), &Surowa);
        for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                                "PRAGMA foreign_keys = ON", TabelaWstawien, TabelaOdczytu})
            sqlite3_exec(Surowa, sql, nullptr, nullptr, nullptr);
        // Each side is filled inside one transaction, so the 10,000 rows are not committed one at
        // a time.
        Baza->StartTransakcji();
        sqlite3_exec(Surowa, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < WierszyDoOdczytu; ++i) {
            const QVariantMap wiersz{
                {QStringLiteral("Id"), i},
                {QStringLiteral("Kod"), KodWiersza(i)},
                {QStringLiteral("Nazwa"), QStringLiteral("Towar numer %1").arg(i)},
                {QStringLiteral("Cena"), QVariant::fromValue(Currency::FromRaw(i * 125))},
                {QStringLiteral("Ilosc"), QVariant::fromValue(Currency::FromRaw(i * 10000))}};
            Baza->ExecSQL(QStringLiteral("insert into Odczyt (Id, Kod, Nazwa, Cena, Ilosc) "
                                         "values (:Id, :Kod, :Nazwa, :Cena, :Ilosc)"),
                          wiersz);
        }
        Baza->KoniecTransakcji();
        sqlite3_exec(Surowa,
                     "with recursive n(i) as (select 0 union all select i + 1 from n where i < 9999) "
                     "insert into Odczyt select i, 'K' || i, 'Towar numer ' || i, i * 0.0125, i from n",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(Surowa, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Built when a benchmark first asks for it, not at program start: the benchmarks are
    // registered before main runs, but the temporary directory and the settings variable are ready
    // only once main has begun.
    static SQLite& Get()
    {
        static SQLite s;
        return s;
    }
};

// A statement run again and again as the records run theirs: a query whose
// parameters are set for each row.
void WstawienieNasze(benchmark::State& stan, TQORBazaDanych& baza)
{
    // Keys start again from 1 in each repetition, so rows left from the one before would break the
    // primary key.
    baza.ExecSQL(QStringLiteral("delete from Wstawienie"));
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(SqlWstawienia);
    // The parameters are looked up by name once, after SetSQL has given the query its text; the
    // loop then pays for setting values and running the statement, not for the search.
    TMParam& id = q.ParamByName(QStringLiteral("Id"));
    TMParam& kod = q.ParamByName(QStringLiteral("Kod"));
    TMParam& cena = q.ParamByName(QStringLiteral("Cena"));
    qint64 i = 0;
    for (auto _ : stan) {
        id.SetAsLargeInt(++i);
        kod.SetAsString(KodWiersza(i));
        cena.SetValue(QVariant::fromValue(Currency::FromRaw(i * 125)));
        q.ExecSQL();
    }
    // The clock stops when the loop ends, so the commit is outside the time here, as it is on the
    // raw side.
    transakcja.Zatwierdz();
}

// The same insert with its values in a map built for every row, as a
// one-off statement is written; shown for comparison, without a limit.
void WstawienieZMapa(benchmark::State& stan, TQORBazaDanych& baza)
{
    baza.ExecSQL(QStringLiteral("delete from Wstawienie"));
    TQORTransakcja transakcja(baza);
    qint64 i = 0;
    for (auto _ : stan) {
        baza.ExecSQL(SqlWstawienia,
                     {{QStringLiteral("Id"), ++i},
                      {QStringLiteral("Kod"), KodWiersza(i)},
                      {QStringLiteral("Cena"), QVariant::fromValue(Currency::FromRaw(i * 125))}});
    }
    transakcja.Zatwierdz();
}

void SQLiteWstawienieNasze(benchmark::State& stan)
{
    WstawienieNasze(stan, *SQLite::Get().Baza);
}
// Both inserts write as many rows per run: the cost of a row grows with the table.
constexpr int WstawienNaPowtorzenie = 50000;
// The name "min" is the one Sprawozdanie looks for when it picks the time to compare; with another
// name the ratio would rest on the last repetition.
BENCHMARK(SQLiteWstawienieNasze)
    ->Repetitions(Powtorzen)
    ->ComputeStatistics("min", Najmniejszy)
    ->Iterations(WstawienNaPowtorzenie);

void SQLiteWstawienieZMapa(benchmark::State& stan)
{
    WstawienieZMapa(stan, *SQLite::Get().Baza);
}
BENCHMARK(SQLiteWstawienieZMapa)
    ->Repetitions(Powtorzen)
    ->ComputeStatistics("min", Najmniejszy)
    ->Iterations(WstawienNaPowtorzenie);

void SQLiteWstawienieSurowe(benchmark::State& stan)
{
    sqlite3* db = SQLite::Get().Surowa;
    sqlite3_exec(db, "delete from Wstawienie", nullptr, nullptr, nullptr);
    // Takes the write lock at once, so the first timed insert does not have to.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* p = nullptr;
    // Prepared once, ahead of the loop, and kept for the whole run: this is the least the engine's
    // own client can spend on a row, which our path is held against.
    sqlite3_prepare_v3(db, "insert into Wstawienie (Id, Kod, Cena) values (?1, ?2, ?3)", -1,
                       SQLITE_PREPARE_PERSISTENT, &p, nullptr);
    qint64 i = 0;
    for (auto _ : stan) {
        ++i;
        const QByteArray kod = KodWiersza(i).toUtf8();
        sqlite3_bind_int64(p, 1, i);
        // SQLITE_STATIC makes SQLite use the bytes where they lie, without a copy, so kod has to
        // live until the step is done. It is declared in the loop body for that reason, and the
        // next pass binds a new one before it steps again.
        sqlite3_bind_text(p, 2, kod.constData(), int(kod.size()), SQLITE_STATIC);
        sqlite3_bind_double(p, 3, Currency::FromRaw(i * 125).ToDouble());
        if (sqlite3_step(p) != SQLITE_DONE)
            stan.SkipWithError("insert");
        // A statement that has been stepped must be reset before values can be bound to it again.
        sqlite3_reset(p);
    }
    sqlite3_finalize(p);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}
BENCHMARK(SQLiteWstawienieSurowe)
    ->Repetitions(Powtorzen)
    ->ComputeStatistics("min", Najmniejszy)
    ->Iterations(WstawienNaPowtorzenie);

void SQLiteOdczytNasz(benchmark::State& stan)
{
    TKMQuery q;
    SQLite::Get().Baza->PowiazQuery(q);
    q.SetSQL(SqlOdczytu);
    int i = 0;
    for (auto _ : stan) {
        // The keys go round from 0 to 9999 and then start over, so each read finds one row however
        // many passes the library decides on. The table does not grow here, so the two sides need
        // no fixed number of passes.
        q.ParamByName(QStringLiteral("Id")).SetAsInteger(i++ % WierszyDoOdczytu);
        q.Open();
        // The five fields are fetched by name and converted, so that cost counts as part of our
        // read; DoNotOptimize keeps the compiler from dropping values nobody uses.
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("Id")).GetAsInteger());
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("Kod")).GetAsString());
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("Nazwa")).GetAsString());
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("Cena")).GetAsCurrency());
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("Ilosc")).GetAsCurrency());
    }
}
BENCHMARK(SQLiteOdczytNasz)->Repetitions(Powtorzen)->ComputeStatistics("min", Najmniejszy);

void SQLiteOdczytSurowy(benchmark::State& stan)
{
    sqlite3* db = SQLite::Get().Surowa;
    sqlite3_stmt* p = nullptr;
    sqlite3_prepare_v3(db, "select Id, Kod, Nazwa, Cena, Ilosc from Odczyt where Id = ?1", -1,
                       SQLITE_PREPARE_PERSISTENT, &p, nullptr);
    int i = 0;
    for (auto _ : stan) {
        sqlite3_bind_int64(p, 1, i++ % WierszyDoOdczytu);
        if (sqlite3_step(p) != SQLITE_ROW)
            stan.SkipWithError("select");
        // The columns are read by position and the amounts as plain doubles, so the ratio also
        // shows what our lookup by name and conversion to Currency cost. The text pointers hold
        // only until the reset below.
        benchmark::DoNotOptimize(sqlite3_column_int64(p, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(p, 1));
        benchmark::DoNotOptimize(sqlite3_column_text(p, 2));
        benchmark::DoNotOptimize(sqlite3_column_double(p, 3));
        benchmark::DoNotOptimize(sqlite3_column_double(p, 4));
        sqlite3_reset(p);
    }
    sqlite3_finalize(p);
}
BENCHMARK(SQLiteOdczytSurowy)->Repetitions(Powtorzen)->ComputeStatistics("min", Najmniejszy);

// --- PostgreSQL --------------------------------------------------------------

QString SerwerTestowy()
{
    // Empty when the variable is not set; main then registers no PostgreSQL benchmark, and
    // Postgres::Get() is not reached.
    return qEnvironmentVariable("TRELVO_TEST_PG");
}

// Also the number of tables Czesc1 to Czesc8: the constructor creates them and PostgresRekordy
// writes one row to each per record, so a run makes 10,000 * 8 = 80,000 inserts.
constexpr int PolecenRekordu = 8;
constexpr int Rekordow = 10000;

struct Postgres {
    // The process id keeps two runs on one server at the same time from using the same database
    // name.
    QString NazwaBazy = QStringLiteral("trelvo_pomiar_%1").arg(QCoreApplication::applicationPid());
    std::unique_ptr<TQORBazaDanych> Baza;
    PGconn* Surowa = nullptr;

    Postgres()
    {
        TQORPolaczeniePostgres serwer(SerwerTestowy());
        serwer.Wykonaj(QStringLiteral("CREATE DATABASE %1").arg(NazwaBazy));
        // The database name is appended as a further keyword, so the variable must hold the
        // keyword=value form of a connection string, not a URI.
        const QString parametry = SerwerTestowy() + QStringLiteral(" dbname=") + NazwaBazy;
        // Stored before the login, because Zaloguj is handed just the name and the connection
        // string has to be found under it.
        Ustawienia::Instalacji()->setValue(QStringLiteral("Bazy/") + NazwaBazy, parametry);
        Baza = Zaloguj(NazwaBazy);
        Baza->ExecSQL(QString::fromLatin1(TabelaWstawien));
        for (int t = 1; t <= PolecenRekordu; ++t)
            Baza->ExecSQL(
                QStringLiteral("create table Czesc%1 (Id @ID@, RekordId integer, Wartosc varchar(20))")
                    .arg(t)
                    .replace(QStringLiteral("@ID@"),
                             QStringLiteral("integer generated by default as identity primary key")));
        Surowa = PQconnectdb(parametry.toUtf8().constData());
    }
    ~Postgres()
    {
        // Both connections are closed first, then the database is dropped from a new one, since
        // PostgreSQL does not drop a database that the session itself is connected to. FORCE ends
        // sessions that may still be open there. A failure is swallowed because an exception
        // leaving a destructor would end the program.
        PQfinish(Surowa);
        Baza.reset();
        try {
            TQORPolaczeniePostgres serwer(SerwerTestowy());
            serwer.Wykonaj(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(NazwaBazy));
        } catch (const std::exception&) {
        }
    }
    static Postgres& Get()
    {
        static Postgres p;
        return p;
    }
};

void PostgresWstawienieNasze(benchmark::State& stan)
{
    WstawienieNasze(stan, *Postgres::Get().Baza);
}

void PostgresWstawienieSurowe(benchmark::State& stan)
{
    PGconn* c = Postgres::Get().Surowa;
    PQclear(PQexec(c, "delete from Wstawienie"));
    PQclear(PQexec(c, "BEGIN"));
    // A prepared statement lives as long as its connection, and this function is called many times
    // on the same one; preparing "wstaw" again under the same name would be an error.
    static bool przygotowane = false;
    if (!przygotowane) {
        PQclear(
            PQprepare(c, "wstaw", "insert into Wstawienie (Id, Kod, Cena) values ($1, $2, $3)", 0, nullptr));
        przygotowane = true;
    }
    qint64 i = 0;
    for (auto _ : stan) {
        ++i;
        const QByteArray id = QByteArray::number(i);
        const QByteArray kod = KodWiersza(i).toUtf8();
        const QByteArray cena = Currency::FromRaw(i * 125).ToString().toUtf8();
        // The values travel as text, and the array holds bare pointers into the three byte arrays
        // above, which therefore have to stay alive until the call returns.
        const char* wartosci[3] = {id.constData(), kod.constData(), cena.constData()};
        PGresult* r = PQexecPrepared(c, "wstaw", 3, wartosci, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            stan.SkipWithError("insert");
        // Each result is the caller's to free, a failed one too.
        PQclear(r);
    }
    PQclear(PQexec(c, "COMMIT"));
}

// Both variants build the same SQL and the same values and differ in one call, so their ratio
// shows what queueing saves. One pass is a whole transaction of 10,000 records.
void PostgresRekordy(benchmark::State& stan, bool wKolejce)
{
    TQORBazaDanych& baza = *Postgres::Get().Baza;
    for (auto _ : stan) {
        baza.StartTransakcji();
        for (int r = 0; r < Rekordow; ++r) {
            for (int t = 1; t <= PolecenRekordu; ++t) {
                const QString sql =
                    QStringLiteral("insert into Czesc%1 (RekordId, Wartosc) values (:Rekord, :Wartosc)")
                        .arg(t);
                const QVariantMap wartosci{{QStringLiteral("Rekord"), r},
                                           {QStringLiteral("Wartosc"), KodWiersza(r)}};
                if (wKolejce)
                    baza.ExecSQLWKolejce(sql, wartosci);
                else
                    baza.ExecSQL(sql, wartosci);
            }
        }
        // The commit is inside the timed loop, so work the queue has put off until then still
        // counts towards the run.
        baza.KoniecTransakcji();
    }
    stan.counters["rekordy/s"] =
        benchmark::Counter(double(Rekordow) * double(stan.iterations()), benchmark::Counter::kIsRate);
}

void PostgresRekordyWKolejce(benchmark::State& stan)
{
    PostgresRekordy(stan, true);
}

void PostgresRekordyPoJednym(benchmark::State& stan)
{
    PostgresRekordy(stan, false);
}

// Keeps the time of each run for the ratios.
class Sprawozdanie : public benchmark::ConsoleReporter
{
public:
    // The library calls this several times, with single repetitions and with their statistics. A
    // repetition overwrites the one before it, and the copy from Najmniejsze at the end puts the
    // least time on top: after 1.2, 1.0 and 1.1 with a "min" of 1.0, Czasy holds 1.0, not 1.1.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The least of repeated runs where there is one: a shared machine only
        // ever adds time to a run. SQLite works in this process, so its side
        // is measured in processor time, which a busy machine does not
        // stretch; a PostgreSQL statement waits for the server, so wall time.
        for (const Run& r : runs) {
            // The bare function name, without the suffixes for iterations and repeats that the
            // printed name carries, so main can look the times up by the names it registered.
            const std::string& nazwa = r.run_name.function_name;
            if (r.error_occurred)
                continue;
            // Times are in the unit set for the benchmark, so two that are divided by each other
            // must share one: the inserts and reads keep the default, and both record runs use
            // milliseconds.
            const double czas =
                nazwa.starts_with("SQLite") ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")
                Najmniejsze[nazwa] = czas;
            else if (r.run_type == Run::RT_Iteration)
                Czasy[nazwa] = czas;
        }
        for (const auto& [nazwa, czas] : Najmniejsze)
            Czasy[nazwa] = czas;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Czasy;
    std::map<std::string, double> Najmniejsze;
};

// Divides our time by the reference's, so lower is better: 300 against 240 gives 1.25, which is
// within a limit of 1.5. If either run is missing, because it failed, was filtered out or had no
// server, no line is printed. A limit of 0 prints the ratio without a verdict.
void Stosunek(const Sprawozdanie& s, const char* co, const std::string& nasze, const std::string& odniesienie,
              double limit)
{
    const auto a = s.Czasy.find(nasze);
    const auto b = s.Czasy.find(odniesienie);
    if (a == s.Czasy.end() || b == s.Czasy.end() || b->second <= 0)
        return;
    const double stosunek = a->second / b->second;
    if (limit <= 0)
        std::printf("%-42s %6.2f\n", co, stosunek);
    else
        std::printf("%-42s %6.2f  (limit %.1f) %s\n", co, stosunek, limit,
                    stosunek <= limit ? "OK" : "PRZEKROCZONY");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Must come before the first login and before the PostgreSQL connection string is stored, so
    // it is set ahead of the runs, whose environments do both.
    qputenv("TRELVO_SETTINGS_DIR", Katalog().path().toUtf8());
    // The SQLite benchmarks register themselves through the BENCHMARK macro; these depend on the
    // environment, so they are added at run time.
    if (!SerwerTestowy().isEmpty()) {
        benchmark::RegisterBenchmark("PostgresWstawienieNasze", PostgresWstawienieNasze)
            ->Repetitions(Powtorzen)
            ->ComputeStatistics("min", Najmniejszy);
        benchmark::RegisterBenchmark("PostgresWstawienieSurowe", PostgresWstawienieSurowe)
            ->Repetitions(Powtorzen)
            ->ComputeStatistics("min", Najmniejszy);
        benchmark::RegisterBenchmark("PostgresRekordyWKolejce", PostgresRekordyWKolejce)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("PostgresRekordyPoJednym", PostgresRekordyPoJednym)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    // Repetitions of ours and of the reference take turns, so that a change
    // in the machine's load falls on both alike.
    std::vector<char*> argumenty(argv, argv + argc);
    char przeplot[] = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program's name and ahead of the user's arguments, so the same option
    // given on the command line is read later and wins. The arguments are copied to a vector
    // because argv has no room for one more.
    argumenty.insert(argumenty.begin() + 1, przeplot);
    int ile = int(argumenty.size());
    benchmark::Initialize(&ile, argumenty.data());
    // Passed as the reporter so that it both prints the usual table and collects the times the
    // ratios below are made from.
    Sprawozdanie sprawozdanie;
    benchmark::RunSpecifiedBenchmarks(&sprawozdanie);
    std::printf("\nnasz czas / odniesienie:\n");
    Stosunek(sprawozdanie, "SQLite: wstawienie / surowe sqlite3", "SQLiteWstawienieNasze",
             "SQLiteWstawienieSurowe", 1.5);
    Stosunek(sprawozdanie, "SQLite: wstawienie z mapą / surowe sqlite3", "SQLiteWstawienieZMapa",
             "SQLiteWstawienieSurowe", 0);
    Stosunek(sprawozdanie, "SQLite: odczyt 5 pól / surowe sqlite3", "SQLiteOdczytNasz", "SQLiteOdczytSurowy",
             2.0);
    Stosunek(sprawozdanie, "PostgreSQL: wstawienie / PQexecPrepared", "PostgresWstawienieNasze",
             "PostgresWstawienieSurowe", 1.1);
    // Turned round against the other ratios: the time one by one is divided by the queued time, so
    // higher is better and the limit is a minimum. For example, 6000 ms against 1500 ms gives
    // 4.00, which passes 3.0.
    const auto k = sprawozdanie.Czasy.find("PostgresRekordyWKolejce");
    const auto j = sprawozdanie.Czasy.find("PostgresRekordyPoJednym");
    if (k != sprawozdanie.Czasy.end() && j != sprawozdanie.Czasy.end() && k->second > 0)
        std::printf("%-42s %6.2f  (co najmniej 3.0) %s\n", "PostgreSQL: po jednym / w kolejce",
                    j->second / k->second, j->second / k->second >= 3.0 ? "OK" : "ZA MAŁO");
    benchmark::Shutdown();
    return 0;
}
