// The own-document list over 100,000 documents with contractors, payers, texts, settlements and links on
// SQLite: its statement built and opened with the columns every list selects and with every column, beside a
// plain sqlite3 SELECT of the same Dok columns in the same order, all in one run. Each figure is printed with
// rows per second and its ratio and limit.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <string>

namespace
{
// Times the opening of a document list with few columns and with all of them, beside two bare
// sqlite3 queries on the same file. TDane seeds the database once and holds the application's
// connection, its dictionaries and a raw handle. Otworz creates a TListaPomiaru, whose flag
// decides which captions its overrides give, and keeps the SQL of the full list; the fourth
// benchmark replays that text on the raw handle. Row counts reach the final report through
// Wiersze, times through TNajkrotszePomiary.
constexpr int Dokumentow = 100000;

QTemporaryDir& Katalog()
{
    // First called inside the constructor of TDane, so this static is finished earlier and
    // destroyed later than the databases opened in the directory.
    static QTemporaryDir katalog;
    return katalog;
}

// Invoices and receipts over 1,000 contractors, a third of them natural persons; every document with two
// texts, every tenth with a payer, every fifth settled by the next one and every third following the one
// before it.
struct TDane {
    // Declared before Wykazy, so the dictionaries are destroyed while their database still exists.
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    // A plain connection to the same file, used by Surowe alone for its statements and error
    // texts.
    sqlite3* Surowa = nullptr;
    TDane()
    {
        Baza = BazaPomiaru(Katalog(), QStringLiteral("dok.sqlite"));
        // A numbers table from 1 to %1, put in front of an insert. arg returns a copy, so the same
        // template serves 1,000 contractors and 100,000 documents.
        const QString n =
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ");
        // Osoba takes the values 0, 1 and -1 in turn: contractor 1 gets 0, contractor 2 gets 1 and
        // contractor 3 gets -1.
        Baza->ExecSQL(n.arg(1000) +
                      QStringLiteral("insert into Kontrahent (KontrId, Nazwa, NIP, Skrot, Bank, "
                                     "Konto, Osoba) select i, 'Kontrahent ' || i, 'N' || i, "
                                     "'K' || i, 'Bank', 'Konto', i % 3 - 1 from n"));
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')"));
        // Month and day are pasted together from digits, which gives valid dates only because 1 +
        // i % 9 and i % 10 are single digits. Document 12345 gets type 34, the date 2026-07-15,
        // number 45 within the day and 45 paid. Paid amounts run from 0 to 122, below the 123 due.
        // The 90 different dates hold about 1,111 documents each, so the sort has to go on to
        // KolejnyWDniu.
        Baza->ExecSQL(
            n.arg(Dokumentow) +
            QStringLiteral(
                "insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny, Netto, "
                "Podatek, NettoDet, PodatekDet, NettoMag, PodatekMag, DoZaplaty, Zaplacono, Opcja1) "
                "select i, case when i % 2 = 0 then 33 else 34 end, 1, "
                "'2026-0' || (1 + i % 9) || '-1' || (i % 10) || ' 10:00:00.000', i % 50, "
                "'FV/' || i, 1, 100, 23, 150, 30, 80, 10, 123, i % 123, i % 4 from n"));
        // The remainder plus one stays within 1 to 1000, the contractors inserted above; document
        // 1000 goes to contractor 1.
        Baza->ExecSQL(
            QStringLiteral("insert into DokKontr (DokId, KontrId) select DokId, 1 + DokId % 1000 from Dok"));
        // The factor 7 makes the payer differ from the contractor: document 10 has contractor 11
        // and payer 71.
        Baza->ExecSQL(QStringLiteral("insert into DokDodKth (DokId, Znaczenie, KontrId) select DokId, 1, "
                                     "1 + (DokId * 7) % 1000 from Dok where DokId % 10 = 0"));
        Baza->ExecSQL(
            QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) select DokId, 12, 'uwaga ' "
                           "|| DokId from Dok"));
        // Texts of kind 88 go to every fourth document only, so the list meets rows with and
        // without one.
        Baza->ExecSQL(
            QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) select DokId, 88, 'nazwa ' "
                           "|| DokId from Dok where DokId % 4 = 0"));
        // Document 5 is settled by document 6. The bound leaves out document 100,000, whose
        // settling document would be 100,001 and does not exist. arg replaces %1 alone, as a
        // percent sign followed by a space is no place marker.
        Baza->ExecSQL(
            QStringLiteral("insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) "
                           "select DokId + 1, 1, DokId, 10 from Dok where DokId % 5 = 0 and DokId < %1")
                .arg(Dokumentow));
        // Document 3 follows document 2; as 3 is the lowest number divisible by three, the
        // previous document is there for each row.
        Baza->ExecSQL(
            QStringLiteral("insert into Zaleznosc (DokId, PoprzedniDokId) select DokId, DokId - 1 from "
                           "Dok where DokId % 3 = 0"));
        // Collects the planner's statistics once the rows are in. They are stored in the file, so
        // the raw handle opened below plans its queries with them as well.
        Baza->ExecSQL(QStringLiteral("analyze"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Wykazy->PodajParametr(289, true)->SetValue(QStringLiteral("0"));
        sqlite3_open(Katalog().filePath(QStringLiteral("dok.sqlite")).toUtf8().constData(), &Surowa);
    }
    static TDane& Get()
    {
        static TDane d;
        return d;
    }
};

