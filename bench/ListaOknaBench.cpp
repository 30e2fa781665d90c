// A plain list window offscreen over 100,000 rows of an SQLite table: the first load, scrolling page by page
// to the end, a sort by a click on a column title and one keystroke of find-as-you-type. The grid reads only
// the rows it paints, so a page costs the same at the top and at the end of the list.

#include "bench/support/BazaPomiaru.h"
#include "framework/DmQORElement.h"
#include "framework/DmQORListaElementow.h"
#include "framework/ui/FmQORWykazZwykly.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPorownanieTekstow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Drives a real list window through loading, painting, sorting and searching, with a list class
// and a window class that supply little more than their bases ask for. TListaPomiaru turns the
// chosen sort field and direction into SQL, TOknoPomiaru gives it two columns, and TOtwartaLista
// joins both into a shown window. The database is seeded once and shared, while each benchmark
// opens windows of its own.
constexpr int LiczbaWierszy = 100000;

class TListaPomiaru : public TDmQORListaElementow
{
public:
    TListaPomiaru(QObject* owner, TQORBazaDanych* baza) : TDmQORListaElementow(owner, baza)
    {
        // The fields carry the names of the columns selected in UtworzZapytanie; the two have to
        // change together.
        Query->GetFields().Add(QStringLiteral("Id"), ftInteger);
        Query->GetFields().Add(QStringLiteral("Nazwa"), ftString);
    }
    // Accepts any field, since UtworzZapytanie sorts by Id whenever the field is not Nazwa.
    bool CzyPoleSortowania(const QString&) override { return true; }
    void UtworzZapytanie() override
    {
        const QString pole =
            PoleSortowania.compare(QStringLiteral("Nazwa"), Qt::CaseInsensitive) == 0
                ? TQORPorownanieTekstow::WyrazenieSortowania(*PodajBazeDanych(), QStringLiteral("Nazwa"))
                : QStringLiteral("Id");
        // Id as the last sort key gives rows with equal names a fixed order, so a row's position
        // is the same after each load.
        Query->SetSQL(QStringLiteral("select Id, Nazwa from Pomiar order by %1 %2, Id")
                          .arg(pole, Rosnaco ? QStringLiteral("asc") : QStringLiteral("desc")));
    }
    QString PodajRodzaj() override { return QStringLiteral("Pomiar"); }
    QString PodajNazwePolaId() override { return QStringLiteral("Id"); }
    QString PodajOpis() override { return {}; }
    // Empty bodies are enough from here on: the benchmarks load, scroll, sort and search, but open
    // or delete no element.
    void PrzepiszElement(TDmQORElement&) override {}
    TModul<TDmQORElement> UtworzElement(TDmQORElement*) override { return nullptr; }
    void UsunElement(int) override {}
    void PrzywrocElement(int) override {}
};

class TOknoPomiaru : public TFmQORWykazZwykly
{
public:
    TOknoPomiaru(TDmQORListaElementow* lista) : TFmQORWykazZwykly(nullptr, lista, 0)
    {
        // The first argument is the key by which the benchmarks later find the section to click.
        Header->GetSections().Add(QStringLiteral("Id"), QStringLiteral("Identyfikator"), 100);
        Header->GetSections().Add(QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 300);
    }
    QString PodajKluczWykazu() override { return QStringLiteral("Pomiar"); }
    void UstawTytulOkna(bool) override {}
    bool CzyKolumnaSzukania(const QString& nazwa) override { return nazwa == QStringLiteral("Nazwa"); }
};

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("lista.sqlite"));
        Baza->ExecSQL(QStringLiteral("create table Pomiar (Id INTEGER PRIMARY KEY, Nazwa VARCHAR(40))"));
        const QStringList poczatki = {QStringLiteral("Łódź"),  QStringLiteral("kabel"),
                                      QStringLiteral("Śruba"), QStringLiteral("zawór"),
                                      QStringLiteral("Ćwiek"), QStringLiteral("młotek")};
        // One transaction round all the inserts; without it each of the 100,000 would be committed
        // by itself.
        Baza->StartTransakcji();
        // Row 1 becomes kabel7919 and row 2 Śruba15838. As 100003 is prime, the numbers do not
        // repeat within the 100,000 rows, and the largest product, 791,900,000, still fits an int.
        for (int i = 1; i <= LiczbaWierszy; ++i)
            Baza->ExecSQL(QStringLiteral("insert into Pomiar (Id, Nazwa) values (:I, :N)"),
                          {{QStringLiteral("I"), i},
                           {QStringLiteral("N"),
                            poczatki.at(i % poczatki.size()) + QString::number(i * 7919 % 100003)}});
        Baza->KoniecTransakcji();
    }
};

