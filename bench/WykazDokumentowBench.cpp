// The invoice list window offscreen over 100,000 sale invoices on SQLite: the load with the sums row, and a
// re-sum after 1,000 rows were marked, beside the list's own statement through plain sqlite3 plus a plain
// sum of the summed columns, all in one run. Each figure is printed with its ratio and limit.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/ui/FmQORWykazDokumentow.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace
{
// Keep this at 1000 or more: PonownieSumuj steps through the keys by a thousandth of it, and a
// step of 0 would never end.
constexpr int Dokumentow = 100000;

QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// Holds the data shared by all measurements but no window. Windows live in TOkno for the length of
// one measurement, so none is left when QApplication is destroyed, although this static object
// lasts longer.
struct TDane {
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    sqlite3* Surowa = nullptr;
    // The SQL of the first list opened, kept so that the reference can run the same statement
    // through plain sqlite3.
    QString Zapytanie;
    TDane()
    {
        Baza = BazaPomiaru(Katalog(), QStringLiteral("wykaz.sqlite"));
        const QString n =
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ");
        Baza->ExecSQL(n.arg(1000) + QStringLiteral("insert into Kontrahent (KontrId, Nazwa, NIP, Osoba) "
                                                   "select i, 'Kontrahent ' || i, 'N' || i, 0 from n"));
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')"));
        // Months run from 01 to 09 and days from 10 to 19, so every date is valid. For i = 33 the
        // month is 1 + 33 % 9 = 07, the day 13, Netto 100 + 33 % 7 = 105 and Zaplacono 33. The
        // type 33 has to match the one set in Otworz and the one in the reference sums.
        Baza->ExecSQL(n.arg(Dokumentow) +
                      QStringLiteral(
                          "insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny, Netto, "
                          "Podatek, NettoDet, PodatekDet, NettoMag, PodatekMag, DoZaplaty, Zaplacono) "
                          "select i, 33, 1, '2026-0' || (1 + i % 9) || '-1' || (i % 10) || ' 10:00:00.000', "
                          "i % 50, 'FV/' || i, 1, 100 + i % 7, 23, 150, 30, 80, 10, 123, i % 123 from n"));
        // Spreads the invoices evenly, 100 to each contractor: DokId 999 goes to contractor 1000
        // and DokId 1000 to contractor 1.
        Baza->ExecSQL(
            QStringLiteral("insert into DokKontr (DokId, KontrId) select DokId, 1 + DokId % 1000 from Dok"));
        // Gathers planner statistics once the tables are full. They are stored in the file, so the
        // raw connection opened below plans with the same ones.
        Baza->ExecSQL(QStringLiteral("analyze"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        sqlite3_open(Katalog().filePath(QStringLiteral("wykaz.sqlite")).toUtf8().constData(), &Surowa);
    }
    static TDane& Get()
    {
        static TDane d;
        return d;
    }
};

// The window keeps using the list it was given, so it is declared second and thereby destroyed
// first.
struct TOkno {
    TDmQORWDBase::TModul<TDmQORListaDokumentow> Lista;
    std::unique_ptr<TFmQORWykazDokumentow> Okno;
};

// The window in browse mode sums every row; in the marking mode it sums the marked ones.
TOkno Otworz(int tryb, double& czas)
{
    TOkno o;
    o.Lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, TDane::Get().Wykazy.get());
    o.Lista->UstawTypDok(33);
    o.Lista->SumyWlaczone = true;
    o.Lista->ZakresData.JakiZakres = 0;
    // Called after the range has been chosen and before the window exists, so the range is settled
    // before the first load.
    o.Lista->NarzucZakresDat();
    // Only building the window and its first preparation are timed; creating and setting up the
    // list are not.
    QElapsedTimer z;
    z.start();
    o.Okno = std::make_unique<TFmQORWykazDokumentow>(nullptr, o.Lista.get(), tryb);
    o.Okno->Przygotuj(true);
    czas = z.nsecsElapsed() / 1e9;
    // Only the first window opened stores its statement. The load with sums is registered first in
    // main, so in a full run the text comes from mode 0 and later windows in mode 5 leave it
    // alone.
    if (TDane::Get().Zapytanie.isEmpty())
        TDane::Get().Zapytanie = o.Lista->Query->GetSQL();
    return o;
}

// Unlike the measured functions this returns no time: the result is 0 on both paths, and
// Odniesienie does the timing. A statement that cannot be prepared shows only as a message on
// stderr.
double Surowe(const QByteArray& sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(TDane::Get().Surowa, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(TDane::Get().Surowa));
        return 0;
    }
    long long suma = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return 0;
}

double Odniesienie()
{
    // When the reference runs before any window was opened, for instance under a benchmark filter,
    // one is opened here just to obtain the statement, outside the clock.
    if (TDane::Get().Zapytanie.isEmpty()) {
        double t = 0;
        Otworz(0, t);
    }
    QString sql = TDane::Get().Zapytanie;
    // Plain sqlite3 lacks these functions, so they are rewritten in a copy of the text. Each
    // replacement keeps exactly one opening bracket, so the closing one still matches:
    // date_trunc('day',X) becomes julianday(X), and DATE_PART('day',X) becomes (X).
    sql.replace(QStringLiteral("DATE_PART('day',"), QStringLiteral("("))
        .replace(QStringLiteral("date_trunc('day',"), QStringLiteral("julianday("))
        .replace(QStringLiteral("getdate()"), QStringLiteral("datetime('now')"));
    QElapsedTimer z;
    z.start();
    Surowe(sql.toUtf8());
    // Timed together with the list statement, because the window's figure also covers both the
    // rows and their sums.
    Surowe(
        "select sum(Netto), sum(Netto + Podatek), sum(Podatek), sum(NettoDet), sum(NettoDet + PodatekDet), "
        "sum(NettoMag), sum(NettoMag + PodatekMag), sum(DoZaplaty), sum(Zaplacono) from Dok where TypDok = "
        "33");
    return z.nsecsElapsed() / 1e9;
}

double PonownieSumuj()
{
    double t = 0;
    TOkno o = Otworz(5, t);
    TMacSetOfCoords& zaznaczone = o.Okno->PodajZaznaczone();
    // Marks keys 1, 101, 201 and so on up to 99901, which is 1000 rows spread over the whole list.
    // Marking is done before the clock starts.
    for (int id = 1; id <= Dokumentow; id += Dokumentow / 1000)
        zaznaczone.Add(-1, id);
    QElapsedTimer z;
    z.start();
    o.Okno->OdswiezStan(false);
    const double t2 = z.nsecsElapsed() / 1e9;
    // A pass that summed nothing would be no measurement.
    QString suma;
    for (const QString& pole : o.Okno->PodajAktywneSekcje())
        if (o.Lista->PodajTekstSumy(suma, pole, true)) {
            // Static, so that repeated runs print the sum just once.
            static bool pokazano = false;
            if (!pokazano)
                std::fprintf(stderr, "suma zaznaczonych, %s: %s\n", pole.toUtf8().constData(),
                             suma.toUtf8().constData());
            pokazano = true;
            break;
        }
    if (suma.isEmpty())
        std::fprintf(stderr, "brak sumy zaznaczonych\n");
    return t2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    TDane::Get();
    ZarejestrujPomiar("WykazZSumami", [] {
        double t = 0;
        // The returned window is destroyed at the end of this statement, after Otworz has taken
        // the time, so closing it is not counted.
        Otworz(0, t);
        return t;
    });
    ZarejestrujPomiar("SurowyWykazISumy", &Odniesienie);
    ZarejestrujPomiar("SumyPoZaznaczeniu", &PonownieSumuj);
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf(
        "\nwykaz z sumami %.1f ms (cel 3000 ms), sumy po zaznaczeniu 1000 wierszy %.1f ms (cel 500 ms)\n",
        s.Czasy["WykazZSumami"], s.Czasy["SumyPoZaznaczeniu"]);
    std::printf("\nnasz czas / odniesienie:\n");
    Stosunek(s, "wykaz z sumami / zapytanie listy i sumy w sqlite3", "WykazZSumami", "SurowyWykazISumy", 2.0);
    // The reference here is the window's own full load: if that takes 1000 ms, summing again after
    // marking may take 200 ms. The printout above sets it against a fixed target as well.
    Stosunek(s, "sumy po zaznaczeniu / wykaz z sumami", "SumyPoZaznaczeniu", "WykazZSumami", 0.2);
    return 0;
}
