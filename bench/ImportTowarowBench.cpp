// The goods import from an own-format file into embedded SQLite, one worker per run as the program makes it:
// 100,000 new goods into a fresh database; the same goods again, each record changing a price; the new goods
// with 1% bad records (a short code, no name, an unknown unit with adding units off), which are rejected
// while the run goes on. Prints records per second, and the time of the sqlite3 shell's ".import" of the same
// file into a table of 79 text columns, with our time over its time. For the bad file's ratio the clean and
// the bad file run three times each, in turns, and their shortest runs are compared.
// The new goods and the price updates run on the PostgreSQL server scripts/pg-cluster starts as well, and
// psql's "\copy" of the clean file into a table of 79 text columns. Without the server those runs are skipped
// with a message. The realistic records (BM_PelneTowary, the file a shop's full export gives) run on both
// engines, and beside them the same records naming no producer and no supplier by NIP (BM_PelneBezNipow), for
// what the NIPs cost a record.
// Beside each of the new goods, the price updates and the realistic records, on either engine, the engine
// alone runs what the import's connection handed its engine in a twin of that import's run, recorded as it
// went (see TBliznakImportu, TNagranieImportu): the same statement texts, each prepared once, with the same
// values, on the server in the same exchanges, on a copy of the database as the import found it; the least
// any import issuing them could take. The closing report gives each ratio the imports are held to, of the
// shortest runs (--benchmark_repetitions=3 for three), and the statements and waits a record of each import.
// Beside its records a second each import prints its waits for the server and the statements it sent a record
// (SQLite: stepped); with TRELVO_SPIS_OCZEKIWAN set a run also prints the statement texts that cost them, and
// TRELVO_BEZ_BUFORA_ODCZYTOW runs the imports with every look-up asked of the database, for comparison;
// TRELVO_BUFOR_ODCZYTOW_SQLITE runs them on SQLite with the buffer and the batch's look-ups read ahead;
// TRELVO_BEZ_WYSYLANIA_W_TLE sends a batch's writes to the server only with its reads and its commit, as
// before the server ran them beside our preparing the next records (TRELVO_REKORDY_W_TLE=n sends them every n
// records instead of every hundred), and TRELVO_PRZEBIEG prints a server run's timeline (TPrzebiegCzasu) with
// our process's and the server's processor time, and the server's for the engine alone.
// The price updates on the server also print the server's own counts of the run's goods row updates
// (Towar_upd) and of those that stayed on their page and wrote no index (Towar_hot_upd).
// The realistic records also run as an eighth of the file (BM_PelneTowaryMalo), for a record's cost as the
// run grows. The records as users' files fill them (BM_RealneTowary, and BM_RealneBezSkrotow without the
// file's short names) run with the program's default options, the same-name check among them, over goods
// stored before whose short names some of theirs collide with, each with its engine alone; on the server
// their waits a record are held to their bound too. So are the same records naming their producers and
// suppliers by NIP among 20,000 contractors stored (BM_RealneZNipami; TRELVO_KONTRAHENCI_NIPOW for another
// number) and the same records each adding an article of its own (BM_RealneZArtykulami).
// The stored goods (BM_ZapisaneTenSam, BM_ZapisanePodwyzka, BM_ZapisaneEksport, each with its server and
// engine-alone twins): a shop's price list as its files fill it (PolaCennika: seven categories with
// parameters of their own in a third of the records, one extra code with its short name in a third, notes in
// a seventh), every fourth with an excise item, read again into the database their first run filled, as a
// shop reads its supplier's price list each day: the same file again (nothing changes), a third of the retail
// prices raised, and the program's own goods export of the first state re-imported over the raised prices
// (that third changed back). Each is a process's first import, over a connection opened anew after the first
// run (the program runs one import a process; a second over the same connection finds the server's caches
// warm). The same file again also runs with field 010, 028 or 029 emptied in every record
// (BM_ZapisaneBez010 and the others, both engines), and the closing report gives each field's cost on each
// engine (the same file's time less that run's) with the statements and waits a record it adds. A field
// costs the server a few tens of milliseconds at 20,000 goods, less than its runs of one line differ from
// each other (a tenth, whichever line), so its cost is told by the shortest of ten runs a line taken in a
// random order, in which a slower spell of the machine falls on every line alike
// (--benchmark_filter='BM_Zapisane(TenSam|Bez0)' --benchmark_repetitions=10
// --benchmark_enable_random_interleaving=true: an engine alone replays its import's run, so it stays out of
// a random order);
// BM_ZapisaneBezWybranego runs the same file again with the field TRELVO_POMIN_POLE names not taken into the
// stored goods (the program's own switch of a field, PolaPlikuTow), for scripts/instrukcje-pol. The program
// exits with 1 when a ratio of the closing report misses its bound. TRELVO_ZOSTAW_PLIKI keeps the files the
// runs read, in the folder it prints.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/QorAktual.h"
#include "app/ui/RejestracjaProgramu.h"
#include "bench/support/AktualizacjeTabeli.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/BliznakImportu.h"
#include "bench/support/ImportTowarowPomiaru.h"
#include "bench/support/NagranieImportu.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/OczekiwaniaImportu.h"
#include "bench/support/PomiarEksportu.h"
#include "bench/support/PomiarSerwera.h"
#include "bench/support/PomiarSilnika.h"
#include "bench/support/PowlokaSqlite3.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

using namespace ImportTowarowPomiaru;

// TRELVO_LICZBA_TOWAROW makes a shorter run for a quick look.
const int LiczbaTowarow = qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW") > 0
                              ? qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW")
                              : 100000;

enum TPlik {
    Nowe,
    Zmiany,
    ZBlednymi,
    Pelne,
    PelneBezNipow,
    PelneMalo,
    Realne,
    RealneBezSkrotow,
    StareTowary,
    RealneZNipami,
    RealneZArtykulami,
    Zapisane,
    ZapisanePodwyzka,
    ZapisaneEksport,
    // The stored goods' file with field 010, 028 or 029 emptied in every record.
    ZapisaneBez010,
    ZapisaneBez028,
    ZapisaneBez029,
    LiczbaPlikow
};

// The contractors stored before the realistic records naming their producers and suppliers by NIP run
// (TRELVO_KONTRAHENCI_NIPOW for another number): a shop's suppliers, far more than one batch names.
const int KontrahenciNipow = qEnvironmentVariableIntValue("TRELVO_KONTRAHENCI_NIPOW") > 0
                                 ? qEnvironmentVariableIntValue("TRELVO_KONTRAHENCI_NIPOW")
                                 : 20000;