Srodowisko& Dane()
{
    static Srodowisko srodowisko;
    return srodowisko;
}

// The window holds a plain pointer to the list, so it is declared second and destroyed first.
struct TOtwartaLista {
    TDmQORWDBase::TModul<TListaPomiaru> Lista;
    std::unique_ptr<TOknoPomiaru> Okno;
    TOtwartaLista()
    {
        Lista = TDmQORWDBase::Utworz<TListaPomiaru>(nullptr, Dane().Baza.get());
        Okno = std::make_unique<TOknoPomiaru>(Lista.get());
        Okno->Przygotuj(true);
        Okno->resize(900, 700);
        Okno->show();
        // Lets the pending show and paint events run, so that the first painting belongs to the
        // opening and not to whatever is timed next.
        QApplication::processEvents();
    }
};

void PierwszeWczytanie(benchmark::State& stan)
{
    // Seeds the table before the loop, as the first iteration would otherwise pay for it.
    Dane();
    // The window is created and destroyed within the iteration, so closing it is part of the time.
    for (auto _ : stan) {
        TOtwartaLista lista;
        benchmark::DoNotOptimize(lista.Lista->PodajIlosc());
    }
}
BENCHMARK(PierwszeWczytanie)->Unit(benchmark::kMillisecond)->Iterations(3);

void PrzewijanieStronamiDoKonca(benchmark::State& stan)
{
    TOtwartaLista lista;
    TMDataGrid& siatka = *lista.Okno->GrDane;
    const int strona = siatka.GetVisibleRowCount();
    int stron = 0;
    qint64 komorek = 0;
    for (auto _ : stan) {
        // Reset for each walk, so the count read after the loop covers one pass through the list
        // and not the sum of all iterations.
        siatka.GetModel().CellsRead = 0;
        stron = 0;
        for (int gora = 0; gora < LiczbaWierszy; gora += strona, ++stron) {
            siatka.SetTopRow(gora);
            // repaint paints at once. With update the requests would be merged and most pages
            // never drawn.
            siatka.viewport()->repaint();
        }
        komorek = siatka.GetModel().CellsRead;
    }
    stan.counters["stron"] = stron;
    stan.counters["us_na_strone"] =
        benchmark::Counter(stron, benchmark::Counter::kAvgIterationsRate | benchmark::Counter::kInvert);
    // Cells read over the whole walk, per row of the list: about the two columns, never every row times many.
    stan.counters["komorek_na_wiersz"] = double(komorek) / LiczbaWierszy;
}
BENCHMARK(PrzewijanieStronamiDoKonca)->Unit(benchmark::kMillisecond)->Iterations(2);

void SortowanieKliknieciemNaglowka(benchmark::State& stan)
{
    TOtwartaLista lista;
    TMSection* nazwa = lista.Okno->Header->GetSections().Find(QStringLiteral("Nazwa"));
    // Calls the click handler directly with the same title each time, so every iteration goes
    // through the sort again.
    for (auto _ : stan)
        lista.Okno->HeaderSectionClick(nazwa, Qt::LeftButton, {});
}
BENCHMARK(SortowanieKliknieciemNaglowka)->Unit(benchmark::kMillisecond)->Iterations(3);

void JedenKlawiszSzukania(benchmark::State& stan)
{
    // Set before the window is opened and not set back; this benchmark is registered last.
    UstawieniaWykazow::Opcje().WyszukiwanieWSortowanejKolumnie = true;
    TOtwartaLista lista;
    // One click before the clock starts sorts by Nazwa, the one column CzyKolumnaSzukania lets the
    // search use.
    lista.Okno->HeaderSectionClick(lista.Okno->Header->GetSections().Find(QStringLiteral("Nazwa")),
                                   Qt::LeftButton, {});
    for (auto _ : stan) {
        // Drops the text of the previous iteration, so each one searches for a single letter and
        // not for a growing row of them.
        lista.Okno->WyczyscSzukanie(false);
        lista.Okno->CzasOdswiezeniaStanu = 0;
        bool obsluzony = false;
        // The key is a small letter, while the matching names begin with Śruba; the counter wiersz
        // shows the row the search ended on.
        lista.Okno->GrDaneKeyPress(QChar(u'ś'), obsluzony);
    }
    stan.counters["wiersz"] = lista.Lista->PodajPozycje();
}
BENCHMARK(JedenKlawiszSzukania)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform plugin while being constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
