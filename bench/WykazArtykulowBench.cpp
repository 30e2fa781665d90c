// The article list window over 100,000 goods grouped into 20,000 articles: a reload of the window with its
// name and retail-price columns, against the engine alone reading the same rows and columns.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/ui/FmQORWykazArtykulow.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace
{

// With 20,000 articles this gives five goods to each.
constexpr int LiczbaTowarow = 100000;
constexpr int LiczbaArtykulow = 20000;

// Each article with its main goods' retail price and VAT rate, by name, as the window shows them.
const char* const Zapytanie = "select a.ArtId, a.ArtNazwa, t.CenaDet, t.Stawka from Artykul a "
                              "left join Towar t on t.TowId = a.GlownyTowId order by a.ArtNazwa";

// The order of the members matters: they are destroyed in reverse, so the window goes before the
// list it points to, then the configuration module, the database and at last the directory with
// the file.
struct TDane : TDaneZOknami<TDane> {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORListaArtykulow> Lista;
    std::unique_ptr<TFmQORWykazArtykulow> Okno;
    QString Plik;
    int Wiersze = 0;

    TDane()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("artykuly.sqlite"));
        Plik = Katalog.filePath(QStringLiteral("artykuly.sqlite"));
        {
            TQORTransakcja transakcja(*Baza);
            // Goods are dealt to articles in turn: i = 1 goes to article 1, i = 20000 to article
            // 20000, and i = 20001 to article 1 again. Prices run from 0 to 96.
            Baza->ExecSQL(
                QStringLiteral("insert into Towar (Kod, Nazwa, CenaDet, Stawka, ArtId) "
                               "with recursive n(i) as (select 1 union all select i + 1 from n where "
                               "i < :Ile) select 'T' || i, 'Towar ' || i, i % 97, 2300, "
                               "(i - 1) % :Art + 1 from n"),
                {{QStringLiteral("Ile"), LiczbaTowarow}, {QStringLiteral("Art"), LiczbaArtykulow}});
            // Articles are derived from the goods just inserted, so this has to come second. The
            // goods with the lowest TowId in each group becomes the main one, which is where the
            // reference query takes price and rate from.
            Baza->ExecSQL(QStringLiteral("insert into Artykul (ArtId, ArtNazwa, GlownyTowId) "
                                         "select ArtId, 'Artykuł ' || ArtId, min(TowId) from Towar "
                                         "where ArtId is not null group by ArtId"));
            transakcja.Zatwierdz();
        }
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->OdswiezBuforTowarow(false);
        Lista = TDmQORWDBase::Utworz<TDmQORListaArtykulow>(nullptr, false, Wykazy.get());
        Lista->UstawPoleSortowania(QStringLiteral("ArtNazwa"));
        Okno = std::make_unique<TFmQORWykazArtykulow>(nullptr, Lista.get(), 0);
        // The price column is shown before the query columns are prepared, so that the preparation
        // already finds it visible. If the header has no such section, the window is measured
        // without it.
        if (TMSection* s = Okno->Header->GetSections().Find(QStringLiteral("CenaDet")))
            s->SetVisible(true);
        Okno->PrzygotujKolumnyZapytania();
    }
};

// Times a forced reload of a window that is already built, in seconds. The row count is read after
// the clock stops and kept for the closing printout, where it can be compared with the number of
// articles.
double NaszeOdswiezenie()
{
    TDane& d = TDane::Get();
    QElapsedTimer zegar;
    zegar.start();
    d.Okno->Odswiez(true);
    const double czas = zegar.nsecsElapsed() / 1e9;
    d.Wiersze = d.Lista->PodajIlosc();
    return czas;
}

// Opening the engine and preparing the statement happen before the clock starts, so only the
// stepping, the column reads and the reset are timed.
double SuroweZapytanie()
{
    TDane& d = TDane::Get();
    TSamSilnikSQLite silnik(d.Plik, {Zapytanie});
    sqlite3_stmt* p = silnik.Polecenie(0);
    QElapsedTimer zegar;
    zegar.start();
    long long suma = 0;
    // Each of the four columns is read, so that the engine hands over the same data the window
    // shows. A left join without a match gives NULL, which reads as 0.
    while (sqlite3_step(p) == SQLITE_ROW)
        suma += sqlite3_column_int(p, 0) + sqlite3_column_bytes(p, 1) + sqlite3_column_int(p, 2) +
                sqlite3_column_int(p, 3);
    sqlite3_reset(p);
    const double czas = zegar.nsecsElapsed() / 1e9;
    benchmark::DoNotOptimize(suma);
    return czas;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is being constructed, so this has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    // Created after QApplication because it owns a window, and kept on the heap so that it can be
    // released before the application object goes.
    auto dane = std::make_unique<TDane>();
    // The measured functions take no arguments and reach the data through TDane::Get, so the
    // current object is set before any of them runs.
    TDane::Biezace() = dane.get();
    const std::pair<const char*, double (*)()> pomiary[] = {{"OdswiezenieWykazuArtykulow", &NaszeOdswiezenie},
                                                            {"SuroweZapytanieArtykulow", &SuroweZapytanie}};
    for (const auto& [nazwa, pomiar] : pomiary)
        ZarejestrujPomiar(nazwa, pomiar, 3);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    const double nasz = s.Czasy["OdswiezenieWykazuArtykulow"];
    const double wzor = s.Czasy["SuroweZapytanieArtykulow"];
    // A reference time of zero gives a ratio of 0 instead of a division by zero. With 30 ms
    // against 12 ms the ratio is 2.5, within the limit; 45 ms against 12 ms gives 3.75 and is
    // reported as exceeded.
    const double r = wzor > 0 ? nasz / wzor : 0;
    std::printf("\nodniesienie: %s\n", Zapytanie);
    std::printf("%d towarów, %d artykułów, %d wierszy wykazu\n", LiczbaTowarow, LiczbaArtykulow,
                dane->Wiersze);
    std::printf("odświeżenie wykazu artykułów / select: %9.1f ms / %9.1f ms = %6.2f (najwyżej 3.0) %s\n",
                nasz, wzor, r, r <= 3.0 ? "OK" : "PRZEKROCZONY");
    // The shared pointer is cleared first, so it does not point at a half-destroyed object while
    // the window and the modules go. The exit code is 0 whether or not the limit was kept.
    TDane::Biezace() = nullptr;
    dane.reset();
    return 0;
}