// The realistic records' short run, an eighth of the records (5,000 beside 40,000), for what a record costs
// as the run grows.
const int LiczbaTowarowMalo = std::max(LiczbaTowarow / 8, 1);

// What each profile's last import run handed its engine, on SQLite and on the server, for its engine alone.
enum TProfil {
    prNowe,
    prZmiany,
    prPelne,
    prRealne,
    prRealneBezSkrotow,
    prRealneZNipami,
    prRealneZArtykulami,
    prZapisane,
    prZapisanePodwyzka,
    prZapisaneEksport,
    LiczbaProfili
};
TNagranieImportu& Nagranie(TProfil profil, bool postgres)
{
    static TNagranieImportu nagrania[LiczbaProfili][2];
    return nagrania[profil][postgres ? 1 : 0];
}

// One own-format line per goods item; `cena` is the retail price, every hundredth record of the bad file
// is bad in one of three ways.
void ZapiszPlik(const QString& nazwa, const QString& cena, bool zBlednymi, int liczba = LiczbaTowarow)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < liczba; ++i) {
        QStringList pola(LiczbaPol);
        pola[0] = QString::number(1000000 + i);
        // Names that differ within the short name's twelve characters, as a shop's goods mostly do: names
        // alike there would have the short-name search walk its numbers past every goods item before them.
        pola[1] = QStringLiteral("Żurek %1").arg(i);
        pola[19] = cena;
        pola[24] = QStringLiteral("2300");
        pola[25] = QStringLiteral("Asortyment %1").arg(i % 50);
        pola[27] = QStringLiteral("szt.");
        // Active, as the goods export writes a goods item on sale: with an empty status the goods would be
        // added deleted and every price update would restore its goods item first.
        pola[78] = QStringLiteral("1");
        if (zBlednymi && i % 100 == 99) {
            switch ((i / 100) % 3) {
            case 0:
                pola[0] = QStringLiteral("1");
                break;
            case 1:
                pola[1].clear();
                break;
            default:
                pola[27] = QStringLiteral("beczka");
                break;
            }
        }
        f.write((pola.join(u'\t') + QStringLiteral("\r\n")).toUtf8());
    }
}

// The field of the goods file BM_ZapisaneBezWybranego does not take into the stored goods (TRELVO_POMIN_POLE,
// its code in the field catalogue); -1 where none is named.
int PominietePole()
{
    bool ok = false;
    const int pole = qEnvironmentVariableIntValue("TRELVO_POMIN_POLE", &ok);
    return ok && pole >= 0 && pole < LiczbaPol ? pole : -1;
}

struct Pliki {
    QTemporaryDir Katalog;
    QString Sciezka[LiczbaPlikow];

    Pliki()
    {
        Sciezka[Nowe] = Katalog.filePath(QStringLiteral("nowe.txt"));
        Sciezka[Zmiany] = Katalog.filePath(QStringLiteral("zmiany.txt"));
        Sciezka[ZBlednymi] = Katalog.filePath(QStringLiteral("bledne.txt"));
        ZapiszPlik(Sciezka[Nowe], QStringLiteral("12,50"), false);
        ZapiszPlik(Sciezka[Zmiany], QStringLiteral("13,75"), false);
        ZapiszPlik(Sciezka[ZBlednymi], QStringLiteral("12,50"), true);
        Sciezka[Pelne] = Katalog.filePath(QStringLiteral("pelne.txt"));
        ZapiszPlikPelny(Sciezka[Pelne], LiczbaTowarow);
        Sciezka[PelneBezNipow] = Katalog.filePath(QStringLiteral("pelne-bez-nipow.txt"));
        ZapiszPlikPelny(Sciezka[PelneBezNipow], LiczbaTowarow, false, false);
        Sciezka[PelneMalo] = Katalog.filePath(QStringLiteral("pelne-malo.txt"));
        ZapiszPlikPelny(Sciezka[PelneMalo], LiczbaTowarowMalo);
        Sciezka[Realne] = Katalog.filePath(QStringLiteral("realne.txt"));
        ZapiszPlikRealny(Sciezka[Realne], LiczbaTowarow);
        Sciezka[RealneBezSkrotow] = Katalog.filePath(QStringLiteral("realne-bez-skrotow.txt"));
        ZapiszPlikRealny(Sciezka[RealneBezSkrotow], LiczbaTowarow, false);
        Sciezka[StareTowary] = Katalog.filePath(QStringLiteral("stare.txt"));
        ZapiszPlikStarychTowarow(Sciezka[StareTowary], LiczbaTowarow);
        Sciezka[RealneZNipami] = Katalog.filePath(QStringLiteral("realne-z-nipami.txt"));
        ZapiszPlikRealny(Sciezka[RealneZNipami], LiczbaTowarow, true, KontrahenciNipow);
        Sciezka[RealneZArtykulami] = Katalog.filePath(QStringLiteral("realne-z-artykulami.txt"));
        ZapiszPlikRealny(Sciezka[RealneZArtykulami], LiczbaTowarow, true, 0, 1);
        Sciezka[Zapisane] = Katalog.filePath(QStringLiteral("zapisane.txt"));
        ZapiszPlikZapisanych(Sciezka[Zapisane], LiczbaTowarow);
        Sciezka[ZapisanePodwyzka] = Katalog.filePath(QStringLiteral("zapisane-podwyzka.txt"));
        ZapiszPlikZapisanych(Sciezka[ZapisanePodwyzka], LiczbaTowarow, true);
        for (const auto& [plik, pole] :
             {std::pair{ZapisaneBez010, 10}, {ZapisaneBez028, 28}, {ZapisaneBez029, 29}}) {
            Sciezka[plik] =
                Katalog.filePath(QStringLiteral("zapisane-bez-%1.txt").arg(pole, 3, 10, QChar(u'0')));
            ZapiszPlikZapisanych(Sciezka[plik], LiczbaTowarow, false, pole);
        }
        // The goods export of the stored goods' first state is written by the first run that needs it.
        Sciezka[ZapisaneEksport] = Katalog.filePath(QStringLiteral("zapisane-eksport.txt"));
        // Kept where asked, for the program's own import of them measured from outside (strace).
        if (!qEnvironmentVariableIsEmpty("TRELVO_ZOSTAW_PLIKI")) {
            Katalog.setAutoRemove(false);
            std::printf("the files are kept in %s\n", qPrintable(Katalog.path()));
        }
    }
};

