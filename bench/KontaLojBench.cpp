// Loyalty accounts on SQLite: 10,000 new contractors, each with an account and a card, saved through the
// contractor record in a transaction each, against the engine alone inserting the same three rows in a
// transaction each; and 1,000 card codes checked among 100,000 cards, against as many indexed selects on the
// code.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/RejestracjaKlientow.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace
{

// Sets the application's way of saving and checking loyalty accounts against the same work done
// straight through sqlite3, and prints both as ratios. One TDane, built on first use, holds the
// database, its connection and the dictionaries; the application side works through that
// connection, while the raw side gets the path of the same file. The write pair runs first, then
// the cards are inserted, then the check pair, so the order of registration in main matters. A
// shared series number keeps the names and codes of repeated runs apart.
constexpr int LiczbaKontrahentow = 10000;
constexpr int LiczbaKart = 100000;
constexpr int LiczbaSprawdzen = 1000;

const char* const WstawKontrahenta = "insert into Kontrahent (Nazwa, Staly, Aktywny) values (:Nazwa, 1, 1)";
// getdate() is not built into SQLite, so the connection that prepares this statement has to supply
// it.
const char* const WstawKonto =
    "insert into KontoLoj (KontrId, TypKonta, Aktywne, Nazwa, StanPocz, Stan, ZmianaStanu, Zmiana) "
    "values (:KontrId, 1, 1, 'Konto lojalnościowe', 0.0, 0.0, getdate(), getdate())";
const char* const WstawKarte =
    "insert into KartaLoj (KontoId, TypKarty, KodKarty) values (:KontoId, 0, :Kod)";
const char* const SzukajKodu = "select KontoId, WaznaDo, Uniewazniono from KartaLoj where KodKarty = :Kod";

// Members are destroyed in reverse order: the dictionaries go before the database they were
// created with, and the database before the directory that holds its file.
struct TDane {
    QTemporaryDir Katalog;
    QString Plik;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    // Raised by each call of either write measurement, so no two runs share a number and their
    // names and codes cannot collide.
    int Seria = 0;
    // Overwritten by each NaszZapis run, so main prints the figure of the last one; it stays 0
    // when that benchmark is filtered out.
    double PoleceniaNaKontrahenta = 0;

    TDane()
    {
        Plik = Katalog.filePath(QStringLiteral("konta.sqlite"));
        Baza = BazaPomiaru(Katalog, QStringLiteral("konta.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        ZarejestrujUslugiKlientow();
    }
};

TDane& Dane()
{
    static TDane dane;
    return dane;
}

// Returns the seconds spent on all contractors. One record object serves them all, emptied by
// Nowy, so its construction stays outside the clock.
double NaszZapis()
{
    TDane& d = Dane();
    const int seria = ++d.Seria;
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, d.Wykazy.get());
    // The connection's counter is read before and after the loop: a difference of 30,000 over
    // 10,000 contractors would print as 3.0 statements each.
    const qint64 przed = d.Baza->GetPolaczenie().GetLiczbaPolecen();
    QElapsedTimer zegar;
    zegar.start();
    for (int i = 0; i < LiczbaKontrahentow; ++i) {
        kontrahent->Nowy();
        kontrahent->UstawNazwa(QStringLiteral("Klient %1/%2").arg(seria).arg(i));
        // The code joins series and index, so series 1 writes S1K0 to S1K9999 and no code comes
        // twice.
        PodajListeKontLoj(*kontrahent)
            .ZnajdzLubZalozKonto(-1, 1, 0, QStringLiteral("S%1K%2").arg(seria).arg(i), true);
        kontrahent->Zapisz();
    }
    const double czas = zegar.nsecsElapsed() / 1e9;
    d.PoleceniaNaKontrahenta =
        double(d.Baza->GetPolaczenie().GetLiczbaPolecen() - przed) / double(LiczbaKontrahentow);
    return czas;
}

// Returns seconds, or -1 in place of a time when the engine could not be made ready.
double SuroweWstawienia()
{
    TDane& d = Dane();
    const int seria = ++d.Seria;
    TSamSilnikSQLite silnik(d.Plik, {WstawKontrahenta, WstawKonto, WstawKarte});
    if (!silnik.Gotowy())
        return -1;
    QElapsedTimer zegar;
    zegar.start();
    for (int i = 0; i < LiczbaKontrahentow; ++i) {
        silnik.Wykonaj("BEGIN IMMEDIATE");
        silnik.Tekst(0, 1, QStringLiteral("Surowy %1/%2").arg(seria).arg(i).toUtf8());
        silnik.Krok(0);
        // The row id has to be read before the next insert replaces it: here it is the
        // contractor's, bound as KontrId of the account.
        sqlite3_bind_int64(silnik.Polecenie(1), 1, sqlite3_last_insert_rowid(silnik.Baza()));
        silnik.Krok(1);
        // After the second insert the same call gives the account's id, which the card row needs
        // as KontoId.
        sqlite3_bind_int64(silnik.Polecenie(2), 1, sqlite3_last_insert_rowid(silnik.Baza()));
        silnik.Tekst(2, 2, QStringLiteral("R%1K%2").arg(seria).arg(i).toUtf8());
        silnik.Krok(2);
        silnik.Wykonaj("COMMIT");
    }
    return zegar.nsecsElapsed() / 1e9;
}

// One recursive statement writes codes B1 to B100000 over account numbers 1 to 1000. main gives it
// a single iteration, as a second one would insert the same codes again.
void PrzygotujKarty()
{
    TDane& d = Dane();
    TQORTransakcja transakcja(*d.Baza);
    d.Baza->ExecSQL(QStringLiteral("insert into KartaLoj (KontoId, TypKarty, KodKarty) "
                                   "select 1 + i % 1000, 0, 'B' || i from (with recursive n(i) as (select 1 "
                                   "union all select i + 1 from n "
                                   "where i < %1) select i from n) x")
                        .arg(LiczbaKart));
    transakcja.Zatwierdz();
}

double NaszeSprawdzenie()
{
    TDane& d = Dane();
    QElapsedTimer zegar;
    zegar.start();
    int wolne = 0;
    for (int i = 0; i < LiczbaSprawdzen; ++i) {
        TDateTime wolnaOd;
        int konto = -1;
        // The step of 97 spreads the checks over the table: B1, B98 and so on up to B96904, so
        // each code asked for is among the 100,000 cards.
        wolne += TDmQORKontoLoj::SprawdzKodKartyWBazie(d.Wykazy.get(), QStringLiteral("B%1").arg(i * 97 + 1),
                                                       wolnaOd, -1, konto);
    }
    benchmark::DoNotOptimize(wolne);
    return zegar.nsecsElapsed() / 1e9;
}

// Asks for the same codes in the same order as NaszeSprawdzenie. The statement is prepared before
// the clock starts, and the columns of the row found are not read.
double SuroweSprawdzenie()
{
    TDane& d = Dane();
    TSamSilnikSQLite silnik(d.Plik, {SzukajKodu});
    QElapsedTimer zegar;
    zegar.start();
    for (int i = 0; i < LiczbaSprawdzen; ++i) {
        silnik.Tekst(0, 1, QStringLiteral("B%1").arg(i * 97 + 1).toUtf8());
        silnik.Krok(0);
    }
    return zegar.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    // Builds the environment while the application object exists and before the first benchmark
    // runs.
    Dane();
    const std::pair<const char*, double (*)()> zapisy[] = {
        {"ZapisKontrahentowZKontemIKarta", &NaszZapis}, {"SuroweWstawieniaTrzechWierszy", &SuroweWstawienia}};
    for (const auto& [nazwa, pomiar] : zapisy)
        ZarejestrujPomiar(nazwa, pomiar, 2);
    // Benchmarks run in the order of registration, so this one stands between the pairs: the
    // writes are timed without these cards, the checks with them.
    benchmark::RegisterBenchmark("PrzygotowanieKart", [](benchmark::State& s) {
        for (auto _ : s)
            PrzygotujKarty();
    })->Iterations(1);
    const std::pair<const char*, double (*)()> sprawdzenia[] = {{"SprawdzenieKoduKarty", &NaszeSprawdzenie},
                                                                {"SuroweZapytanieOKod", &SuroweSprawdzenie}};
    for (const auto& [nazwa, pomiar] : sprawdzenia)
        ZarejestrujPomiar(nazwa, pomiar, 5);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\n%d kontrahentów z kontem i kartą, %.1f poleceń na kontrahenta; %d kart\n",
                LiczbaKontrahentow, Dane().PoleceniaNaKontrahenta, LiczbaKart);
    std::printf("odniesienie: %s; %s; %s (transakcja na kontrahenta)\n", WstawKontrahenta, WstawKonto,
                WstawKarte);
    std::printf("odniesienie: %s\n", SzukajKodu);
    // The two names must match the registered ones; a benchmark renamed above has to be renamed
    // here too.
    Stosunek(s, "zapis kontrahenta z kontem i kartą / trzy wstawienia", "ZapisKontrahentowZKontemIKarta",
             "SuroweWstawieniaTrzechWierszy", 3.0);
    Stosunek(s, "sprawdzenie kodu karty / select po kodzie", "SprawdzenieKoduKarty", "SuroweZapytanieOKod",
             3.0);
    return 0;
}