// A list of invoices and their corrections that names every caption it may.
class TListaPomiaru : public TDmQORListaDokumentowBase
{
public:
    using TDmQORListaDokumentowBase::TDmQORListaDokumentowBase;
    // Read by the overrides whenever they are called, so Otworz sets it right after construction,
    // before Wczytaj.
    bool Wszystko = false;

    void PodajTypyDokumentow(TQORTypyDokumentow& typy) override
    {
        typy.Dodaj(33);
        typy.Dodaj(34);
    }
    // With the flag off each caption comes out as a null string, which lets one body of every
    // override serve both the short and the full list.
    QString N(const char* naglowek) { return Wszystko ? QString::fromLatin1(naglowek) : QString(); }
    bool RozliczeniaKolumny(QString& a, QString& b) override
    {
        a = N("Do zapłaty");
        b = N("Zapłacono");
        return false;
    }
    void RozliczeniaKolumnyVAT(QString& a, QString& b) override
    {
        a = N("VAT do zapłaty");
        b = N("VAT zapłacony");
    }
    void WidoczneKolumnyKwot(bool, QString& p, QString& r, QString& netto, QString& brutto, QString& nd,
                             QString& bd, QString& vat, bool& odlicz) override
    {
        p = N("Przychód");
        r = N("Rozchód");
        netto = N("Netto");
        brutto = N("Brutto");
        nd = N("Netto det");
        bd = N("Brutto det");
        vat = N("VAT");
        odlicz = false;
    }
    void WidoczneKolumnyMag(bool, QString& a, QString& b) override
    {
        a = N("Netto mag");
        b = N("Brutto mag");
    }
    void WidoczneKolumnyRabatu(bool, QString& a, QString& b) override
    {
        a = N("Rabat");
        b = N("Rabat całościowy");
    }
    void WidoczneKolumnyMarzy(bool, QString& a, QString& b) override
    {
        a = N("Marża %");
        b = N("Marża");
    }
    void WidoczneKolumnyDat(bool, QString& a, QString& b) override
    {
        a = N("Termin");
        b = N("Data pom.");
    }
    void WidoczneKolumnyDni(bool, QString& a, QString& b) override
    {
        a = N("Dni");
        b = N("W ile dni");
    }
    bool CzyKolumnaTerminuPlat(bool) override { return Wszystko; }
    QString NazwaTekstu(int znaczenie, bool& widoczny) override
    {
        widoczny = true;
        // Only the two kinds of text seeded in TekstDok get a caption; for others the answer is an
        // empty name, with widoczny still true.
        return znaczenie == 12 || znaczenie == 88 ? N("Tekst") : QString();
    }
    QString NazwaOpcji(int, bool& widoczna) override
    {
        widoczna = true;
        return N("Opcja");
    }
    // Describes one linked column, at index 0. For higher indexes, and for the short list at once,
    // it returns false and leaves the description untouched.
    bool PodajKolumnyPowiazane(int indeks, bool, TKolumnaPowiazana& opis, TMacSetOfIntegers&) override
    {
        if (!Wszystko || indeks > 0)
            return false;
        // Clears what the caller's object held before, so fields not set below have their
        // defaults.
        opis = {};
        opis.Dostepna = true;
        opis.Pole = QStringLiteral("DokPow1");
        opis.Kolumna = 49;
        // The table filled above with the previous document of every third one, so the column
        // finds rows to show.
        opis.Tabela = QStringLiteral("Zaleznosc");
        opis.Prefiks = QStringLiteral("Poprzedni");
        return true;
    }
    // Fills the names in either case; the result alone tells whether the column is wanted.
    bool PodajNazwyPowiazanych(QString& pole, QString& naglowek, bool& ukryta) override
    {
        pole = naglowek = QStringLiteral("Sklepy");
        ukryta = false;
        return Wszystko;
    }
};