Pliki& P()
{
    static Pliki p;
    return p;
}

// A fresh database of either engine, which runs the files of this benchmark.
struct Baza : TBazaImportu {
    using TBazaImportu::Importuj;
    using TBazaImportu::TBazaImportu;
    TQorAktual::TLiczniki Importuj(TPlik plik, bool mierzony = true)
    {
        const bool zapisane = plik == Zapisane || plik == ZapisanePodwyzka || plik == ZapisaneEksport ||
                              plik == ZapisaneBez010 || plik == ZapisaneBez028 || plik == ZapisaneBez029;
        const bool realne = plik == Realne || plik == RealneBezSkrotow || plik == StareTowary ||
                            plik == RealneZNipami || plik == RealneZArtykulami || zapisane;
        return Importuj(
            P().Sciezka[plik], plik == Pelne || plik == PelneBezNipow || plik == PelneMalo || realne,
            mierzony, realne,
            plik == ZapisaneEksport ? TKodowanieTekstu::StronaWindows : TKodowanieTekstu::StronaUtf8);
    }

    // The program's goods export of this database into `plik`, as the export button runs it, with the
    // stock of every warehouse; false when it failed.
    bool Eksportuj(const QString& plik)
    {
        TObslugaPomiaru obsluga;
        obsluga.Plik = plik;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = Katalog.path();
        QString blad;
        return CzasEksportu(Polaczenie, Wykazy.get(), obsluga, opcje, TQorAktual::RekordTowaru, blad) >= 0;
    }
};

using TBliznak = TBliznakImportu<Baza>;

// The shortest run of the clean file.
double CzasNowych = 0;

// The clean and the bad file each run this many times, in turns, and the shortest runs are compared: a run's
// time on this machine drifts by a quarter within minutes, more than the difference measured.
constexpr int PowtorzeniaPorownania = 3;

void Najkrotszy(double& najkrotszy, double czas)
{
    if (najkrotszy <= 0 || czas < najkrotszy)
        najkrotszy = czas;
}

// A run of the file into a fresh database; its counters, and its time in seconds (the run alone). With
// `nagranie` its recorded twin (TBliznakImportu) runs first, for its engine alone.
TQorAktual::TLiczniki Uruchom(TPlik plik, double& czas, bool postgres = false,
                              TNagranieImportu* nagranie = nullptr, benchmark::State* stan = nullptr)
{
    // The files are written before the first run, not in its time; they and the databases of the runs
    // before are on the disk first: the kernel would write them out while this run is timed, and the two
    // runs compared would pay for different amounts of it.
    P();
    TBliznak bliznak;
    if (nagranie && !bliznak.Nagraj(
                        *nagranie, *stan, [&] { return std::make_unique<Baza>(postgres); },
                        [plik](Baza& baza) { return baza.Importuj(plik, false); }))
        return {};
    ::sync();
    auto baza = std::make_unique<Baza>(postgres);
    if (nagranie && !bliznak.Zacznij(*baza, *stan))
        return {};
    ::sync();
    QElapsedTimer zegar;
    zegar.start();
    const TQorAktual::TLiczniki l = baza->Importuj(plik);
    czas = double(zegar.nsecsElapsed()) / 1e9;
    if (nagranie)
        bliznak.Sprawdz(*baza, l, *stan);
    return l;
}

