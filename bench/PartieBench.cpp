// Lots on SQLite: refreshing one lot that has 2,000 movement links, and reading the 10,000 lots of one goods
// item sorted by delivery day.

#include "config/DmQORWDWykazy.h"
#include "documents/OdswiezaniePartii.h"
#include "documents/QORListaPrtMag.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace
{

// The loop in Srodowisko writes this many links on top of the receipt's own, so the refreshed lot
// ends up with 2,001 rows in RozPrtMag.
constexpr int LiczbaPowiazan = 2000;
constexpr int LiczbaPartii = 10000;

// The directory is made on the first call, which is in main, before Dane() builds its environment.
// Statics are destroyed in reverse order, so the database is closed before the directory is
// removed with the file in it.
QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// Wykazy gets a raw pointer to the database, so Baza is declared before it: members are destroyed
// in reverse order, and the connection outlives its user.
struct Srodowisko {
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    int Towar = -1;
    int TowarListy = -1;

    Srodowisko()
    {
        const QString nazwa = Katalog().filePath(QStringLiteral("partie.sqlite"));
        const QString uzytkownik = QStringLiteral("POMIAR");
        const QString haslo = QStringLiteral("Pomiar-Haslo-1");
        TQORBazaDanych::UtworzBaze(nazwa);
        TQORBazaDanych::DodajUzytkownika(nazwa, uzytkownik, haslo);
        Baza = std::make_unique<TQORBazaDanych>(26, QStringLiteral("1.0.0.0"));
        // An empty text means the login went through; otherwise the reason is thrown, so no run is
        // timed on a database that did not open.
        const QString powod = Baza->Zaloguj(nazwa, uzytkownik, haslo);
        if (!powod.isEmpty())
            throw std::runtime_error(powod.toStdString());
        Baza->OznaczUpgrade(117);
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Sklep')"));
        const int magazyn = Baza->PobierzAutoId();
        Baza->ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa) values ('A', 'A')"));
        Towar = Baza->PobierzAutoId();
        Baza->ExecSQL(QStringLiteral("insert into Towar (Kod, Nazwa) values ('B', 'B')"));
        TowarListy = Baza->PobierzAutoId();
        // One transaction holds the 12,003 inserts that follow, so SQLite does not commit each row
        // on its own while the data is prepared.
        Baza->StartTransakcji();
        Baza->ExecSQL(
            QStringLiteral("insert into Dok (TypDok, MagId, Data, NrDok) values (2, :M, :D, 'PZ 1')"),
            {{QStringLiteral("M"), magazyn}, {QStringLiteral("D"), QDateTime::currentDateTime()}});
        const int dostawa = Baza->PobierzAutoId();
        Baza->ExecSQL(
            QStringLiteral("insert into PrtMag (TowId, PMId, MagId, Stawka) values (:T, 1, :M, 2300)"),
            {{QStringLiteral("T"), Towar}, {QStringLiteral("M"), magazyn}});
        Baza->ExecSQL(QStringLiteral("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc) "
                                     "values (:T, 1, 1, :D, 1)"),
                      {{QStringLiteral("T"), Towar}, {QStringLiteral("D"), dostawa}});
        // Each link has a DokId of its own, from dostawa + 1 to dostawa + 2000. Every fourth one
        // has Znaczenie 5 (500 links), the other 1,500 have 0. The first carries 5000 and the
        // remaining 1,999 carry -1, so the quantities add up to 3,001 and stay above zero.
        for (int i = 0; i < LiczbaPowiazan; ++i)
            Baza->ExecSQL(
                QStringLiteral("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) "
                               "values (:T, 1, :Z, :D, :K, :I)"),
                {{QStringLiteral("T"), Towar},
                 {QStringLiteral("Z"), i % 4 == 3 ? 5 : 0},
                 {QStringLiteral("D"), dostawa + 1 + i},
                 {QStringLiteral("K"), 1},
                 {QStringLiteral("I"), i == 0 ? 5000 : -1}});
        const QDateTime poczatek(QDate(2020, 1, 1), QTime(8, 0));
        // 7919 has no common factor with 1000, so the days run through all 1,000 offsets, ten lots
        // on each, and come in out of order: i = 0, 1, 2 give days 0, 919, 838. A sort by day
        // therefore has real work to do. Lots of one day differ in i by a multiple of 1,000, so
        // they share KolejnyWDniu as well.
        for (int i = 0; i < LiczbaPartii; ++i)
            Baza->ExecSQL(
                QStringLiteral("insert into PrtMag (TowId, PMId, MagId, Stawka, Data, KolejnyWDniu, "
                               "NrDostawy, Pozostalo, CenaZak) values (:T, :P, :M, 2300, :D, :K, :N, 5, 2)"),
                {{QStringLiteral("T"), TowarListy},
                 {QStringLiteral("P"), i + 1},
                 {QStringLiteral("M"), magazyn},
                 {QStringLiteral("D"), poczatek.addDays((i * 7919) % 1000)},
                 {QStringLiteral("K"), i % 5},
                 {QStringLiteral("N"), QStringLiteral("PZ %1").arg(i)}});
        Baza->KoniecTransakcji();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
    }
};

// Built on the first call, from inside a benchmark, and then shared by both. The benchmarks call
// it ahead of their timed loops, so filling the database is not in the figures.
Srodowisko& Dane()
{
    static Srodowisko dane;
    return dane;
}

void OdswiezeniePartii(benchmark::State& stan)
{
    Srodowisko& d = Dane();
    for (auto _ : stan)
        OdswiezDanePartii(d.Wykazy.get(), d.Towar, 1, true, true, true, TDateTime(), false);
}

void ListaPartii(benchmark::State& stan)
{
    Srodowisko& d = Dane();
    for (auto _ : stan) {
        // The list is made anew on each pass, so its construction and release are timed along with
        // the read.
        TQORListaPrtMag lista(d.Wykazy.get(), d.TowarListy);
        lista.FiltrStatusu = 4;
        lista.Wczytaj(5, true);
        // The filter and the order set above must let the whole 10,000 through; a shorter list
        // would look fast, so it is reported as an error instead of a time.
        if (lista.PodajLiczbe() != LiczbaPartii)
            stan.SkipWithError("lots missing");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before the benchmarks run, because the first of them creates the database and logs in to
    // it.
    qputenv("TRELVO_SETTINGS_DIR", Katalog().path().toUtf8());
    benchmark::RegisterBenchmark("SQLite/OdswiezeniePartii2000Powiazan", OdswiezeniePartii)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SQLite/ListaPartii10000WgDaty", ListaPartii)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
