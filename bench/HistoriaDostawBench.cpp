// The delivery history of one goods item on SQLite: 50,000 receipt lines read, the stock spread over them and
// sorted by a column, against a plain sqlite3 run of the same statement reading every column, in the same
// run.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "dialogs/QORHistoriaDostaw.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace
{
// One document and one goods line are made per count. The report labels in main spell out 50 000,
// so they must change with this number.
constexpr int Linii = 50000;
constexpr int TowId = 1;

QTemporaryDir& Katalog()
{
    // First called inside the TDane constructor, so the folder is complete before the TDane
    // instance is and is destroyed after it, once Baza has let go of the file.
    static QTemporaryDir katalog;
    return katalog;
}

struct TDane {
    std::unique_ptr<TQORBazaDanych> Baza;
    sqlite3* Surowa = nullptr;
    // Generated documents are at most 299 days old (i % 300), so a start 365 days back leaves none
    // out.
    TDateTime Poczatek = TDateTime::Today() - 365;
    TDane()
    {
        Baza = BazaPomiaru(Katalog(), QStringLiteral("historia.sqlite"));
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 500) "
                           "insert into Kontrahent (KontrId, Nazwa, Skrot) select i, 'Dostawca ' || i, "
                           "'D' || i from n"));
        // One document a line, spread over the last 300 days, several a day.
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny) "
                           "select i, 2, 1, datetime('now', '-' || (i % 300) || ' days'), i, 'PZ ' || i, 1 "
                           "from n")
                .arg(Linii));
        // The remainder plus one stays within the 500 contractors inserted above: document 499
        // gets contractor 500, document 500 gets contractor 1.
        Baza->ExecSQL(
            QStringLiteral("insert into DokKontr (DokId, KontrId) select DokId, DokId % 500 + 1 from Dok"));
        // Quantities run from 1 to 17 and total 449,982, so the 100,000 of stock Historia passes
        // covers only part of the lines. Dividing by 10.0 keeps the fraction: document 1234 gets
        // prices 23.4 and 123.4.
        Baza->ExecSQL(
            QStringLiteral("insert into PozDok (DokId, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab, "
                           "CenaDet, Stawka, Kolejnosc) select DokId, %1, 0, DokId % 17 + 1, 0, "
                           "(DokId % 1000) / 10.0, (DokId % 1300) / 10.0, 23, 1 from Dok")
                .arg(TowId));
        Baza->ExecSQL(QStringLiteral("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) "
                                     "select DokId, 1, 0, 'partia ' || DokId from Dok where DokId % 3 = 0"));
        // A second connection to the same file, opened once the rows are in, lets Surowe read them
        // without going through TQORBazaDanych.
        sqlite3_open(Katalog().filePath(QStringLiteral("historia.sqlite")).toUtf8().constData(), &Surowa);
    }
    static TDane& Get()
    {
        static TDane d;
        return d;
    }
};

int Wierszy = 0;

double Historia()
{
    TQORHistoriaDostaw h;
    QElapsedTimer z;
    z.start();
    h.Wczytaj(*TDane::Get().Baza, TowId, TDane::Get().Poczatek, Currency::FromInt(100000), TDateTime(),
              nullptr);
    h.Sortuj(TQORHistoriaDostaw::kKontrahent);
    const double t = z.nsecsElapsed() / 1e9;
    Wierszy = int(h.PodajDostawy().size());
    return t;
}

double Surowe()
{
    QString sql = TQORHistoriaDostaw::PodajZapytanie();
    // Values are written into the text instead of bound, so the date needs quotes and the number
    // does not.
    sql.replace(QStringLiteral(":TowId"), QString::number(TowId));
    sql.replace(QStringLiteral(":Od"), QStringLiteral("'%1'").arg(TDane::Get().Poczatek.ToQDate().toString(
                                           QStringLiteral("yyyy-MM-dd"))));
    const QByteArray tekst = sql.toUtf8();
    QElapsedTimer z;
    z.start();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(TDane::Get().Surowa, tekst.constData(), -1, &s, nullptr);
    // Asking for the byte length makes SQLite fetch each column and turn numbers into text; the
    // sum gives the loop a result to keep.
    long long suma = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return z.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Builds the database now, so that filling it does not fall into the first timed run.
    TDane::Get();
    ZarejestrujPomiar("HistoriaDostawNasza", [] { return Historia(); });
    ZarejestrujPomiar("HistoriaDostawSurowa", [] { return Surowe(); });
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nnasz czas / odniesienie:\n");
    // The two names must match those registered above, since the times are looked up by them.
    Stosunek(s, "historia dostaw 50 000 linii / select linii i kolumn", "HistoriaDostawNasza",
             "HistoriaDostawSurowa", 3.0);
    std::printf("%-58s %9.1f ms (cel 1000 ms), %d wierszy\n", "historia dostaw 50 000 linii",
                s.Czasy["HistoriaDostawNasza"], Wierszy);
    return 0;
}