void Licz(benchmark::State& stan)
{
    stan.counters["rekordy/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaTowarow, benchmark::Counter::kIsRate);
}

// An import's figures: beside its records a second, its waits and statements a record.
void LiczImport(benchmark::State& stan)
{
    Licz(stan);
    TOczekiwaniaImportu::Licz(stan);
}

bool WszystkieDodane(const TQorAktual::TLiczniki& l)
{
    return l.DodaneTowary == LiczbaTowarow;
}

bool OdrzuconeSameBledne(const TQorAktual::TLiczniki& l)
{
    return l.PominieteTowary == LiczbaTowarow / 100 && l.DodaneTowary == LiczbaTowarow - LiczbaTowarow / 100;
}

// The clean file into a fresh database of either engine; its shortest run goes to `najkrotszy`.
void PomiarNowych(benchmark::State& stan, bool postgres, double& najkrotszy)
{
    for (auto _ : stan) {
        double czas = 0;
        if (!WszystkieDodane(Uruchom(Nowe, czas, postgres, &Nagranie(prNowe, postgres), &stan)))
            stan.SkipWithError("not every goods item was added");
        Najkrotszy(najkrotszy, czas);
        stan.SetIterationTime(czas);
    }
    LiczImport(stan);
}

void BM_NoweTowary(benchmark::State& stan)
{
    PomiarNowych(stan, false, CzasNowych);
}
BENCHMARK(BM_NoweTowary)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The bad file's shortest run, and its ratio to the clean file's shortest one.
void BM_NoweZBlednymi(benchmark::State& stan)
{
    for (auto _ : stan) {
        double zBlednymi = 0;
        for (int i = 0; i < PowtorzeniaPorownania; ++i) {
            double czas = 0;
            if (!WszystkieDodane(Uruchom(Nowe, czas)))
                stan.SkipWithError("not every goods item was added");
            Najkrotszy(CzasNowych, czas);
            if (!OdrzuconeSameBledne(Uruchom(ZBlednymi, czas)))
                stan.SkipWithError("the bad records were not rejected alone");
            Najkrotszy(zBlednymi, czas);
        }
        stan.SetIterationTime(zBlednymi);
        stan.counters["czas/czas_czystego"] = zBlednymi / CzasNowych;
    }
    LiczImport(stan);
}
BENCHMARK(BM_NoweZBlednymi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The shortest run of the price updates, for the engine alone's ratio.
double CzasZmian = 0;

// A fresh database holding the clean file's goods, which the update runs find.
std::unique_ptr<Baza> BazaZNowymi(bool postgres = false)
{
    P();
    auto baza = std::make_unique<Baza>(postgres);
    baza->Importuj(Nowe, false);
    ::sync();
    return baza;
}

// The update file over the clean file's goods on either engine; its shortest run goes to `najkrotszy`.
void PomiarZmian(benchmark::State& stan, bool postgres, double& najkrotszy)
{
    for (auto _ : stan) {
        TBliznak bliznak;
        if (!bliznak.Nagraj(
                Nagranie(prZmiany, postgres), stan, [&] { return BazaZNowymi(postgres); },
                [](Baza& baza) { return baza.Importuj(Zmiany, false); }))
            break;
        auto baza = BazaZNowymi(postgres);
        TMSqlPolaczenie& polaczenie = baza->Polaczenie->GetPolaczenie();
        const TAktualizacjeTabeli przed =
            postgres ? TAktualizacjeTabeli::Odczytaj(polaczenie, QStringLiteral("Towar"))
                     : TAktualizacjeTabeli{};
        if (!bliznak.Zacznij(*baza, stan))
            break;
        ::sync();
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = baza->Importuj(Zmiany);
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        if (!bliznak.Sprawdz(*baza, l, stan))
            break;
        // The server's work for a price update: how many of the goods rows' updates stayed on their page.
        if (postgres) {
            const TAktualizacjeTabeli towary =
                TAktualizacjeTabeli::Odczytaj(polaczenie, QStringLiteral("Towar")) - przed;
            stan.counters["Towar_upd"] = double(towary.Wszystkie);
            stan.counters["Towar_hot_upd"] = double(towary.WMiejscu);
        }
        if (l.PoprawioneTowary != LiczbaTowarow)
            stan.SkipWithError("not every goods item was updated");
        Najkrotszy(najkrotszy, czas);
        stan.SetIterationTime(czas);
    }
    LiczImport(stan);
}

void BM_ZmianyCen(benchmark::State& stan)
{
    PomiarZmian(stan, false, CzasZmian);
}
BENCHMARK(BM_ZmianyCen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The realistic records as new goods; its shortest run for the engine alone's ratio.
double CzasPelnych = 0;

// The realistic file (or its copy that names no producer and no supplier) into a fresh database of either
// engine with its warehouses and contractors; its shortest run goes to `najkrotszy`. Only the realistic
// file's runs are recorded for the engine alone.
void PomiarPelnych(benchmark::State& stan, bool postgres, double& najkrotszy, TPlik plik = Pelne)
{
    const auto przygotuj = [postgres] {
        P();
        auto baza = std::make_unique<Baza>(postgres);
        baza->DodajKontrahentowIMagazyny();
        return baza;
    };
    for (auto _ : stan) {
        TBliznak bliznak;
        if (plik == Pelne && !bliznak.Nagraj(Nagranie(prPelne, postgres), stan, przygotuj,
                                             [](Baza& baza) { return baza.Importuj(Pelne, false); }))
            break;
        auto baza = przygotuj();
        if (plik == Pelne && !bliznak.Zacznij(*baza, stan))
            break;
        ::sync();
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = baza->Importuj(plik);
        double czas = double(zegar.nsecsElapsed()) / 1e9;
        if (plik == Pelne && !bliznak.Sprawdz(*baza, l, stan))
            break;
        // The short run's time as if it had as many records as the others: its ratio to the long run's is a
        // record's.
        if (plik == PelneMalo)
            czas *= double(LiczbaTowarow) / LiczbaTowarowMalo;
        if (plik == PelneMalo ? l.DodaneTowary != LiczbaTowarowMalo : !WszystkieDodane(l))
            stan.SkipWithError("not every goods item was added");
        Najkrotszy(najkrotszy, czas);
        stan.SetIterationTime(czas);
    }
    LiczImport(stan);
}

void BM_PelneTowary(benchmark::State& stan)
{
    PomiarPelnych(stan, false, CzasPelnych);
}
BENCHMARK(BM_PelneTowary)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The same goods naming no producer and no supplier: what the NIPs' look-ups and links cost a record.
double CzasPelnychBezNipow = 0;
void BM_PelneBezNipow(benchmark::State& stan)
{
    PomiarPelnych(stan, false, CzasPelnychBezNipow, PelneBezNipow);
}
BENCHMARK(BM_PelneBezNipow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The realistic records' short run on either engine (its time scaled to the long run's records).
double CzasPelnychMalo = 0;
void BM_PelneTowaryMalo(benchmark::State& stan)
{
    PomiarPelnych(stan, false, CzasPelnychMalo, PelneMalo);
}
BENCHMARK(BM_PelneTowaryMalo)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

double CzasPelnychMaloPostgres = 0;
void BM_PelneTowaryMaloPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarPelnych(stan, true, CzasPelnychMaloPostgres, PelneMalo);
}
BENCHMARK(BM_PelneTowaryMaloPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// One import's runs of `plik`, each into the database `przygotuj` makes, after its recorded twin into another
// (TBliznakImportu); the shortest goes to `najkrotszy`. `blad` says what is wrong with a run's counters, or
// gives null.
void PomiarNagrany(benchmark::State& stan, TNagranieImportu& nagranie,
                   const std::function<std::unique_ptr<Baza>()>& przygotuj, TPlik plik, double& najkrotszy,
                   const std::function<const char*(const TQorAktual::TLiczniki&)>& blad)
{
    for (auto _ : stan) {
        TBliznak bliznak;
        if (!bliznak.Nagraj(nagranie, stan, przygotuj,
                            [plik](Baza& baza) { return baza.Importuj(plik, false); }))
            break;
        auto baza = przygotuj();
        if (!bliznak.Zacznij(*baza, stan))
            break;
        ::sync();
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = baza->Importuj(plik);
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        if (!bliznak.Sprawdz(*baza, l, stan))
            break;
        stan.counters["poprawione"] = double(l.PoprawioneTowary);
        if (const char* opis = blad(l))
            stan.SkipWithError(opis);
        Najkrotszy(najkrotszy, czas);
        stan.SetIterationTime(czas);
    }
    LiczImport(stan);
}

// The records as users' files fill them (ZapiszPlikRealny), with the program's default options, into a
// fresh database of either engine holding its warehouses and the goods whose short names some of the file's
// collide with (and, for the records naming them by NIP, the contractors); its shortest run goes to
// `najkrotszy`.
void PomiarRealnych(benchmark::State& stan, bool postgres, double& najkrotszy, TPlik plik)
{
    const auto przygotuj = [postgres, plik] {
        P();
        auto baza = std::make_unique<Baza>(postgres);
        baza->DodajKontrahentowIMagazyny(plik == RealneZNipami ? KontrahenciNipow : LiczbaKontrahentow);
        baza->Importuj(StareTowary, false);
        return baza;
    };
    const TProfil profil = plik == Realne              ? prRealne
                           : plik == RealneZNipami     ? prRealneZNipami
                           : plik == RealneZArtykulami ? prRealneZArtykulami
                                                       : prRealneBezSkrotow;
    PomiarNagrany(stan, Nagranie(profil, postgres), przygotuj, plik, najkrotszy,
                  [plik](const TQorAktual::TLiczniki& l) {
                      return WszystkieDodane(l) &&
                                     (plik != RealneZArtykulami || l.DodaneArtykuly == LiczbaTowarow)
                                 ? nullptr
                                 : "not every goods item or article was added";
                  });
}

double CzasRealnych = 0;
double CzasRealnychPostgres = 0;
double CzasRealnychBezSkrotow = 0;
double CzasRealnychBezSkrotowPostgres = 0;

// The two engines in turns, SQLite first: on a machine others build on, a pair run side by side meets
// the same load.
void BM_RealneTowary(benchmark::State& stan)
{
    PomiarRealnych(stan, false, CzasRealnych, Realne);
}
BENCHMARK(BM_RealneTowary)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_RealneTowaryPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarRealnych(stan, true, CzasRealnychPostgres, Realne);
}
BENCHMARK(BM_RealneTowaryPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_RealneBezSkrotow(benchmark::State& stan)
{
    PomiarRealnych(stan, false, CzasRealnychBezSkrotow, RealneBezSkrotow);
}
BENCHMARK(BM_RealneBezSkrotow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_RealneBezSkrotowPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarRealnych(stan, true, CzasRealnychBezSkrotowPostgres, RealneBezSkrotow);
}
BENCHMARK(BM_RealneBezSkrotowPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The realistic records naming their producers and suppliers by NIP among KontrahenciNipow stored, and the
// realistic records each adding an article of its own.
double CzasRealnychZNipami = 0;
double CzasRealnychZNipamiPostgres = 0;
double CzasRealnychZArtykulami = 0;
double CzasRealnychZArtykulamiPostgres = 0;

void BM_RealneZNipami(benchmark::State& stan)
{
    PomiarRealnych(stan, false, CzasRealnychZNipami, RealneZNipami);
}
BENCHMARK(BM_RealneZNipami)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_RealneZNipamiPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarRealnych(stan, true, CzasRealnychZNipamiPostgres, RealneZNipami);
}
BENCHMARK(BM_RealneZNipamiPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_RealneZArtykulami(benchmark::State& stan)
{
    PomiarRealnych(stan, false, CzasRealnychZArtykulami, RealneZArtykulami);
}
BENCHMARK(BM_RealneZArtykulami)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_RealneZArtykulamiPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarRealnych(stan, true, CzasRealnychZArtykulamiPostgres, RealneZArtykulami);
}
BENCHMARK(BM_RealneZArtykulamiPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// A million realistic records (TRELVO_LICZBA_TOWAROW_PAMIEC for another number) as new goods into a fresh
// database of either engine; prints the process's peak resident memory (getrusage's maximum) in MB, which
// must stay bound by the run's dictionaries and buffers, not by the file. Run alone, so that no other
// benchmark's peak is the one printed.
void PamiecMilionaTowarow(benchmark::State& stan, bool postgres)
{
    if (postgres && BezSerwera(stan))
        return;
    const int liczba = qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW_PAMIEC") > 0
                           ? qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW_PAMIEC")
                           : 1000000;
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("milion.txt"));
        ZapiszPlikPelny(plik, liczba);
        auto baza = std::make_unique<Baza>(postgres);
        baza->DodajKontrahentowIMagazyny();
        stan.ResumeTiming();
        if (baza->Importuj(plik, true).DodaneTowary != liczba)
            stan.SkipWithError("not every goods item was added");
    }
    rusage zuzycie{};
    getrusage(RUSAGE_SELF, &zuzycie);
    stan.counters["maxrss_MB"] = double(zuzycie.ru_maxrss) / 1024.0;
    stan.counters["rekordy/s"] =
        benchmark::Counter(double(stan.iterations()) * liczba, benchmark::Counter::kIsRate);
}

void BM_PamiecMilionaTowarow(benchmark::State& stan)
{
    PamiecMilionaTowarow(stan, false);
}
BENCHMARK(BM_PamiecMilionaTowarow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_PamiecMilionaTowarowPostgres(benchmark::State& stan)
{
    PamiecMilionaTowarow(stan, true);
}
BENCHMARK(BM_PamiecMilionaTowarowPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The sqlite3 shell's ".import" of the clean file into a new database's table of 79 text columns.
void BM_Sqlite3Import(benchmark::State& stan)
{
    QStringList kolumny;
    for (int i = 0; i < LiczbaPol; ++i)
        kolumny << QStringLiteral("P%1 text").arg(i);
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        const QString skrypt = QStringLiteral("create table Towar (%1);\n.mode tabs\n.import '%2' Towar\n")
                                   .arg(kolumny.join(QStringLiteral(", ")), P().Sciezka[Nowe]);
        stan.ResumeTiming();
        QByteArray blad;
        const double czas =
            CzasPowlokiSqlite3(katalog.filePath(QStringLiteral("shell.sqlite")), skrypt, blad);
        if (czas < 0) {
            stan.SkipWithError(blad.constData());
            break;
        }
        if (CzasNowych > 0)
            stan.counters["nasz/sqlite3"] = CzasNowych / czas;
    }
    Licz(stan);
}
BENCHMARK(BM_Sqlite3Import)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The engine alone for a profile: what its import's last run in this process handed the engine, run again on
// a fresh copy of the database that run started from; our shortest run over its time.
void SamSilnik(benchmark::State& stan, TProfil profil, bool postgres, double naszCzas)
{
    MierzNagranie(stan, Nagranie(profil, postgres), postgres, naszCzas);
    Licz(stan);
}

void BM_SamSilnik(benchmark::State& stan)
{
    SamSilnik(stan, prNowe, false, CzasNowych);
}
BENCHMARK(BM_SamSilnik)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikZmian(benchmark::State& stan)
{
    SamSilnik(stan, prZmiany, false, CzasZmian);
}
BENCHMARK(BM_SamSilnikZmian)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikPelnych(benchmark::State& stan)
{
    SamSilnik(stan, prPelne, false, CzasPelnych);
}
BENCHMARK(BM_SamSilnikPelnych)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikRealnych(benchmark::State& stan)
{
    SamSilnik(stan, prRealne, false, CzasRealnych);
}
BENCHMARK(BM_SamSilnikRealnych)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikRealnychPostgres(benchmark::State& stan)
{
    SamSilnik(stan, prRealne, true, CzasRealnychPostgres);
}
BENCHMARK(BM_SamSilnikRealnychPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikRealnychBezSkrotow(benchmark::State& stan)
{
    SamSilnik(stan, prRealneBezSkrotow, false, CzasRealnychBezSkrotow);
}
BENCHMARK(BM_SamSilnikRealnychBezSkrotow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikRealnychBezSkrotowPostgres(benchmark::State& stan)
{
    SamSilnik(stan, prRealneBezSkrotow, true, CzasRealnychBezSkrotowPostgres);
}
BENCHMARK(BM_SamSilnikRealnychBezSkrotowPostgres)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

void BM_SamSilnikRealnychZNipami(benchmark::State& stan)
{
    SamSilnik(stan, prRealneZNipami, false, CzasRealnychZNipami);
}
BENCHMARK(BM_SamSilnikRealnychZNipami)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikRealnychZNipamiPostgres(benchmark::State& stan)
{
    SamSilnik(stan, prRealneZNipami, true, CzasRealnychZNipamiPostgres);
}
BENCHMARK(BM_SamSilnikRealnychZNipamiPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikRealnychZArtykulami(benchmark::State& stan)
{
    SamSilnik(stan, prRealneZArtykulami, false, CzasRealnychZArtykulami);
}
BENCHMARK(BM_SamSilnikRealnychZArtykulami)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikRealnychZArtykulamiPostgres(benchmark::State& stan)
{
    SamSilnik(stan, prRealneZArtykulami, true, CzasRealnychZArtykulamiPostgres);
}
BENCHMARK(BM_SamSilnikRealnychZArtykulamiPostgres)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// The stored goods: the records of every field (ZapiszPlikZapisanych) read again into the database their
// first run filled, with the program's default options and the stock of two warehouses, in the three forms a
// shop's everyday run takes: the same file again (nothing changes), a third of the retail prices raised, and
// the program's own goods export of the first state re-imported over the raised prices (that third changed
// back). Each form's shortest run goes to `najkrotszy`.
enum TFormaZapisanych { fzTenSam, fzPodwyzka, fzEksport };

// The export of the first state, written once from a database of SQLite: both engines re-import the same
// file.
bool PlikEksportuZapisanych()
{
    static const bool zapisany = [] {
        Baza baza(false);
        baza.DodajKontrahentowIMagazyny();
        return baza.Importuj(Zapisane, false).DodaneTowary == LiczbaTowarow &&
               baza.Eksportuj(P().Sciezka[ZapisaneEksport]);
    }();
    return zapisany;
}

void PomiarZapisanych(benchmark::State& stan, bool postgres, double& najkrotszy, TFormaZapisanych forma)
{
    if (forma == fzEksport && !PlikEksportuZapisanych()) {
        stan.SkipWithError("the goods export was not written");
        return;
    }
    const auto przygotuj = [postgres, forma] {
        P();
        auto baza = std::make_unique<Baza>(postgres);
        baza->DodajKontrahentowIMagazyny();
        baza->Importuj(Zapisane, false);
        if (forma == fzEksport)
            baza->Importuj(ZapisanePodwyzka, false);
        baza->RekordyPliku = LiczbaTowarow;
        // The program runs one import a process: the measured one is the first over its connection.
        baza->PolaczOdNowa();
        return baza;
    };
    const TPlik plik = forma == fzTenSam     ? Zapisane
                       : forma == fzPodwyzka ? ZapisanePodwyzka
                                             : ZapisaneEksport;
    const TProfil profil = forma == fzTenSam     ? prZapisane
                           : forma == fzPodwyzka ? prZapisanePodwyzka
                                                 : prZapisaneEksport;
    const int poprawione = forma == fzTenSam ? 0 : PodniesioneCeny(LiczbaTowarow);
    PomiarNagrany(stan, Nagranie(profil, postgres), przygotuj, plik, najkrotszy,
                  [poprawione](const TQorAktual::TLiczniki& l) {
                      return l.DodaneTowary == 0 && l.PominieteTowary == 0 && l.PoprawioneTowary == poprawione
                                 ? nullptr
                                 : "the stored goods were not updated as the file changes them";
                  });
}

double CzasZapisanych[3][2] = {};

template <TFormaZapisanych Forma, bool Postgres> void BM_Zapisane(benchmark::State& stan)
{
    if (!Postgres || !BezSerwera(stan))
        PomiarZapisanych(stan, Postgres, CzasZapisanych[Forma][Postgres ? 1 : 0], Forma);
}

template <TFormaZapisanych Forma, bool Postgres> void BM_SamSilnikZapisanych(benchmark::State& stan)
{
    const TProfil profil = Forma == fzTenSam     ? prZapisane
                           : Forma == fzPodwyzka ? prZapisanePodwyzka
                                                 : prZapisaneEksport;
    SamSilnik(stan, profil, Postgres, CzasZapisanych[Forma][Postgres ? 1 : 0]);
}

// The stored goods' file again with one field emptied in every record (ZapisaneBez010 and the others), into
// the database its own first run filled, as the same file again is run: the same file's time less this one's
// is what the field costs a run (the closing report's field costs). No engine alone.
template <TPlik Plik, bool Postgres, bool Wybrane = false> void BM_ZapisaneBezPola(benchmark::State& stan)
{
    if (Postgres && BezSerwera(stan))
        return;
    const int Pominiete = Wybrane ? PominietePole() : -1;
    if (Wybrane && Pominiete < 0) {
        stan.SkipWithError("TRELVO_POMIN_POLE names no field of the goods file");
        return;
    }
    for (auto _ : stan) {
        P();
        auto baza = std::make_unique<Baza>(Postgres);
        baza->DodajKontrahentowIMagazyny();
        baza->Importuj(Plik, false);
        baza->RekordyPliku = LiczbaTowarow;
        baza->PolaczOdNowa();
        ::sync();
        baza->PolePominiete = Pominiete;
        QElapsedTimer zegar;
        zegar.start();
        const TQorAktual::TLiczniki l = baza->Importuj(Plik);
        if (l.DodaneTowary != 0 || l.PominieteTowary != 0 || l.PoprawioneTowary != 0)
            stan.SkipWithError("the stored goods were changed by the same file again");
        stan.SetIterationTime(double(zegar.nsecsElapsed()) / 1e9);
    }
    LiczImport(stan);
}

// The two engines in turns, SQLite first, each import followed by its engine alone.
BENCHMARK(BM_Zapisane<fzTenSam, false>)
    ->Name("BM_ZapisaneTenSam")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_SamSilnikZapisanych<fzTenSam, false>)
    ->Name("BM_SamSilnikZapisanychTenSam")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_Zapisane<fzTenSam, true>)
    ->Name("BM_ZapisaneTenSamPostgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_SamSilnikZapisanych<fzTenSam, true>)
    ->Name("BM_SamSilnikZapisanychTenSamPostgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_Zapisane<fzPodwyzka, false>)
    ->Name("BM_ZapisanePodwyzka")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_SamSilnikZapisanych<fzPodwyzka, false>)
    ->Name("BM_SamSilnikZapisanychPodwyzka")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_Zapisane<fzPodwyzka, true>)
    ->Name("BM_ZapisanePodwyzkaPostgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_SamSilnikZapisanych<fzPodwyzka, true>)
    ->Name("BM_SamSilnikZapisanychPodwyzkaPostgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_Zapisane<fzEksport, false>)
    ->Name("BM_ZapisaneEksport")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_SamSilnikZapisanych<fzEksport, false>)
    ->Name("BM_SamSilnikZapisanychEksport")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_Zapisane<fzEksport, true>)
    ->Name("BM_ZapisaneEksportPostgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_SamSilnikZapisanych<fzEksport, true>)
    ->Name("BM_SamSilnikZapisanychEksportPostgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_ZapisaneBezPola<ZapisaneBez010, false>)
    ->Name("BM_ZapisaneBez010")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_ZapisaneBezPola<ZapisaneBez010, true>)
    ->Name("BM_ZapisaneBez010Postgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_ZapisaneBezPola<ZapisaneBez028, false>)
    ->Name("BM_ZapisaneBez028")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_ZapisaneBezPola<ZapisaneBez028, true>)
    ->Name("BM_ZapisaneBez028Postgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_ZapisaneBezPola<ZapisaneBez029, false>)
    ->Name("BM_ZapisaneBez029")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_ZapisaneBezPola<ZapisaneBez029, true>)
    ->Name("BM_ZapisaneBez029Postgres")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK(BM_ZapisaneBezPola<Zapisane, false, true>)
    ->Name("BM_ZapisaneBezWybranego")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// The same runs on the PostgreSQL server scripts/pg-cluster starts, each in a new database of the server; a
// run without the server is skipped with a message. The shortest runs there, for the ratios.
double CzasNowychPostgres = 0;
double CzasZmianPostgres = 0;
double CzasPelnychPostgres = 0;

void BM_NoweTowaryPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarNowych(stan, true, CzasNowychPostgres);
}
BENCHMARK(BM_NoweTowaryPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikPostgres(benchmark::State& stan)
{
    SamSilnik(stan, prNowe, true, CzasNowychPostgres);
}
BENCHMARK(BM_SamSilnikPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ZmianyCenPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarZmian(stan, true, CzasZmianPostgres);
}
BENCHMARK(BM_ZmianyCenPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikZmianPostgres(benchmark::State& stan)
{
    SamSilnik(stan, prZmiany, true, CzasZmianPostgres);
}
BENCHMARK(BM_SamSilnikZmianPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_PelneTowaryPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarPelnych(stan, true, CzasPelnychPostgres);
}
BENCHMARK(BM_PelneTowaryPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

double CzasPelnychBezNipowPostgres = 0;
void BM_PelneBezNipowPostgres(benchmark::State& stan)
{
    if (!BezSerwera(stan))
        PomiarPelnych(stan, true, CzasPelnychBezNipowPostgres, PelneBezNipow);
}
BENCHMARK(BM_PelneBezNipowPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SamSilnikPelnychPostgres(benchmark::State& stan)
{
    SamSilnik(stan, prPelne, true, CzasPelnychPostgres);
}
BENCHMARK(BM_SamSilnikPelnychPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// psql's "\copy" of the clean file into a new database's table of 79 text columns; our new goods' time over
// its.
void BM_PsqlCopy(benchmark::State& stan)
{
    if (BezSerwera(stan))
        return;
    QStringList kolumny;
    for (int i = 0; i < LiczbaPol; ++i)
        kolumny << QStringLiteral("P%1 text").arg(i);
    for (auto _ : stan) {
        stan.PauseTiming();
        QTemporaryDir katalog;
        TBazaPomiaruPostgres serwer(katalog, QStringLiteral("trelvo_psql_copy"));
        serwer.Baza->ExecSQL(
            QStringLiteral("create table Wiersze (%1)").arg(kolumny.join(QStringLiteral(", "))));
        serwer.Baza.reset();
        // The text format reads a backslash as an escape; the file has none, and the carriage return ends the
        // line's last field, which the table takes as text.
        const QString polecenie =
            QStringLiteral("\\copy Wiersze from '%1' with (format text, delimiter E'\\t')")
                .arg(P().Sciezka[Nowe]);
        ::sync();
        stan.ResumeTiming();
        QProcess psql;
        QElapsedTimer zegar;
        zegar.start();
        psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                            QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"),
                                            serwer.Parametry(), QStringLiteral("-c"), polecenie});
        if (!psql.waitForFinished(-1) || psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0) {
            stan.SkipWithError(("psql failed: " + psql.readAllStandardError()).constData());
            break;
        }
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        stan.SetIterationTime(czas);
        if (CzasNowychPostgres > 0)
            stan.counters["nasz/psql"] = CzasNowychPostgres / czas;
    }
    Licz(stan);
}
BENCHMARK(BM_PsqlCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

// The run waits for its worker in an event loop. The closing report gives each import's shortest run over
// its engine alone's and over the same file into SQLite, the engines alone against each other, and each
// import's statements and waits a record.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    // The services the program registers at its start: a contractor's save takes its loyalty cards and
    // person events through them, as the program's import does.
    ZarejestrujUslugiProgramu();
    return UruchomZeStosunkami(
        argc, argv,
        {
            {"nowe towary / sam silnik (SQLite)", "BM_NoweTowary", "BM_SamSilnik", 1.5},
            {"pełne towary / sam silnik (SQLite)", "BM_PelneTowary", "BM_SamSilnikPelnych", 1.5},
            {"zmiany cen / sam silnik (SQLite)", "BM_ZmianyCen", "BM_SamSilnikZmian", 1.5},
            {"nowe towary / sam silnik (PostgreSQL)", "BM_NoweTowaryPostgres", "BM_SamSilnikPostgres", 1.3},
            {"pełne towary / sam silnik (PostgreSQL)", "BM_PelneTowaryPostgres",
             "BM_SamSilnikPelnychPostgres", 1.3},
            {"zmiany cen / sam silnik (PostgreSQL)", "BM_ZmianyCenPostgres", "BM_SamSilnikZmianPostgres",
             1.3},
            {"nowe towary: PostgreSQL / SQLite", "BM_NoweTowaryPostgres", "BM_NoweTowary", 2.0},
            {"pełne towary: PostgreSQL / SQLite", "BM_PelneTowaryPostgres", "BM_PelneTowary", 2.0},
            {"zmiany cen: PostgreSQL / SQLite", "BM_ZmianyCenPostgres", "BM_ZmianyCen", 2.0},
            {"pełne bez NIP-ów: PostgreSQL / SQLite", "BM_PelneBezNipowPostgres", "BM_PelneBezNipow", 2.0},
            {"pełne towary, rekord: N / N÷8 (SQLite)", "BM_PelneTowary", "BM_PelneTowaryMalo", 1.1},
            {"pełne towary, rekord: N / N÷8 (PostgreSQL)", "BM_PelneTowaryPostgres",
             "BM_PelneTowaryMaloPostgres", 1.1},
            {"pełne z NIP-ami / bez NIP-ów (SQLite)", "BM_PelneTowary", "BM_PelneBezNipow", 1.5},
            {"pełne z NIP-ami / bez NIP-ów (PostgreSQL)", "BM_PelneTowaryPostgres",
             "BM_PelneBezNipowPostgres", 1.5},
            {"nowe towary, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikPostgres", "BM_SamSilnik", 0},
            {"pełne towary, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikPelnychPostgres",
             "BM_SamSilnikPelnych", 0},
            {"zmiany cen, sam silnik: PostgreSQL / SQLite", "BM_SamSilnikZmianPostgres", "BM_SamSilnikZmian",
             0},
            {"realne towary / sam silnik (SQLite)", "BM_RealneTowary", "BM_SamSilnikRealnych", 1.5},
            {"realne towary / sam silnik (PostgreSQL)", "BM_RealneTowaryPostgres",
             "BM_SamSilnikRealnychPostgres", 1.3},
            {"realne towary: PostgreSQL / SQLite", "BM_RealneTowaryPostgres", "BM_RealneTowary", 1.5},
            {"realne bez skrótów / sam silnik (SQLite)", "BM_RealneBezSkrotow",
             "BM_SamSilnikRealnychBezSkrotow", 1.5},
            {"realne bez skrótów / sam silnik (PostgreSQL)", "BM_RealneBezSkrotowPostgres",
             "BM_SamSilnikRealnychBezSkrotowPostgres", 1.3},
            {"realne bez skrótów: PostgreSQL / SQLite", "BM_RealneBezSkrotowPostgres", "BM_RealneBezSkrotow",
             1.5},
            {"realne z NIP-ami / sam silnik (SQLite)", "BM_RealneZNipami", "BM_SamSilnikRealnychZNipami",
             1.5},
            {"realne z NIP-ami / sam silnik (PostgreSQL)", "BM_RealneZNipamiPostgres",
             "BM_SamSilnikRealnychZNipamiPostgres", 1.3},
            {"realne z NIP-ami: PostgreSQL / SQLite", "BM_RealneZNipamiPostgres", "BM_RealneZNipami", 1.5},
            {"realne z artykułami / sam silnik (SQLite)", "BM_RealneZArtykulami",
             "BM_SamSilnikRealnychZArtykulami", 1.5},
            {"realne z artykułami / sam silnik (PostgreSQL)", "BM_RealneZArtykulamiPostgres",
             "BM_SamSilnikRealnychZArtykulamiPostgres", 1.3},
            {"realne z artykułami: PostgreSQL / SQLite", "BM_RealneZArtykulamiPostgres",
             "BM_RealneZArtykulami", 1.5},
            {"zapisane, ten sam plik / sam silnik (SQLite)", "BM_ZapisaneTenSam",
             "BM_SamSilnikZapisanychTenSam", 1.5},
            {"zapisane, ten sam plik / sam silnik (PostgreSQL)", "BM_ZapisaneTenSamPostgres",
             "BM_SamSilnikZapisanychTenSamPostgres", 1.3},
            {"zapisane, ten sam plik: PostgreSQL / SQLite", "BM_ZapisaneTenSamPostgres", "BM_ZapisaneTenSam",
             1.5},
            {"zapisane, tercja cen / sam silnik (SQLite)", "BM_ZapisanePodwyzka",
             "BM_SamSilnikZapisanychPodwyzka", 1.5},
            {"zapisane, tercja cen / sam silnik (PostgreSQL)", "BM_ZapisanePodwyzkaPostgres",
             "BM_SamSilnikZapisanychPodwyzkaPostgres", 1.3},
            {"zapisane, tercja cen: PostgreSQL / SQLite", "BM_ZapisanePodwyzkaPostgres",
             "BM_ZapisanePodwyzka", 1.5},
            {"zapisane, własny eksport / sam silnik (SQLite)", "BM_ZapisaneEksport",
             "BM_SamSilnikZapisanychEksport", 1.5},
            {"zapisane, własny eksport / sam silnik (PostgreSQL)", "BM_ZapisaneEksportPostgres",
             "BM_SamSilnikZapisanychEksportPostgres", 1.3},
            {"zapisane, własny eksport: PostgreSQL / SQLite", "BM_ZapisaneEksportPostgres",
             "BM_ZapisaneEksport", 1.5},
            {"zapisane bez pola 010: PostgreSQL / SQLite", "BM_ZapisaneBez010Postgres", "BM_ZapisaneBez010",
             1.5},
            {"zapisane bez pola 028: PostgreSQL / SQLite", "BM_ZapisaneBez028Postgres", "BM_ZapisaneBez028",
             1.5},
            {"zapisane bez pola 029: PostgreSQL / SQLite", "BM_ZapisaneBez029Postgres", "BM_ZapisaneBez029",
             1.5},
        },
        {}, 0.1,
        {
            {"pole 010 (notatki)", "BM_ZapisaneTenSamPostgres", "BM_ZapisaneBez010Postgres",
             "BM_ZapisaneTenSam", "BM_ZapisaneBez010", 2.0},
            {"pole 028 (kody dodatkowe)", "BM_ZapisaneTenSamPostgres", "BM_ZapisaneBez028Postgres",
             "BM_ZapisaneTenSam", "BM_ZapisaneBez028", 2.0},
            {"pole 029 (kategoria z parametrami)", "BM_ZapisaneTenSamPostgres", "BM_ZapisaneBez029Postgres",
             "BM_ZapisaneTenSam", "BM_ZapisaneBez029", 2.0},
        },
        LiczbaTowarow);
}
