// The goods export of 100,000 goods into the own goods file, run as the goods-export button runs it: the
// goods buffer, the goods list and one line per goods item with two warehouses' stock and every option on.
// Prints goods per second. Then the same export in turns with the sqlite3 shell writing the same goods'
// columns, with the same joins for names, stock and notes, to a tab-separated file; our time over its time is
// printed with it.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "bench/support/PomiarEksportu.h"
#include "bench/support/PowlokaSqlite3.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/DateTime.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

// TRELVO_LICZBA_TOWAROW makes a shorter run for a quick look.
const int LiczbaTowarow = qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW") > 0
                              ? qEnvironmentVariableIntValue("TRELVO_LICZBA_TOWAROW")
                              : 100000;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("eksport.sqlite"));
        TQORTransakcja transakcja(*Baza);
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Główny')"));
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Sklep')"));
        Baza->ExecSQL(QStringLiteral("insert into Asort (Nazwa) values ('Pieczywo')"));
        Baza->ExecSQL(QStringLiteral("insert into JM (Nazwa, Precyzja) values ('szt.', 0)"));
        Baza->ExecSQL(
            QStringLiteral(
                "insert into Towar (Kod, Nazwa, Skrot, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, "
                "CenaHurt, CenaNoc, CenaDod, Marza, OpcjaMarzy, Aktywny, Zmiana) "
                "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                "select '59' || i, 'Towar żółty ' || i, 'TOWAR ' || i, 1, 1, 0, 2300, 8, 10, 9, 11, "
                "12, 0.25, 0, 1, :Czas from n"),
            {{QStringLiteral("Ile"), LiczbaTowarow},
             {QStringLiteral("Czas"), TDateTime::Now().ToQDateTime()}});
        Baza->ExecSQL(QStringLiteral("insert into Istw (MagId, TowId, StanMag, StanMin, StanMax) "
                                     "select 1, TowId, 20.5, 5, 50 from Towar"));
        Baza->ExecSQL(QStringLiteral("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) "
                                     "select TowId, 1, 'Dostawa rano', 0 from Towar"));
        transakcja.Zatwierdz();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
    }
};

Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

