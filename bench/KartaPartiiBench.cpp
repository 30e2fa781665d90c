// The lot card of a lot with 20,000 settlements on SQLite: loading the lot, building and filling the card,
// sorting by the stock before each row, and exporting the grid to a spreadsheet file, all in one go.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "documents/QORPrtMag.h"
#include "exchange/ArkuszPartii.h"
#include "exchange/QORKonfigXls.h"
#include "exchange/ui/FmQORStaraPrtMag.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// Times the whole life of a lot card, from reading the lot to writing the spreadsheet. Srodowisko
// fills one lot with settlements through plain SQL, and Dane builds it on first use, which happens
// outside the timed loop. Each iteration then makes its own lot and card, so nothing loaded by one
// pass shortens the next. The program has its own main because the card is a widget and needs a
// living QApplication.
constexpr int LiczbaRozliczen = 20000;
constexpr int RozliczenNaDokument = 10;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    int Towar = -1;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("karta_partii.sqlite"));
        Baza->OznaczUpgrade(117);
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Sklep')"));
        // The id has to be read right after its insert, since the next insert replaces it.
        const int magazyn = Baza->PobierzAutoId();
        Baza->ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa) values ('A', 'Towar A')"));
        Towar = Baza->PobierzAutoId();
        // One transaction spans the 2,000 documents and 20,000 settlements; otherwise SQLite would
        // commit after every insert and the setup would take far longer.
        Baza->StartTransakcji();
        Baza->ExecSQL(QStringLiteral("insert into PrtMag (TowId, PMId, MagId, Stawka, NrPartii) "
                                     "values (:T, 1, :M, 2300, 'L-1')"),
                      {{QStringLiteral("T"), Towar}, {QStringLiteral("M"), magazyn}});
        const QDateTime poczatek(QDate(2020, 1, 1), QTime(8, 0));
        // Dates jump about in a span of 700 days, so insertion order is not date order: document 0
        // falls on day 0, document 1 on day 219, document 2 on day 438. Documents 700 apart share
        // a day but differ in KolejnyWDniu, as 0, 700 and 1400 get 0, 1 and 2, which keeps their
        // order definite.
        for (int d = 0; d < LiczbaRozliczen / RozliczenNaDokument; ++d) {
            Baza->ExecSQL(QStringLiteral("insert into Dok (TypDok, MagId, Data, KolejnyWDniu, NrDok) "
                                         "values (:Typ, :M, :D, :K, :N)"),
                          {{QStringLiteral("Typ"), d == 0 ? 2 : 5},
                           {QStringLiteral("M"), magazyn},
                           {QStringLiteral("D"), poczatek.addDays((d * 7919) % 700)},
                           {QStringLiteral("K"), d % 3},
                           {QStringLiteral("N"), QStringLiteral("WZ %1").arg(d)}});
            const int dok = Baza->PobierzAutoId();
            // In each document rows 5 and 10 get Znaczenie 5, row 7 gets 6 and the other seven get
            // 0. The first row of document 0 brings in 100,000 and each other row takes 1, so the
            // sum starts high and ends at 80,001.
            for (int k = 1; k <= RozliczenNaDokument; ++k)
                Baza->ExecSQL(
                    QStringLiteral("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, "
                                   "IloscPrt) values (:T, 1, :Z, :D, :K, :I)"),
                    {{QStringLiteral("T"), Towar},
                     {QStringLiteral("Z"), k % 5 == 0   ? 5
                                           : k % 7 == 0 ? 6
                                                        : 0},
                     {QStringLiteral("D"), dok},
                     {QStringLiteral("K"), k},
                     {QStringLiteral("I"), d == 0 && k == 1 ? 100000 : -1}});
        }
        Baza->KoniecTransakcji();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
    }
};

Srodowisko& Dane()
{
    static Srodowisko s;
    return s;
}

void OtwarcieSortowanieIEksport(benchmark::State& state)
{
    Srodowisko& s = Dane();
    TQORKonfigXls konfiguracja(s.Wykazy.get());
    konfiguracja.KatalogEksp = s.Katalog.path();
    konfiguracja.AkcjaEksportu = 1;
    for (auto _ : state) {
        // The card is built on this lot, so the lot is declared first and outlives it within the
        // iteration.
        TQORPrtMag partia(s.Wykazy.get(), s.Towar, 1);
        partia.Wczytaj(s.Towar, 1);
        TFmQORStaraPrtMag karta(nullptr, partia, -1, -1);
        karta.DostosujWszystkieKontrolki();
        karta.SortujRozliczenia(2);
        karta.HdRozliczeniaSectionClick(3);
        const ArkuszPartii::TDane dane = karta.ZbierzDaneEksportu();
        const ArkuszPartii::TWynik wynik =
            ArkuszPartii::ZapiszArkuszPartii(dane, konfiguracja, false, nullptr);
        benchmark::DoNotOptimize(wynik.Plik);
        // Guards the timing: a card that lost rows would look faster than it is.
        if (karta.GrRozliczenia->GetRowCount() != LiczbaRozliczen + 0)
            state.SkipWithError("the card does not show every settlement");
    }
}
BENCHMARK(OtwarcieSortowanieIEksport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so the variable must be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
