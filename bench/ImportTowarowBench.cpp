// The goods import from an own-format file into embedded SQLite, one worker per run as the program makes it:
// 100,000 new goods into a fresh database; the same goods again, each record changing a price; the new goods
// with 1% bad records (a short code, no name, an unknown unit with adding units off), which are rejected while
// the run goes on. Prints records per second, and the time of the sqlite3 shell's ".import" of the same file
// into a table of 79 text columns, with our time over its time. For the bad file's ratio the clean and the
// bad file run three times each, in turns, and their shortest runs are compared.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace
{

// TRELVO_LICZBA_TOWAROW makes a shorter run for a quick look.
const int LiczbaTowarow = qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW") > 0
                              ? qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW")
                              : 100000;
constexpr int LiczbaPol = 79;

enum TPlik { Nowe, Zmiany, ZBlednymi };

// One own-format line per goods item; `cena` is the retail price, every hundredth record of the bad file
// is bad in one of three ways.
void ZapiszPlik(const QString& nazwa, const QString& cena, bool zBlednymi)
{
    QFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < LiczbaTowarow; ++i) {
        QStringList pola(LiczbaPol);
        pola[0] = QString::number(1000000 + i);
        // Names that differ within the short name's twelve characters, as a shop's goods mostly do: names
        // alike there would have the short-name search walk its numbers past every goods item before them.
        pola[1] = QStringLiteral("Żurek %1").arg(i);
        pola[19] = cena;
        pola[24] = QStringLiteral("2300");
        pola[25] = QStringLiteral("Asortyment %1").arg(i % 50);
        pola[27] = QStringLiteral("szt.");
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

struct Pliki {
    QTemporaryDir Katalog;
    QString Sciezka[3];

    Pliki()
    {
        Sciezka[Nowe] = Katalog.filePath(QStringLiteral("nowe.txt"));
        Sciezka[Zmiany] = Katalog.filePath(QStringLiteral("zmiany.txt"));
        Sciezka[ZBlednymi] = Katalog.filePath(QStringLiteral("bledne.txt"));
        ZapiszPlik(Sciezka[Nowe], QStringLiteral("12,50"), false);
        ZapiszPlik(Sciezka[Zmiany], QStringLiteral("13,75"), false);
        ZapiszPlik(Sciezka[ZBlednymi], QStringLiteral("12,50"), true);
    }
};

Pliki& P()
{
    static Pliki p;
    return p;
}

// A fresh database of its own.
struct Baza {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Polaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    Baza()
    {
        Polaczenie = BazaPomiaru(Katalog, QStringLiteral("import.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Polaczenie.get());
        // Adding units is off, so that an unknown one rejects its record: the file's one is there.
        Polaczenie->ExecSQL(QStringLiteral("insert into JM (Nazwa, Precyzja) values ('szt.', 0)"));
    }

    // One run; its counters.
    TQorAktual::TLiczniki Importuj(TPlik plik)
    {
        TObslugaCicha obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = Katalog.path();
        opcje.BiezacyPlType = 7;
        opcje.UstawOpcje(QStringLiteral("ParTowarZTaSamaNazwa"), QStringLiteral("2"));
        opcje.UstawOpcje(QStringLiteral("ParNoweJednostki"), QStringLiteral("0"));
        TQorAktual praca(Polaczenie.get(), Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, TQorAktual::RekordTowaru, P().Sciezka[plik]))
            return {};
        praca.UruchomImport(TQorAktual::RekordTowaru, TQorAktual::PlikWlasny, {}, {}, true, {});
        return praca.PodajLiczniki();
    }
};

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

// A run of the file into a fresh database; its counters, and its time in seconds (the run alone).
TQorAktual::TLiczniki Uruchom(TPlik plik, double& czas)
{
    // The files are written before the first run, not in its time; they and the databases of the runs
    // before are on the disk first: the kernel would write them out while this run is timed, and the two
    // runs compared would pay for different amounts of it.
    P();
    ::sync();
    auto baza = std::make_unique<Baza>();
    QElapsedTimer zegar;
    zegar.start();
    const TQorAktual::TLiczniki l = baza->Importuj(plik);
    czas = double(zegar.nsecsElapsed()) / 1e9;
    return l;
}

void Licz(benchmark::State& stan)
{
    stan.counters["rekordy/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaTowarow, benchmark::Counter::kIsRate);
}

bool WszystkieDodane(const TQorAktual::TLiczniki& l)
{
    return l.DodaneTowary == LiczbaTowarow;
}

bool OdrzuconeSameBledne(const TQorAktual::TLiczniki& l)
{
    return l.PominieteTowary == LiczbaTowarow / 100 && l.DodaneTowary == LiczbaTowarow - LiczbaTowarow / 100;
}

void BM_NoweTowary(benchmark::State& stan)
{
    for (auto _ : stan) {
        double czas = 0;
        if (!WszystkieDodane(Uruchom(Nowe, czas)))
            stan.SkipWithError("not every goods item was added");
        Najkrotszy(CzasNowych, czas);
        stan.SetIterationTime(czas);
    }
    Licz(stan);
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
    Licz(stan);
}
BENCHMARK(BM_NoweZBlednymi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ZmianyCen(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        auto baza = std::make_unique<Baza>();
        baza->Importuj(Nowe);
        stan.ResumeTiming();
        const TQorAktual::TLiczniki l = baza->Importuj(Zmiany);
        if (l.PoprawioneTowary != LiczbaTowarow)
            stan.SkipWithError("not every goods item was updated");
    }
    Licz(stan);
}
BENCHMARK(BM_ZmianyCen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
        QProcess powloka;
        stan.ResumeTiming();
        QElapsedTimer zegar;
        zegar.start();
        powloka.start(QStringLiteral("sqlite3"), {katalog.filePath(QStringLiteral("shell.sqlite"))});
        powloka.write(skrypt.toUtf8());
        powloka.closeWriteChannel();
        if (!powloka.waitForFinished(-1) || powloka.exitCode() != 0) {
            stan.SkipWithError("the sqlite3 shell failed");
            break;
        }
        const double czas = double(zegar.nsecsElapsed()) / 1e9;
        if (CzasNowych > 0)
            stan.counters["nasz/sqlite3"] = CzasNowych / czas;
    }
    Licz(stan);
}
BENCHMARK(BM_Sqlite3Import)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

// The run waits for its worker in an event loop.
int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