void BM_EksportTowarow(benchmark::State& stan)
{
    Srodowisko& s = S();
    TOpcjeUruchomienia opcje;
    opcje.UstawOpcje(QStringLiteral("ParPoziomCenSprzEksp"), QStringLiteral("1"));
    bool buforZaladowany = false;
    opcje.BuforTowarowZaladowany = &buforZaladowany;
    double najkrotszy = 0;
    ZmierzEksport(stan, s.Baza.get(), s.Wykazy.get(), opcje, TQorAktual::RekordTowaru,
                  s.Katalog.filePath(QStringLiteral("towary.txt")), LiczbaTowarow, "towary/s", najkrotszy);
}
BENCHMARK(BM_EksportTowarow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sqlite3 shell's dump of the same goods: every goods item's columns of the line, its assortment, article
// and unit names, its stock, minimum and maximum in each warehouse and its notes, to a tab-separated file.
QString SkryptPowloki(const QString& plik)
{
    return QStringLiteral(
               ".mode tabs\n.headers on\n.output '%1'\n"
               "select T.Kod, T.Nazwa, T.Skrot, T.TypTowaru, T.Indeks1, T.Indeks2, T.Opis1, T.Opis2, "
               "T.Opis3, "
               "T.Opis4, (select group_concat(N.Tekst, '##EOL##') from Notatki N where N.TowId = T.TowId), "
               "T.IleWZgrzewce, T.IleWCalosci, T.TermWazn, T.PrefPLU, T.Marza, T.HurtRabat, T.NocNarzut, "
               "T.CenaEw, "
               "T.CenaDet * (10000 + T.Stawka) / 10000, T.CenaHurt * (10000 + T.Stawka) / 10000, "
               "T.CenaNoc * (10000 + T.Stawka) / 10000, T.CenaDod * (10000 + T.Stawka) / 10000, T.Stawka, "
               "A.Nazwa, R.ArtNazwa, J.Nazwa, "
               "(select group_concat(K.Kod || '|' || K.Skrot, ',') from KodDod K where K.TowId = T.TowId), "
               "(select group_concat('(' || I.MagId || '|' || I.StanMag || ')', ',') from Istw I "
               "where I.TowId = T.TowId), "
               "(select group_concat('(' || I.MagId || '|' || I.StanMin || ')', ',') from Istw I "
               "where I.TowId = T.TowId), "
               "(select group_concat('(' || I.MagId || '|' || I.StanMax || ')', ',') from Istw I "
               "where I.TowId = T.TowId), "
               "T.KodCN, T.Waga, T.Szerokosc, T.Wysokosc, T.Glebokosc, T.StatusZam, T.NowoscOd, "
               "T.NowoscPrzez, "
               "T.GrupaGTU, T.Aktywny "
               "from Towar T left join Asort A on A.AsId = T.AsId left join Artykul R on R.ArtId = T.ArtId "
               "left join JM J on J.JMId = T.JMId order by T.Nazwa, T.TowId;\n")
        .arg(plik);
}

// The processor time so far of this process's threads (RUSAGE_SELF) or of its ended children
// (RUSAGE_CHILDREN), in seconds.
double CzasProcesora(int kto)
{
    rusage zuzycie{};
    getrusage(kto, &zuzycie);
    const auto sekundy = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return sekundy(zuzycie.ru_utime) + sekundy(zuzycie.ru_stime);
}

// Our export and the shell's dump in turns, one of each an iteration, the one that went second going first
// the next time: on a shared machine both then meet the same load, which runs of one after all runs of the
// other do not. Our time over the shell's is given as median over median and as shortest over shortest of
// the same iterations.
void BM_EksportWobecSqlite3(benchmark::State& stan)
{
    Srodowisko& s = S();
    TOpcjeUruchomienia opcje;
    opcje.UstawOpcje(QStringLiteral("ParPoziomCenSprzEksp"), QStringLiteral("1"));
    bool buforZaladowany = false;
    opcje.BuforTowarowZaladowany = &buforZaladowany;
    TObslugaPomiaru obsluga;
    obsluga.Plik = s.Katalog.filePath(QStringLiteral("towary.txt"));
    const QString plikPowloki = s.Katalog.filePath(QStringLiteral("shell.tsv"));
    const QString skrypt = SkryptPowloki(plikPowloki);
    std::vector<double> nasze;
    std::vector<double> powloki;
    // The processor time of each run too, ours in this process and the shell's in its child: it leaves out
    // the time either waits for a core on a machine busy with other work.
    std::vector<double> naszeProcesor;
    std::vector<double> powlokiProcesor;
    bool naszPierwszy = true;
    for (auto _ : stan) {
        for (const bool nasz : {naszPierwszy, !naszPierwszy}) {
            if (nasz) {
                // Every run loads the goods buffer, as the one run of a repetition always did: the runs
                // compared are all of one kind.
                buforZaladowany = false;
                QString blad;
                const double procesor = CzasProcesora(RUSAGE_SELF);
                const double czas = CzasEksportu(s.Baza.get(), s.Wykazy.get(), obsluga, opcje,
                                                 TQorAktual::RekordTowaru, blad);
                if (czas < 0) {
                    stan.SkipWithError(blad.toStdString().c_str());
                    return;
                }
                nasze.push_back(czas);
                naszeProcesor.push_back(CzasProcesora(RUSAGE_SELF) - procesor);
            } else {
                QByteArray blad;
                const double procesor = CzasProcesora(RUSAGE_CHILDREN);
                const double czas =
                    CzasPowlokiSqlite3(s.Katalog.filePath(QStringLiteral("eksport.sqlite")), skrypt, blad);
                if (czas < 0) {
                    stan.SkipWithError(blad.constData());
                    return;
                }
                powloki.push_back(czas);
                powlokiProcesor.push_back(CzasProcesora(RUSAGE_CHILDREN) - procesor);
            }
        }
        naszPierwszy = !naszPierwszy;
    }
    if (!KazdyRekordMaLinie(obsluga.Plik, LiczbaTowarow) || !KazdyRekordMaLinie(plikPowloki, LiczbaTowarow)) {
        stan.SkipWithError("not every goods item got its line");
        return;
    }
    stan.counters["nasz/sqlite3"] = Mediana(nasze) / Mediana(powloki);
    stan.counters["nasz/sqlite3 min"] =
        *std::min_element(nasze.begin(), nasze.end()) / *std::min_element(powloki.begin(), powloki.end());
    stan.counters["procesor nasz/sqlite3"] = Mediana(naszeProcesor) / Mediana(powlokiProcesor);
    stan.counters["nasz ms"] = Mediana(nasze) * 1000;
    stan.counters["sqlite3 ms"] = Mediana(powloki) * 1000;
}
BENCHMARK(BM_EksportWobecSqlite3)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
