// The document side of the background lists on SQLite, against plain sqlite3 in the same run: the fast data
// of 100,000 own documents (columns 0 to 8 and 18) against a SELECT of those columns and ids, and a walk over
// the detail pages of 100,000 documents of 5,000 contractors, whose contractor cache must read each
// contractor once, at most 255 a statement. Then the document list itself over those documents, with their
// texts and settlements: the first page (index and details), the whole index by date and by contractor name,
// and the summaries of every page. Each figure is printed with its ratio and limit, and its statements.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_Kolumna.h"
#include "lists/QORWykLadWTle_Podsumowania_Abstrakcyjne.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/QOR_FastInfo_Dokumenty.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{
// One SQLite file is filled once with generated documents, contractors, texts and settlements,
// then read over two connections: the program's own, through its list classes, and a plain sqlite3
// handle for the reference queries. Each measurement times itself and returns seconds; those on
// the program's side also leave their statement count in a shared map. main builds the data,
// registers and runs the measurements, then prints times, ratios and counts. It finds them by
// name, so a name must be the same where it is registered, counted and printed.
constexpr int Dokumentow = 100000;
constexpr int Kontrahentow = 5000;
constexpr int RozmiarStrony = 250;
// The columns a user of the list sees: number, date, contractor, net, gross, to pay, paid and one text.
const std::initializer_list<int> Kolumny = {11, 12, 401, 101, 102, 171, 172, 1088};

QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

struct TDane {
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    sqlite3* Surowa = nullptr;
    TMacSetOfIntegers Idy{Dokumentow};
    TDane()
    {
        // Katalog() is first called here, so the directory is complete before this object is and,
        // as statics are destroyed in reverse order, outlives it.
        Baza = BazaPomiaru(Katalog(), QStringLiteral("dok.sqlite"));
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Kontrahent (KontrId, Nazwa, Osoba) select i, 'Kontrahent ' || i, 0 "
                           "from n")
                .arg(Kontrahentow));
        // Document 1,234 gets net 234, tax 53.82, total 287.82 and 34 paid. All documents share
        // one date, so the order by date comes down to KolejnyWDniu, which equals the id.
        Baza->ExecSQL(
            QStringLiteral(
                "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                "insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Zaplacono, DataDod, "
                "DataPom, Netto, Podatek, Razem, DoZaplaty) "
                "select i, 33, 1, '2024-03-01 00:00:00.000', i, "
                "'FV ' || i, i % 100, '2024-03-02 00:00:00.000', '2024-03-03 00:00:00.000', i % 1000, "
                "(i % 1000) * 0.23, (i % 1000) * 1.23, (i % 1000) * 1.23 from n")
                .arg(Dokumentow));
        // 7919 and 5000 have no common factor, so any 5,000 consecutive documents name each
        // contractor once: document 1 gets 2,920, document 2 gets 839. Each contractor ends up
        // with 20 documents, and a page of 250 consecutive ids holds 250 different ones, which is
        // hard on the contractor cache.
        Baza->ExecSQL(
            QStringLiteral(
                "insert into DokKontr (DokId, KontrId) select DokId, (DokId * 7919) % %1 + 1 from Dok")
                .arg(Kontrahentow));
        Baza->ExecSQL(
            QStringLiteral("insert into DokKasa (DokId, KasaId) select DokId, DokId % 5 + 1 from Dok"));
        // A third of the documents carry text 88, so sorting by contractor has to mix stored texts
        // with names from Kontrahent.
        Baza->ExecSQL(
            QStringLiteral("insert into TekstDok (DokId, Znaczenie, Tekst) select DokId, 88, 'Opis ' || "
                           "DokId from Dok where DokId % 3 = 0"));
        // Document 10 settles document 9, document 20 settles 19, and so on, for 10,000 rows.
        Baza->ExecSQL(QStringLiteral("insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) "
                                     "select DokId, 1, DokId - 1, 5 from Dok where DokId % 10 = 0"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        // Called during set-up so that its reads stay out of the times and statement counts.
        Wykazy->WczytajWszystkieGrupy();
        for (int i = 1; i <= Dokumentow; ++i)
            Idy.Add(i);
        // Opened after the inserts, as a second connection to the same file. What runs on it does
        // not enter LiczbaPolecen, which asks the program's connection.
        sqlite3_open(Katalog().filePath(QStringLiteral("dok.sqlite")).toUtf8().constData(), &Surowa);
    }
    static TDane& Get()
    {
        // The constructor runs inside this call, so it must not call Get() itself, directly or
        // through LiczbaPolecen.
        static TDane d;
        return d;
    }
};

