// The goods group changes over 100,000 marked goods: the GTU group and the split-payment flag set in batches
// of 100, each with its change rows, the goods' update and the shops' stamps of a head office. Beside each,
// in the same run, the same batches' bare statements on the engine's own client (sqlite3 alone) as the
// reference; the change should take at most twice the reference.

#include "bench/support/BazaPomiaru.h"
#include "bench/support/SamSilnikSQLite.h"
#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "goods/QORGrupowaZmianaGrupyGTU.h"
#include "goods/QORGrupowaZmianaKodCN.h"
#include "goods/QORGrupowaZmianaMPP.h"
#include "goods/QORGrupowaZmianaStatusuTowaru.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace
{

constexpr int LiczbaTowarow = 100000;

struct TPostepBezOkna : TPostep {
    void UstawTekst1(const QString&) override {}
    void UstawTekst2(const QString&) override {}
    void UstawTekst3(const QString&) override {}
    void UstawProcent(int) override {}
    bool CzyPrzerwac() override { return false; }
    void WykonajWWatkuOkna(const std::function<void()>& kod) override { kod(); }
};

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TMacSetOfIntegers Zaznaczone{LiczbaTowarow};

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("grupowe.sqlite"));
        Ustawienia::Instalacji()->setValue(QStringLiteral("Instalacja/CentralaSieci"), true);
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
        Baza->StartTransakcji();
        Baza->ExecSQL(
            QStringLiteral("insert into Towar (TowId, Kod) with recursive n(i) as (select 1 union all "
                           "select i + 1 from n where i < 100000) select i, 'T' || i from n"));
        Baza->ExecSQL(QStringLiteral("insert into SklepFlagi (SklepId, TowId) select 1, TowId from Towar"));
        Baza->KoniecTransakcji();
        for (int i = 1; i <= LiczbaTowarow; ++i)
            Zaznaczone.Add(i);
    }
    QString Plik() const { return Katalog.filePath(QStringLiteral("grupowe.sqlite")); }
    // Every goods item back to the value before the change, so each run writes them all.
    void Przywroc(const char* sql)
    {
        Baza->ExecSQL(QString::fromLatin1(sql));
        Baza->ExecSQL(QStringLiteral("delete from Zmiana"));
    }
};

Srodowisko& S()
{
    static Srodowisko s;
    return s;
}

void GrupaGTU(benchmark::State& stan)
{
    TPostepBezOkna postep;
    for (auto _ : stan) {
        stan.PauseTiming();
        S().Przywroc("update Towar set GrupaGTU = null");
        stan.ResumeTiming();
        TQORGrupowaZmianaGrupyGTU zmiana(S().Zaznaczone, S().Wykazy.get());
        zmiana.DoZmiany = S().Zaznaczone;
        zmiana.NowaWartosc = QStringLiteral("05");
        zmiana.WykonajZmiane(postep);
        if (zmiana.IleZmienionych != LiczbaTowarow)
            stan.SkipWithError("not every goods item was written");
    }
    // Per batch: the change rows 204 and 233, the update, the shops' stamps.
    stan.counters["polecen_na_partie"] = 4;
}
BENCHMARK(GrupaGTU)->Unit(benchmark::kMillisecond)->Iterations(3);

void ZnacznikMPP(benchmark::State& stan)
{
    TPostepBezOkna postep;
    for (auto _ : stan) {
        stan.PauseTiming();
        S().Przywroc("delete from Notatki where Kolejnosc = 140");
        stan.ResumeTiming();
        TQORGrupowaZmianaMPP zmiana(S().Zaznaczone, S().Wykazy.get());
        zmiana.DoZmiany = S().Zaznaczone;
        zmiana.WykonajZmiane(postep);
        if (zmiana.IleZmienionych != LiczbaTowarow)
            stan.SkipWithError("not every goods item was written");
    }
    // Per batch: the change rows, the delete and insert of row 140, the update, the shops' stamps.
    stan.counters["polecen_na_partie"] = 5;
}
BENCHMARK(ZnacznikMPP)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference: sqlite3 alone runs each batch's statements over the same id lists in one transaction.
void Odniesienie(benchmark::State& stan, const std::vector<const char*>& polecenia, const char* przywroc)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        S().Przywroc(przywroc);
        TSamSilnikSQLite silnik(S().Plik(), {});
        stan.ResumeTiming();
        for (int od = 1; od <= LiczbaTowarow; od += 100) {
            QByteArray lista;
            for (int id = od; id < od + 100; ++id)
                lista += (id == od ? "" : ", ") + QByteArray::number(id);
            silnik.Wykonaj("begin");
            for (const char* p : polecenia)
                silnik.Wykonaj(QByteArray(p).replace("#", lista).constData());
            silnik.Wykonaj("commit");
        }
    }
}

void GrupaGTUOdniesienie(benchmark::State& stan)
{
    Odniesienie(
        stan,
        {"insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) select 1, getdate(), 204, 9, '', "
         "TowId "
         "from Towar where TowId in (#)",
         "insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) select 1, getdate(), 233, 9, "
         "coalesce(GrupaGTU, '') || ' -> ' || '05', TowId from Towar where TowId in (#)",
         "update Towar set GrupaGTU = '05', Zmiana = getdate(), ZmianaIstotna = getdate() where TowId in (#)",
         "update SklepFlagi set ZmianaIstotna = getdate() where TowId in (#)"},
        "update Towar set GrupaGTU = null");
}
BENCHMARK(GrupaGTUOdniesienie)->Unit(benchmark::kMillisecond)->Iterations(3);