// The statement of the all-column list as the list opened it.
QString& ZapytanieWszystkich()
{
    static QString sql;
    return sql;
}

// Returns the seconds of one loading and puts the number of rows in wierszy. A new list is created
// for each call, so nothing kept in the list object carries over from the call before.
double Otworz(bool wszystko, int& wierszy)
{
    auto lista = TDmQORWDBase::Utworz<TListaPomiaru>(nullptr, TDane::Get().Wykazy.get());
    lista->Wszystko = wszystko;
    lista->WidziDaneOsob = false;
    if (!wszystko)
        lista->WyczyscKolumny();
    lista->FiltrAktywnych = 2;
    QElapsedTimer z;
    // The clock starts after the list is created and configured, so only Wczytaj is timed.
    z.start();
    lista->Wczytaj();
    const double t = z.nsecsElapsed() / 1e9;
    wierszy = lista->PodajIlosc();
    // Taken from the query after loading, so the stored text is the one that was really run; the
    // replay in main depends on it.
    if (wszystko)
        ZapytanieWszystkich() = lista->Query->GetSQL();
    return t;
}

// Returns the seconds for preparing the statement and reading every row. When it cannot be
// prepared, the engine's message goes to stderr, the result is 0 and wierszy keeps the caller's
// value.
double Surowe(const QByteArray& sql, int& wierszy)
{
    QElapsedTimer z;
    z.start();
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(TDane::Get().Surowa, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(TDane::Get().Surowa));
        return 0;
    }
    long long suma = 0;
    wierszy = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++wierszy;
        // Asking for the byte length makes sqlite3 fetch each value and turn numbers into text, so
        // a row costs more than the bare step. The sum is handed to DoNotOptimize to keep this
        // work from being dropped.
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    }
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return z.nsecsElapsed() / 1e9;
}

// Rows by benchmark name, written by the registered lambda and read by Wydajnosc under the same
// name; each repetition overwrites the one before.
std::map<std::string, int> Wiersze;

