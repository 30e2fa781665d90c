// Reading and matching an EDI file as an import does before the comparison window opens: 10,000 goods lines
// of two codes each against 100,000 goods and 50,000 extra codes on SQLite.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "exchange/DmQOREDI.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/SterownikEdiStd.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

QString Kod(int i)
{
    // Pads to 13 characters: 7 gives 5900000000007.
    return QStringLiteral("590") + QString::number(i).rightJustified(10, u'0');
}

// Members are destroyed in reverse order, so Wykazy goes before the Baza it points to, and the
// folder goes last.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    QString Plik;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("edi.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, PodajWbudowaneSterowniki(), Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        // One transaction around all 150,000 inserts spares SQLite a commit for each row.
        Baza->StartTransakcji();
        for (int i = 0; i < 100000; ++i)
            Baza->ExecSQL(QStringLiteral(
                              "insert into Towar (Kod, Nazwa, Stawka, CenaEw) values (:Kod, :Kod, 2300, 10)"),
                          {{QStringLiteral("Kod"), Kod(i)}});
        // Extra codes start at 200000, clear of the main codes 0 to 99999. They go to odd ids up
        // to 99999, which relies on the goods above being numbered from 1 in order.
        for (int i = 0; i < 50000; ++i)
            Baza->ExecSQL(
                QStringLiteral("insert into KodDod (TowId, Kod, IleWKodzie) values (:TowId, :Kod, 1)"),
                {{QStringLiteral("TowId"), i * 2 + 1}, {QStringLiteral("Kod"), Kod(200000 + i)}});
        Baza->KoniecTransakcji();

        // Each line: an extra code first (found on the second lookup), then a main code.
        QStringList linie = {QStringLiteral("TypDok:PZ"), QStringLiteral("IloscLinii:10000")};
        for (int i = 0; i < 10000; ++i)
            linie
                << QStringLiteral(
                       "Linia:Nazwa{Towar %1}Kod{%2}Vat{23}Jm{szt}Ilosc{%3}Cena{n12.50}IleWOpak1{1}Kod1{%4}}")
                       .arg(i)
                       .arg(Kod(200000 + (i * 7) % 50000))
                       .arg(1 + i % 5)
                       .arg(Kod((i * 13) % 100000));
        Plik = Katalog.filePath(QStringLiteral("dostawa.edi"));
        // The file is flushed and closed when f goes out of scope, before the benchmark reads it.
        QFile f(Plik);
        f.open(QIODevice::WriteOnly);
        f.write(TekstEdiNaBajty(linie.join(QStringLiteral("\r\n"))));
    }
};

void BM_CzytanieIDopasowanie(benchmark::State& state)
{
    // Built once, ahead of the loop, so its cost is not timed.
    static Srodowisko s;
    for (auto _ : state) {
        // A new module each iteration keeps lines matched earlier from carrying over.
        auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, s.Wykazy.get());
        edi->WczytajSterowniki();
        edi->UstawSterownik(0);
        edi->UstawPlikiRobocze();
        edi->WybranyPlik = s.Plik;
        edi->RodzajCelu = 0;
        edi->WczytajPlikImportu(nullptr);
        edi->WyszukajTowaryDlaLinii(nullptr);
        int dopasowane = 0;
        for (const TLiniaEDI& l : edi->DSLinie)
            dopasowane += l.TowId.has_value();
        // A line counts once it has a TowId; any shortfall reports an error instead of a time.
        if (dopasowane != 10000)
            state.SkipWithError("nie wszystkie linie dopasowane");
    }
}
BENCHMARK(BM_CzytanieIDopasowanie)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