// Statement counts by measurement name. Each run overwrites its entry, so main prints the count of
// the last run, not a sum.
std::map<std::string, long long> Polecenia;

long long LiczbaPolecen()
{
    // A running total for the connection; callers read it before and after their work and keep the
    // difference.
    return TDane::Get().Baza->GetPolaczenie().GetLiczbaPolecen();
}

double SzybkieDane()
{
    TQOR_FastInfo_Dokumenty dane;
    for (int k : {4, 5, 6, 7, 8, 18})
        dane.Kolumny.Add(k);
    const long long przed = LiczbaPolecen();
    QElapsedTimer z;
    z.start();
    const int ile = dane.WczytajDokumenty(TDane::Get().Wykazy.get(), TDane::Get().Idy);
    const double t = z.nsecsElapsed() / 1e9;
    Polecenia["SzybkieDaneNasze"] = LiczbaPolecen() - przed;
    // A short read is reported on stderr but its time is still returned, so the ratio means little
    // once this line appears.
    if (ile != Dokumentow)
        std::fprintf(stderr, "szybkie dane: %d z %d\n", ile, Dokumentow);
    return t;
}

// Every row of a plain sqlite3 read stepped through.
double Surowe(const char* sql)
{
    // The clock starts before the statement is prepared, so the reference pays for parsing and
    // planning too.
    QElapsedTimer z;
    z.start();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(TDane::Get().Surowa, sql, -1, &s, nullptr);
    long long suma = 0;
    // Asking for the byte length makes SQLite produce each cell, turning numbers into text, so the
    // reference cannot win by skipping columns. A null adds 0.
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return z.nsecsElapsed() / 1e9;
}

double SzybkieDaneSurowe()
{
    // The cash desk and the contractor come from subqueries with limit 1, so a document stays one
    // row however many links it has.
    return Surowe("select NrDok, Aktywny, TypDok, Data, DataDod, DataPom, MagId, "
                  "(select KasaId from DokKasa where DokId = D.DokId limit 1) as KasaId, "
                  "(select KontrId from DokKontr where DokId = D.DokId limit 1) as KontrId, "
                  "D.Zaplacono, D.DokId from Dok D");
}

// Statements and records of the contractor cache in the latest page walk, kept for the check in
// main because the list is gone by then.
int Paczki = 0;
int Rekordy = 0;

// Every page's details with the contractor name shown, as the data mine loads them.
double Przejscie()
{
    TQORWykLadWTle_DokFiltryStale stale;
    stale.TypyDok.Dodaj(33);
    stale.PokazBlokady = false;
    // A new list for each run, so its contractor cache starts empty and the figures describe one
    // whole walk.
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(TDane::Get().Wykazy.get(), stale);
    TKMQuery q;
    TDane::Get().Baza->PowiazQuery(q);
    const long long przed = LiczbaPolecen();
    QElapsedTimer z;
    z.start();
    lista->PrzygotujSzczegoly(1);
    unsigned char znalezione[TQORWykLadWTle_StronaIndeksu::NajwiekszaPojemnosc];
    // The ids run from 1 to 100,000 without gaps, so pages are made without reading an index: 1 to
    // 250, 251 to 500, up to 99,751 to 100,000, which is 400 pages.
    for (int od = 1; od <= Dokumentow; od += RozmiarStrony) {
        TQORWykLadWTle_StronaIndeksu strona(lista.get(), 1, RozmiarStrony);
        for (int id = od; id < od + RozmiarStrony && id <= Dokumentow; ++id)
            strona.Dodaj(-1, id);
        // The page is filled, sorted and given its row data before the details are loaded into it;
        // Strona() keeps the same order.
        strona.Sortuj();
        strona.UtworzDaneWierszy();
        lista->WczytajSzczegoly(q, strona, znalezione, lista->PodajUstawienia());
    }
    const double t = z.nsecsElapsed() / 1e9;
    Polecenia["PrzejscieStron"] = LiczbaPolecen() - przed;
    Paczki = lista->PodajKontrahentow().PodajLiczbePaczek();
    Rekordy = lista->PodajKontrahentow().PodajLiczbeRekordow();
    return t;
}

