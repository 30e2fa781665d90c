// The goods identification window over an EDI file of 10,000 lines linked to 2,000 goods: the states of all
// lines recomputed and every cell text of both lines of every row given once, as a full repaint asks. The
// goods come from the window's goods memory, read once when the window opens.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREDI.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "exchange/ui/ModelLiniiEDI.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{
// Fills a temporary database with goods and a list with made-up lines, opens the identification
// window over both and times five passes through it. The goods have to be stored before the window
// is created, and the lines are in DSLinie before it is handed over. Each pass recomputes the line
// states and then asks the model for the texts of the visible columns, row by row, without
// painting anything.
constexpr int LiczbaLinii = 10000;
constexpr int LiczbaTowarow = 2000;

void StanyIMalowanie(benchmark::State& stan)
{
    QTemporaryDir katalog;
    auto baza = BazaPomiaru(katalog, QStringLiteral("porownanie.sqlite"));
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, baza.get());
    wykazy->WczytajWszystkieGrupy();
    // One transaction around all the inserts spares a commit for each goods.
    baza->StartTransakcji();
    // Goods i gets rate 800 when i is a multiple of 5 and is inactive when i is a multiple of 50.
    // That gives 400 goods with the lower rate, the 40 inactive ones among them.
    for (int i = 0; i < LiczbaTowarow; ++i)
        baza->ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa, Stawka, CenaEw, Aktywny) "
                                     "values (:Kod, :Nazwa, :Stawka, 2.5, :Aktywny)"),
                      {{QStringLiteral("Kod"), QString::number(5900000000000LL + i)},
                       {QStringLiteral("Nazwa"), QStringLiteral("Towar %1").arg(i)},
                       {QStringLiteral("Stawka"), i % 5 == 0 ? 800 : 2300},
                       {QStringLiteral("Aktywny"), i % 50 == 0 ? 0 : 1}});
    baza->KoniecTransakcji();
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, wykazy.get());
    for (int i = 0; i < LiczbaLinii; ++i) {
        TLiniaEDI l;
        l.LP = i + 1;
        // Every twentieth line stays unlinked; the other 9,500 share 1,900 goods, five lines each.
        // Line i = 5 points at TowId 6, stored with rate 800 while the line says 2300, so their
        // rates differ. This relies on the new table numbering its goods from 1.
        if (i % 20 != 0)
            l.TowId = 1 + i % LiczbaTowarow;
        l.Nazwa = QStringLiteral("Pozycja pliku %1").arg(i);
        l.Kody = QStringLiteral("%1;%2").arg(5900000000000LL + i).arg(i);
        l.Stawka = 2300;
        l.Ilosc = Currency::FromInt(i % 7 + 1);
        l.Cena = Currency::FromDouble(3.25);
        l.Wyprzedazowy = i % 97 == 0 ? 1 : 0;
        l.BlokadaCeny = i % 89 == 0 ? 1 : 0;
        edi->DSLinie.push_back(l);
    }
    TFmQORPorownanieEDI okno(nullptr, QStringLiteral("plik.edi"), 0, edi->WybraneLinie, edi->DSLinie,
                             edi.get(), wykazy.get());
    okno.UstalStanyLinii();
    okno.ZaznaczWszystkieLinie();
    okno.DostosujWszystkieKontrolki();
    TModelLiniiEDI& model = *okno.PodajModel();
    std::vector<int> kolumny;
    // Section k of the header is taken to be column k of the model.
    for (int k = 0; k < model.columnCount(); ++k)
        if (okno.HdLinie->GetSections().GetItem(k)->GetVisible())
            kolumny.push_back(k);
    qint64 znaki = 0;
    for (auto _ : stan) {
        okno.UstalStanyLinii();
        for (int w = 0; w < model.rowCount(); ++w)
            for (int k : kolumny) {
                const QModelIndex i = model.index(w, k);
                znaki += i.data(TModelLiniiEDI::RolaTekstu).toString().size();
                znaki += i.data(TModelLiniiEDI::RolaTekstu + 1).toString().size();
            }
    }
    stan.counters["linie"] = LiczbaLinii;
    // Counts the texts of one pass, two per cell; it is not multiplied by the number of passes.
    stan.counters["komorki"] = double(model.rowCount()) * double(kolumny.size()) * 2;
    benchmark::DoNotOptimize(znaki);
}
// The fixed count also keeps the library from calling the function again and again to find one,
// which would rebuild the database each time.
BENCHMARK(StanyIMalowanie)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, because the platform plugin is chosen
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