void ZnacznikMPPOdniesienie(benchmark::State& stan)
{
    Odniesienie(stan,
                {"insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) select 1, getdate(), 204, "
                 "9, '', TowId "
                 "from Towar where TowId in (#)",
                 "delete from Notatki where TowId in (#) and Kolejnosc = 140",
                 "insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) select TowId, 140, '1', 0 from "
                 "Towar where "
                 "TowId in (#)",
                 "update Towar set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId in (#)",
                 "update SklepFlagi set ZmianaIstotna = getdate() where TowId in (#)"},
                "delete from Notatki where Kolejnosc = 140");
}
BENCHMARK(ZnacznikMPPOdniesienie)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int LiczbaPojedynczych = 10000;

TMacSetOfIntegers Pierwsze(int ile)
{
    TMacSetOfIntegers z(ile);
    for (int i = 1; i <= ile; ++i)
        z.Add(i);
    return z;
}

// The CN code of 10,000 goods, each in its own transaction with its first excise item.
void KodCN(benchmark::State& stan)
{
    TPostepBezOkna postep;
    for (auto _ : stan) {
        stan.PauseTiming();
        S().Przywroc("update Towar set KodCN = '1'");
        TMacSetOfIntegers zaznaczone = Pierwsze(LiczbaPojedynczych);
        TQORGrupowaZmianaKodCN zmiana(S().Wykazy.get(), zaznaczone);
        zmiana.ZmianaKodu = true;
        zmiana.NowyKodCN = QStringLiteral("22030010");
        stan.ResumeTiming();
        zmiana.AnalizujBlokady(postep);
        zmiana.WykonajZmiane(postep);
        if (zmiana.IleZmienionychKodow != LiczbaPojedynczych)
            stan.SkipWithError("not every goods item was written");
    }
    stan.counters["polecen_na_towar"] = 2;
}
BENCHMARK(KodCN)->Unit(benchmark::kMillisecond)->Iterations(3);

void KodCNOdniesienie(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        S().Przywroc("update Towar set KodCN = '1'");
        TSamSilnikSQLite silnik(S().Plik(), {});
        stan.ResumeTiming();
        for (int id = 1; id <= LiczbaPojedynczych; ++id) {
            const QByteArray t = QByteArray::number(id);
            silnik.Wykonaj("begin");
            silnik.Wykonaj(
                ("update Towar set KodCN = '22030010', Zmiana = getdate(), ZmianaIstotna = getdate() "
                 "where TowId = " +
                 t)
                    .constData());
            silnik.Wykonaj(
                ("update TowAkcyza set KodCN = '22030010' where Kolejnosc = 0 and TowId = " + t).constData());
            silnik.Wykonaj("commit");
        }
    }
}
BENCHMARK(KodCNOdniesienie)->Unit(benchmark::kMillisecond)->Iterations(3);

// A deactivation of 10,000 goods with its template and stock checks per goods item.
void Dezaktywacja(benchmark::State& stan)
{
    TPostepBezOkna postep;
    const TMacSetOfIntegers zaznaczone = Pierwsze(LiczbaPojedynczych);
    for (auto _ : stan) {
        stan.PauseTiming();
        S().Przywroc("update Towar set Aktywny = 1");
        TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, S().Wykazy.get());
        zmiana.ZmianaStatusu = true;
        zmiana.NowyStatusUsuniety = true;
        stan.ResumeTiming();
        zmiana.WykonajZmiane(postep);
        if (zmiana.IleZmienionych != LiczbaPojedynczych)
            stan.SkipWithError("not every goods item was written");
    }
    stan.counters["polecen_na_partie"] = 3;
}
BENCHMARK(Dezaktywacja)->Unit(benchmark::kMillisecond)->Iterations(3);

void DezaktywacjaOdniesienie(benchmark::State& stan)
{
    for (auto _ : stan) {
        stan.PauseTiming();
        S().Przywroc("update Towar set Aktywny = 1");
        TSamSilnikSQLite silnik(S().Plik(), {});
        stan.ResumeTiming();
        // The checks of each goods item, then the batches' statements.
        for (int id = 1; id <= LiczbaPojedynczych; ++id) {
            const QByteArray t = QByteArray::number(id);
            silnik.Wykonaj(("select PW.WzId from PozWz PW, Wzorzec W where PW.TowId = " + t +
                            " and W.WzId = PW.WzId and W.TypWzorca in (0, 1, 3)")
                               .constData());
            silnik.Wykonaj(
                ("select StanMag, BlokadaMag from Istw where TowId = " + t + " order by TowId, MagId")
                    .constData());
        }
        for (int od = 1; od <= LiczbaPojedynczych; od += 100) {
            QByteArray lista;
            for (int id = od; id < od + 100; ++id)
                lista += (id == od ? "" : ", ") + QByteArray::number(id);
            silnik.Wykonaj("begin");
            silnik.Wykonaj(
                ("insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId) select 1, getdate(), 202, "
                 "9, '', TowId from Towar where TowId in (" +
                 lista + ")")
                    .constData());
            silnik.Wykonaj(("update SklepFlagi set ZmianaIstotna = getdate() where TowId in (" + lista + ")")
                               .constData());
            silnik.Wykonaj(("update Towar set Aktywny = 0, Zmiana = getdate(), ZmianaIstotna = getdate() "
                            "where TowId in (" +
                            lista + ")")
                               .constData());
            silnik.Wykonaj("commit");
        }
    }
}
BENCHMARK(DezaktywacjaOdniesienie)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