// Makes a list of type 33 documents with empty date limits, showing just the columns in Kolumny
// and sorted by the given column id. Callers do this before starting their clock, so the set-up is
// not timed.
TDmQORWDBase::TModul<TQORWykLadWTle_Dokumenty> Lista(int sortowanie)
{
    TQORWykLadWTle_DokFiltryStale stale;
    stale.TypyDok.Dodaj(33);
    stale.PokazBlokady = false;
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(TDane::Get().Wykazy.get(), stale);
    lista->UstawZakresDat(TDateTime(), TDateTime());
    TQORWykLadWTle_Ustawienia& u = lista->PodajUstawienia();
    for (int i = 0; i < u.PodajLiczbeKolumn(); ++i) {
        TQORWykLadWTle_Kolumna* k = u.PodajKolumne(i);
        k->Pokazana = std::find(Kolumny.begin(), Kolumny.end(), k->Id) != Kolumny.end();
    }
    u.UstawSortowanie(sortowanie, true);
    return lista;
}

// The index keys in the list's order; reading stops after `ile` of them when given.
std::vector<int> Indeks(TQORWykLadWTle_Dokumenty& lista, int ile = -1)
{
    QString sql;
    lista.PodajSQLIndeksu(lista.PodajUstawienia(), nullptr, sql);
    TKMQuery q;
    TDane::Get().Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(sql);
    q.Open();
    std::vector<int> idy;
    // Fetched once and read again on each row, as the field follows the query's current record.
    const TMField& id = q.FieldByName(QStringLiteral("Idx_Id"));
    // With ile at -1 the size never matches and the whole index is read. With 250 the loop ends
    // after 250 keys; Next has by then moved to the following row, which is not kept.
    for (; !q.GetEof() && ile != int(idy.size()); q.Next())
        idy.push_back(id.GetAsInteger());
    q.Close();
    return idy;
}

void Strona(TQORWykLadWTle_Dokumenty& lista, TQORWykLadWTle_StronaIndeksu& strona,
            const std::vector<int>& idy, size_t od)
{
    // The last page may be short, and a start at or past the end gives an empty page.
    for (size_t i = od; i < idy.size() && i < od + RozmiarStrony; ++i)
        strona.Dodaj(-1, idy[i]);
    strona.Sortuj();
    strona.UtworzDaneWierszy();
}

double PierwszaStrona()
{
    auto lista = Lista(12);
    const long long przed = LiczbaPolecen();
    QElapsedTimer z;
    z.start();
    // Timed from here: preparing the details, the first 250 keys, then the details of that page.
    // Creating the list stays outside.
    lista->PrzygotujSzczegoly(1);
    const std::vector<int> idy = Indeks(*lista, RozmiarStrony);
    TQORWykLadWTle_StronaIndeksu strona(lista.get(), 1, RozmiarStrony);
    Strona(*lista, strona, idy, 0);
    TKMQuery q;
    TDane::Get().Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    unsigned char znalezione[TQORWykLadWTle_StronaIndeksu::NajwiekszaPojemnosc] = {};
    lista->WczytajSzczegoly(q, strona, znalezione, lista->PodajUstawienia());
    const double t = z.nsecsElapsed() / 1e9;
    Polecenia["PierwszaStrona"] = LiczbaPolecen() - przed;
    return t;
}

