// Analysing and merging a collector file of 100,000 lines over 20,000 codes, as a stock-taking import does
// before it adds positions, on SQLite with ten weighed-code templates.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "exchange/DmQORInwentaryzator.h"
#include "exchange/PlikTekstowyEdi.h"
#include "framework/Postep.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{
// Times how a stock-taking import parses its file and links lines that share a code. Srodowisko
// builds the database, the lists and the file once, before the timed loop, and its members go in
// reverse order, so the modules are gone before the database they use. BM_AnalizaIZbijanie then
// gives a new importer the same file in each iteration.
struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORListaKodowWazonych> Kody;
    QString Plik;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("inw.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        for (int p = 20; p < 30; ++p)
            Baza->ExecSQL(QStringLiteral("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, "
                                         "DodKontrola, PrecyzjaWKodzie) values (:P, 'w', 5, 0, 0, 3)"),
                          {{QStringLiteral("P"), p}});
        Kody = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy.get());
        Kody->Wczytaj();
        QByteArray dane;
        for (int i = 0; i < 100000; ++i)
            dane += "INW;590" + QByteArray::number((i * 7919) % 20000).rightJustified(10, '0') + ';' +
                    QByteArray::number(1000 + i % 5000) + "\r\n";
        Plik = Katalog.filePath(QStringLiteral("Inwent.imp"));
        QFile f(Plik);
        f.open(QIODevice::WriteOnly);
        f.write(dane);
    }
};

void BM_AnalizaIZbijanie(benchmark::State& state)
{
    static Srodowisko s;
    for (auto _ : state) {
        auto inw = TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, s.Wykazy.get());
        inw->PlikImp = s.Plik;
        inw->ListaKodowWazonych = s.Kody.get();
        inw->ZbijacPozycje = 2;
        // Without a progress window the operation runs here, its progress ignored.
        WykonajZPostepem(s.Wykazy.get(), true, nullptr,
                         [&](TPostep& postep) { inw->AnalizujPlikImportu(postep); });
        benchmark::DoNotOptimize(inw->DSImport.size());
        // Merging must keep all 100,000 lines. The last one is the fifth with its code, so it must
        // point to an earlier line through PierwszaLinia.
        if (inw->DSImport.size() != 100000 || !inw->DSImport.back().PierwszaLinia)
            state.SkipWithError("lines not merged");
    }
}
BENCHMARK(BM_AnalizaIZbijanie)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
