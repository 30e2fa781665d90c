// The recipient's discounts and fixed prices window offscreen over a price list of 10,000 goods on SQLite:
// opened (the contractor's price list read, the goods list loaded, the first page painted) and sorted by
// the retail margin, beside the reference of the same run: a plain sqlite3 select of the same Odbiorca rows
// with their Towar prices, sorted in memory by the same margin. Aims: at most 3 times the reference, under
// 1 s.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/ui/FmQORWykKontrRabatyIStCenyTowarow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace
{

constexpr int LiczbaTowarow = 10000;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    int KontrId = -1;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("rabaty.sqlite"));
        Baza->ExecSQL(
            QStringLiteral("insert into Towar (Kod, Nazwa, Stawka, CenaDet, CenaHurt, CenaNoc, CenaDod, "
                           "CenaEw, Aktywny) "
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                           "select 'K' || i, 'Towar ' || (i * 7919 % 10007), case i % 3 when 0 then 2300 "
                           "when 1 then 800 else 500 end, 10 + i % 90, 9 + i % 80, 11 + i % 95, 8 + i % 70, "
                           "5 + (i * 13 % 50), 1 from n"),
            {{QStringLiteral("Ile"), LiczbaTowarow}});
        Baza->ExecSQL(QStringLiteral("insert into Kontrahent (Nazwa, Skrot, Odbiorca, Aktywny) "
                                     "values ('Odbiorca', 'ODB', 1, 1)"));
        KontrId = Baza->PobierzAutoId();
        // Every second goods item with a discount of 1 to 30 %, the others with a fixed price.
        Baza->ExecSQL(
            QStringLiteral("insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena) "
                           "select :K, TowId, 0, case when TowId % 2 = 0 then 0.01 * (1 + TowId % 30) "
                           "end, case when TowId % 2 = 1 then CenaDet * 0.9 end from Towar"),
            {{QStringLiteral("K"), KontrId}});
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        for (int p : {227, 228})
            Wykazy->PodajParametr(p)->SetValue(QStringLiteral("1"));
        Wykazy->PodajParametr(0)->SetValue(QStringLiteral("0"));
        // The program's start loads the goods buffer once; the window reads it.
        Wykazy->WczytajBuforTowarow(false, 0);
    }
};

std::unique_ptr<Srodowisko> Dane;

double CzasOdniesienia = 0;

// The margin on the purchase price as the window's default form computes it: Q / E - 1 on prices rounded
// to 2 decimals, Q the recipient's net price.
double Marza(double cenaEw, double cenaDet, double rabat, bool maRabat, double stalaCena)
{
    auto r2 = [](double x) { return std::round(x * 100) / 100; };
    const double q = maRabat ? r2(r2(cenaDet) * (1 - rabat)) : r2(stalaCena);
    const double e = r2(cenaEw);
    return e < 0.01 || q < 0.01 ? 0 : q / e - 1;
}

void Odniesienie(benchmark::State& stan)
{
    TSamSilnikSQLite silnik(Dane->Katalog.filePath(QStringLiteral("rabaty.sqlite")),
                            {"select O.TowId, O.RabatTow, O.StalaCena, T.CenaEw, T.CenaDet, T.Stawka "
                             "from Odbiorca O join Towar T on T.TowId = O.TowId where O.KontrId = :K"});
    if (!silnik.Gotowy()) {
        stan.SkipWithError("the reference's statement did not prepare");
        return;
    }
    struct TWiersz {
        int TowId;
        double Marza;
    };
    std::vector<TWiersz> wiersze;
    for (auto _ : stan) {
        QElapsedTimer t;
        t.start();
        sqlite3_stmt* s = silnik.Polecenie(0);
        sqlite3_reset(s);
        sqlite3_bind_int(s, silnik.Numer(0, ":K"), Dane->KontrId);
        wiersze.clear();
        while (sqlite3_step(s) == SQLITE_ROW) {
            const bool maRabat = sqlite3_column_type(s, 1) != SQLITE_NULL;
            wiersze.push_back({sqlite3_column_int(s, 0),
                               Marza(sqlite3_column_double(s, 3), sqlite3_column_double(s, 4),
                                     sqlite3_column_double(s, 1), maRabat, sqlite3_column_double(s, 2))});
        }
        std::stable_sort(wiersze.begin(), wiersze.end(),
                         [](const TWiersz& a, const TWiersz& b) { return a.Marza > b.Marza; });
        const double czas = t.nsecsElapsed() / 1e9;
        CzasOdniesienia = CzasOdniesienia > 0 ? std::min(CzasOdniesienia, czas) : czas;
        benchmark::DoNotOptimize(wiersze.data());
    }
    stan.counters["wiersze"] = double(wiersze.size());
}
BENCHMARK(Odniesienie)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Opens the window as the contractor window does, without its modal loop, and sorts it by the margin.
void OknoOtwarteIPosortowane(benchmark::State& stan)
{
    double najkrotszy = 0;
    double najkrotszeSortowanie = 0;
    int wiersze = 0;
    for (auto _ : stan) {
        Ustawienia::Uzytkownika()->remove(QStringLiteral("Wykazy"));
        QElapsedTimer t;
        t.start();
        auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Dane->Wykazy.get());
        kontrahent->Wczytaj(Dane->KontrId);
        auto producenci = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Dane->Wykazy.get());
        producenci->OtworzPusta();
        auto towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Dane->Wykazy.get());
        towary->Tryb = 11;
        towary->UstawPoleSortowania(QStringLiteral("Nazwa"));
        auto okno = std::make_unique<TFmQORWykKontrRabatyIStCenyTowarow>(nullptr, producenci.get(),
                                                                         kontrahent.get(), towary.get());
        towary->TylkoTowary = &okno->PokazywaneTowary;
        okno->OdswiezTowary(-1);
        okno->Przygotuj(true);
        okno->show();
        QApplication::processEvents();
        QElapsedTimer s;
        s.start();
        // The first click on the margin sorts it descending.
        okno->HeaderSectionClick(okno->Header->GetSections().Find(QStringLiteral("MarzaDet")), Qt::LeftButton,
                                 {});
        okno->GrDane->repaint();
        const double sortowanie = s.nsecsElapsed() / 1e9;
        const double czas = t.nsecsElapsed() / 1e9;
        wiersze = towary->PodajIlosc();
        okno.reset();
        najkrotszy = najkrotszy > 0 ? std::min(najkrotszy, czas) : czas;
        najkrotszeSortowanie =
            najkrotszeSortowanie > 0 ? std::min(najkrotszeSortowanie, sortowanie) : sortowanie;
    }
    stan.counters["wiersze"] = wiersze;
    stan.counters["sortowanie_s"] = najkrotszeSortowanie;
    const double stosunek = CzasOdniesienia > 0 ? najkrotszy / CzasOdniesienia : 0;
    stan.counters["stosunek"] = stosunek;
    std::printf("okno otwarte i posortowane: %.3f s (w tym sortowanie %.3f s), sqlite3 z sortowaniem: "
                "%.3f s, stosunek %.2f (najwyżej 3: %s), cel poniżej 1 s: %s\n",
                najkrotszy, najkrotszeSortowanie, CzasOdniesienia, stosunek,
                stosunek <= 3 ? "spełniony" : "NIESPEŁNIONY", najkrotszy < 1 ? "spełniony" : "NIESPEŁNIONY");
}
BENCHMARK(OknoOtwarteIPosortowane)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    Dane = std::make_unique<Srodowisko>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Dane.reset();
    return 0;
}