double PierwszaStronaSurowa()
{
    // The data has at most one contractor and one text 88 for a document, so the joins add no rows
    // and the limit counts 250 documents.
    return Surowe(
        "select D.DokId, D.NrDok, D.Data, D.Zmiana, D.Aktywny, D.Netto, D.Podatek, D.DoZaplaty, "
        "D.Zaplacono, D.TypDok, K.Nazwa, T.Tekst from Dok D "
        "left join DokKontr DK on DK.DokId = D.DokId left join Kontrahent K on K.KontrId = DK.KontrId "
        "left join TekstDok T on T.DokId = D.DokId and T.Znaczenie = 88 "
        "where D.TypDok = 33 order by D.Data, D.KolejnyWDniu, D.DokId limit 250");
}

// Times the building and reading of the index alone, with no details. nazwa is the key for the
// statement count and has to equal the registered name.
double CalyIndeks(int sortowanie, const char* nazwa)
{
    auto lista = Lista(sortowanie);
    const long long przed = LiczbaPolecen();
    QElapsedTimer z;
    z.start();
    const size_t ile = Indeks(*lista).size();
    const double t = z.nsecsElapsed() / 1e9;
    Polecenia[nazwa] = LiczbaPolecen() - przed;
    if (ile != size_t(Dokumentow))
        std::fprintf(stderr, "%s: %zu z %d\n", nazwa, ile, Dokumentow);
    return t;
}

