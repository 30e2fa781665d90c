// The document side of the background lists on SQLite, against plain sqlite3 in the same run: the fast data
// of 100,000 own documents (columns 0 to 8 and 18) against a SELECT of those columns and ids, and a walk over
// the detail pages of 100,000 documents of 5,000 contractors, whose contractor cache must read each
// contractor once, at most 255 a statement. Each figure is printed with its ratio and limit, and the walk's
// statements.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/NajkrotszePomiary.h"
#include "config/DmQORWDWykazy.h"
#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/QOR_FastInfo_Dokumenty.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"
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
constexpr int Dokumentow = 100000;
constexpr int Kontrahentow = 5000;
constexpr int RozmiarStrony = 250;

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
        Baza = BazaPomiaru(Katalog(), QStringLiteral("dok.sqlite"));
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Kontrahent (KontrId, Nazwa, Osoba) select i, 'Kontrahent ' || i, 0 "
                           "from n")
                .arg(Kontrahentow));
        Baza->ExecSQL(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Dok (DokId, TypDok, MagId, Data, NrDok, Zaplacono, DataDod, DataPom) "
                           "select i, 33, 1, '2024-03-01 00:00:00.000', 'FV ' || i, i % 100, "
                           "'2024-03-02 00:00:00.000', '2024-03-03 00:00:00.000' from n")
                .arg(Dokumentow));
        Baza->ExecSQL(
            QStringLiteral(
                "insert into DokKontr (DokId, KontrId) select DokId, (DokId * 7919) % %1 + 1 from Dok")
                .arg(Kontrahentow));
        Baza->ExecSQL(
            QStringLiteral("insert into DokKasa (DokId, KasaId) select DokId, DokId % 5 + 1 from Dok"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        for (int i = 1; i <= Dokumentow; ++i)
            Idy.Add(i);
        sqlite3_open(Katalog().filePath(QStringLiteral("dok.sqlite")).toUtf8().constData(), &Surowa);
    }
    static TDane& Get()
    {
        static TDane d;
        return d;
    }
};

double SzybkieDane()
{
    TQOR_FastInfo_Dokumenty dane;
    for (int k : {4, 5, 6, 7, 8, 18})
        dane.Kolumny.Add(k);
    QElapsedTimer z;
    z.start();
    const int ile = dane.WczytajDokumenty(TDane::Get().Wykazy.get(), TDane::Get().Idy);
    const double t = z.nsecsElapsed() / 1e9;
    if (ile != Dokumentow)
        std::fprintf(stderr, "szybkie dane: %d z %d\n", ile, Dokumentow);
    return t;
}

double SzybkieDaneSurowe()
{
    QElapsedTimer z;
    z.start();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(TDane::Get().Surowa,
                       "select NrDok, Aktywny, TypDok, Data, DataDod, DataPom, MagId, "
                       "(select KasaId from DokKasa where DokId = D.DokId limit 1) as KasaId, "
                       "(select KontrId from DokKontr where DokId = D.DokId limit 1) as KontrId, "
                       "D.Zaplacono, D.DokId from Dok D",
                       -1, &s, nullptr);
    long long suma = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            suma += sqlite3_column_bytes(s, i);
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(suma);
    return z.nsecsElapsed() / 1e9;
}

int Paczki = 0;
int Rekordy = 0;

// Every page's details with the contractor name shown, as the data mine loads them.
double Przejscie()
{
    TQORWykLadWTle_DokFiltryStale stale;
    stale.TypyDok.Dodaj(33);
    stale.PokazBlokady = false;
    auto lista = TDmQORWDBase::Utworz<TQORWykLadWTle_Dokumenty>(TDane::Get().Wykazy.get(), stale);
    TKMQuery q;
    TDane::Get().Baza->PowiazQuery(q);
    QElapsedTimer z;
    z.start();
    lista->PrzygotujSzczegoly(1);
    unsigned char znalezione[TQORWykLadWTle_StronaIndeksu::NajwiekszaPojemnosc];
    for (int od = 1; od <= Dokumentow; od += RozmiarStrony) {
        TQORWykLadWTle_StronaIndeksu strona(lista.get(), 1, RozmiarStrony);
        for (int id = od; id < od + RozmiarStrony && id <= Dokumentow; ++id)
            strona.Dodaj(-1, id);
        strona.Sortuj();
        strona.UtworzDaneWierszy();
        lista->WczytajSzczegoly(q, strona, znalezione, lista->PodajUstawienia());
    }
    const double t = z.nsecsElapsed() / 1e9;
    Paczki = lista->PodajKontrahentow().PodajLiczbePaczek();
    Rekordy = lista->PodajKontrahentow().PodajLiczbeRekordow();
    return t;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TDane::Get();
    ZarejestrujPomiar("SzybkieDaneNasze", [] { return SzybkieDane(); });
    ZarejestrujPomiar("SzybkieDaneSurowe", [] { return SzybkieDaneSurowe(); });
    ZarejestrujPomiar("PrzejscieStron", [] { return Przejscie(); });
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary s;
    benchmark::RunSpecifiedBenchmarks(&s);
    std::printf("\nnasz czas / odniesienie:\n");
    Stosunek(s, "szybkie dane 100 000 dokumentów / select kolumn i id", "SzybkieDaneNasze",
             "SzybkieDaneSurowe", 2.0);
    std::printf("%-58s %9.1f ms (cel 3000 ms)\n", "szybkie dane 100 000 dokumentów",
                s.Czasy["SzybkieDaneNasze"]);
    const int najmniej = (Kontrahentow + 254) / 255;
    std::printf("przejście 100 000 wierszy: %d kontrahentów w %d zapytaniach (najmniej %d, najwyżej 255 w "
                "każdym) %s\n",
                Rekordy, Paczki, najmniej,
                Rekordy == Kontrahentow && Paczki < Dokumentow / RozmiarStrony * 2 ? "OK" : "PRZEKROCZONY");
    return 0;
}
