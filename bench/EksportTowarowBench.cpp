// The goods export of 10,000 goods into the own goods file, run as the goods-export button runs it: the
// goods buffer, the goods list and one line per goods item with two warehouses' stock and every option on.
// Prints goods per second.

#include "app/engine/ObslugaCicha.h"
#include "app/engine/QorAktual.h"
#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/DateTime.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int LiczbaTowarow = 10000;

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

class TObslugaPomiaru : public TObslugaCicha
{
public:
    QString Plik;
    QString WybierzPlik(bool, const QString&, const QString&, const QString&) override { return Plik; }
};

void BM_EksportTowarow(benchmark::State& stan)
{
    static Srodowisko s;
    TObslugaPomiaru obsluga;
    obsluga.Plik = s.Katalog.filePath(QStringLiteral("towary.txt"));
    TOpcjeUruchomienia opcje;
    opcje.UstawOpcje(QStringLiteral("ParPoziomCenSprzEksp"), QStringLiteral("1"));
    bool buforZaladowany = false;
    opcje.BuforTowarowZaladowany = &buforZaladowany;
    for (auto _ : stan) {
        TQorAktual praca(s.Baza.get(), s.Wykazy.get(), obsluga, opcje);
        if (!praca.OtworzPlikEksportuTowarow()) {
            stan.SkipWithError("the output file did not open");
            break;
        }
        praca.UruchomEksport(TQorAktual::RekordTowaru);
        if (!praca.PodajBladPracy().isEmpty()) {
            stan.SkipWithError(praca.PodajBladPracy().toStdString().c_str());
            break;
        }
    }
    QFile plik(obsluga.Plik);
    plik.open(QIODevice::ReadOnly);
    if (plik.readAll().count('\n') != LiczbaTowarow + 1)
        stan.SkipWithError("not every goods item got its line");
    stan.counters["towary/s"] =
        benchmark::Counter(double(stan.iterations()) * LiczbaTowarow, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EksportTowarow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