double Podsumowania()
{
    auto lista = Lista(12);
    // The index is read before the clock starts, so the time covers just the summaries.
    const std::vector<int> idy = Indeks(*lista);
    TMacSetOfIntegers kolumny;
    lista->PodajUstawienia().SpiszKolumny(kolumny, true);
    TKMQuery q;
    TDane::Get().Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    const long long przed = LiczbaPolecen();
    QElapsedTimer z;
    z.start();
    auto p = lista->UtworzPodsumowania(lista->PodajUstawienia(), kolumny, 1, nullptr);
    for (size_t od = 0; p && od < idy.size(); od += RozmiarStrony) {
        // Pages are filled but neither sorted nor given row data, unlike those made for details.
        TQORWykLadWTle_StronaIndeksu strona(lista.get(), 1, RozmiarStrony);
        for (size_t i = od; i < idy.size() && i < od + RozmiarStrony; ++i)
            strona.Dodaj(-1, idy[i]);
        // The load is run only for a page on which WypelnijPaczke returns true, so the statement
        // count can differ from the number of pages.
        if (p->WypelnijPaczke(strona))
            lista->WczytajPodsumowania(q, *p, lista->PodajUstawienia());
    }
    const double t = z.nsecsElapsed() / 1e9;
    Polecenia["Podsumowania"] = LiczbaPolecen() - przed;
    // Formatting one sum after the clock has stopped uses the result without adding to the time.
    benchmark::DoNotOptimize(lista->FormatujPodsumowanie(*p, 101));
    return t;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Builds the data now; otherwise the first measurement to run would include it.
    TDane::Get();
    ZarejestrujPomiar("SzybkieDaneNasze", [] { return SzybkieDane(); });
    ZarejestrujPomiar("SzybkieDaneSurowe", [] { return SzybkieDaneSurowe(); });
    ZarejestrujPomiar("PrzejscieStron", [] { return Przejscie(); });
    ZarejestrujPomiar("PierwszaStrona", [] { return PierwszaStrona(); });
    ZarejestrujPomiar("PierwszaStronaSurowa", [] { return PierwszaStronaSurowa(); });
    ZarejestrujPomiar("IndeksData", [] { return CalyIndeks(12, "IndeksData"); });
    ZarejestrujPomiar("IndeksDataSurowy", [] {
        return Surowe("select DokId from Dok where TypDok = 33 order by Data, KolejnyWDniu, DokId");
    });
    ZarejestrujPomiar("IndeksKontrahent", [] { return CalyIndeks(401, "IndeksKontrahent"); });
    // The keys the list sorts by: the contractor's name as the document stores it (text 88), else the
    // contractor's own, of the active documents; the benchmark's user sees persons too.
    ZarejestrujPomiar("IndeksKontrahentSurowy", [] {
        return Surowe(
            "select D.DokId from Dok D left join DokKontr DK on DK.DokId = D.DokId "
            "left join Kontrahent K on K.KontrId = DK.KontrId and (K.Osoba is null or K.Osoba >= 0) "
            "left join TekstDok T on T.DokId = D.DokId and T.Znaczenie = 88 and K.KontrId is not null "
            "where D.TypDok = 33 and D.Aktywny <> 0 order by coalesce(T.Tekst, K.Nazwa), D.DokId");
    });
    ZarejestrujPomiar("Podsumowania", [] { return Podsumowania(); });
    ZarejestrujPomiar("PodsumowaniaSurowe", [] {
        return Surowe(
            "select sum(Netto), sum(Podatek), sum(DoZaplaty), sum(Zaplacono) from Dok where TypDok = 33");
    });
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nnasz czas / odniesienie (czyste sqlite3, jedno polecenie):\n");
    Stosunek(s, "szybkie dane 100 000 dokumentów / select kolumn i id", "SzybkieDaneNasze",
             "SzybkieDaneSurowe", 2.0);
    std::printf("%-58s %9.1f ms (cel 3000 ms), poleceń %lld\n", "SzybkieDaneNasze",
                s.Czasy["SzybkieDaneNasze"], Polecenia["SzybkieDaneNasze"]);
    // Division rounded up: 5,000 contractors at 255 a statement need 20, since 19 statements cover
    // only 4,845.
    const int najmniej = (Kontrahentow + 254) / 255;
    // OK needs exactly 5,000 contractor records, so none was missed or read twice, and fewer than
    // 800 statements, which is two for each of the 400 pages.
    std::printf("przejście 100 000 wierszy: %d kontrahentów w %d zapytaniach (najmniej %d, najwyżej 255 w "
                "każdym) %s\n",
                Rekordy, Paczki, najmniej,
                Rekordy == Kontrahentow && Paczki < Dokumentow / RozmiarStrony * 2 ? "OK" : "PRZEKROCZONY");
    std::printf("%-58s %9.1f ms, poleceń %lld\n", "PrzejscieStron", s.Czasy["PrzejscieStron"],
                Polecenia["PrzejscieStron"]);
    // Limit bounds the ratio to the reference and goes to Stosunek. Cel is a time in milliseconds
    // that is printed beside the measured one and not compared with it here.
    const struct {
        const char* Opis;
        const char* Nasz;
        const char* Wzor;
        double Limit;
        double Cel;
    } kroki[] = {
        {"pierwsza strona (indeks i szczegóły) / select strony", "PierwszaStrona", "PierwszaStronaSurowa",
         3.0, 500},
        {"cały indeks wg daty / select kluczy", "IndeksData", "IndeksDataSurowy", 2.0, 1000},
        {"cały indeks wg kontrahenta / select z Kontrahent", "IndeksKontrahent", "IndeksKontrahentSurowy",
         2.0, 3000},
        {"podsumowania wszystkich stron / select sum", "Podsumowania", "PodsumowaniaSurowe", 2.0, 3000},
    };
    for (const auto& k : kroki) {
        Stosunek(s, k.Opis, k.Nasz, k.Wzor, k.Limit);
        std::printf("%-58s %9.1f ms (cel %.0f ms), poleceń %lld\n", k.Nasz, s.Czasy[k.Nasz], k.Cel,
                    Polecenia[k.Nasz]);
    }
    // The exit code does not depend on the figures, so a ratio over its limit has to be read from
    // the printout.
    return 0;
}