// Prints one line of the report, with time and limit both in milliseconds. 100,000 rows in 500 ms
// come out as 200,000 rows/s; a time of 0 gives a rate of 0 instead of a division by zero. A time
// equal to the limit still counts as met.
void Wydajnosc(TNajkrotszePomiary& s, const char* opis, const char* nazwa, double cel)
{
    const double ms = s.Czasy[nazwa];
    const int wierszy = Wiersze[nazwa];
    std::printf("%-52s %9.1f ms, %8d wierszy, %10.0f wierszy/s (cel %.0f ms) %s\n", opis, ms, wierszy,
                ms > 0 ? wierszy / (ms / 1000.0) : 0.0, cel, ms <= cel ? "OK" : "PRZEKROCZONY");
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Seeds the data before anything is timed. Surowe first touches TDane after starting its
    // clock, so when run alone it would otherwise count the seeding.
    TDane::Get();
    // Wraps a function that returns seconds and hands back its row count. It is captured by value
    // because the inner lambda runs later, in RunSpecifiedBenchmarks. Three repetitions of one
    // iteration give three separate openings.
    const auto Zarejestruj = [](const char* nazwa, std::function<double(int&)> f) {
        benchmark::RegisterBenchmark(nazwa,
                                     [f, nazwa](benchmark::State& s) {
                                         for (auto _ : s) {
                                             int wierszy = 0;
                                             // With manual time only the seconds returned by f
                                             // count, so creating the list in Otworz stays out of
                                             // the figure.
                                             s.SetIterationTime(f(wierszy));
                                             Wiersze[nazwa] = wierszy;
                                             s.counters["wierszy"] = wierszy;
                                         }
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3);
    };
    Zarejestruj("ListaStaleKolumny", [](int& w) { return Otworz(false, w); });
    Zarejestruj("ListaWszystkieKolumny", [](int& w) { return Otworz(true, w); });
    // Types 33 and 34 are those PodajTypyDokumentow adds. Every seeded document has one of them
    // and a filled Aktywny, so this reads all 100,000 rows.
    Zarejestruj("SurowySelectDok", [](int& w) {
        return Surowe(
            "select D.DokId, D.MagId, D.Data, D.KolejnyWDniu, D.NrDok, D.TypDok, D.Aktywny, D.Opcja1, "
            "D.Opcja2, D.Opcja3, D.Opcja4, D.Opcja5, D.Opcja6, D.Opcja7, D.Opcja8 from Dok D "
            "where D.Aktywny is not null and D.TypDok in (33, 34) "
            "order by D.Data desc, D.KolejnyWDniu desc",
            w);
    });
    // The all-column statement on sqlite3 alone, the day counts in the shell's own date functions: what the
    // engine spends on the statement's subqueries, beside what the list adds.
    Zarejestruj("SurowyWszystkieKolumny", [](int& w) {
        // The text is still empty when a filter leaves out the full list's benchmark; the list is
        // then opened once here and its time thrown away.
        if (ZapytanieWszystkich().isEmpty()) {
            int n = 0;
            Otworz(true, n);
        }
        // Works on a copy, so later repetitions start from the stored text again. Each replaced
        // call opens one parenthesis and so does its replacement, so the closing ones still match:
        // DATE_PART('day', x) turns into ( x).
        QString sql = ZapytanieWszystkich();
        sql.replace(QStringLiteral("DATE_PART('day',"), QStringLiteral("("))
            .replace(QStringLiteral("date_trunc('day',"), QStringLiteral("julianday("))
            .replace(QStringLiteral("getdate()"), QStringLiteral("datetime('now')"));
        return Surowe(sql.toUtf8(), w);
    });
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\n");
    Wydajnosc(s, "lista, kolumny stałe", "ListaStaleKolumny", 2000);
    Wydajnosc(s, "lista, wszystkie kolumny", "ListaWszystkieKolumny", 10000);
    Wydajnosc(s, "sqlite3, te same kolumny Dok", "SurowySelectDok", 2000);
    Wydajnosc(s, "sqlite3, zapytanie wszystkich kolumn", "SurowyWszystkieKolumny", 10000);
    std::printf("\nnasz czas / odniesienie:\n");
    // The first ratio shows what the list adds to reading bare rows, the second what the optional
    // columns cost, and the third what the list adds when the engine runs nearly the same
    // statement.
    Stosunek(s, "kolumny stałe / select tych kolumn z Dok", "ListaStaleKolumny", "SurowySelectDok", 2.0);
    Stosunek(s, "wszystkie kolumny / kolumny stałe", "ListaWszystkieKolumny", "ListaStaleKolumny", 5.0);
    Stosunek(s, "wszystkie kolumny / to samo zapytanie w sqlite3", "ListaWszystkieKolumny",
             "SurowyWszystkieKolumny", 1.5);
    return 0;
}
