// Saving a receipt of 500 lines among 100,000 goods stocked in 3 warehouses on SQLite, with the check of
// saved lines off and on, and the check alone (the record before and the comparison after) on the stored
// receipt.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/QORWeryfikacjaPozycji.h"
#include "platform/korvel/Currency.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int LiczbaTowarow = 100000;
constexpr int LiczbaPozycji = 500;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    int Magazyn = -1;
    int Przesuniecie = 0;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("weryfikacja.sqlite"));
        TQORTransakcja transakcja(*Baza);
        for (const char* nazwa : {"A", "B", "C"})
            Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values (:N)"),
                          {{QStringLiteral("N"), QString::fromLatin1(nazwa)}});
        Magazyn = Baza->PobierzAutoId();
        Baza->ExecSQL(
            QStringLiteral(
                "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                "insert into Towar (TowId, Kod, Nazwa, CenaEw) select i, 'K' || i, 'T' || i, 1 from n"),
            {{QStringLiteral("Ile"), LiczbaTowarow}});
        Baza->ExecSQL(QStringLiteral("insert into Istw (MagId, TowId, StanMag, CenaMag) "
                                     "select M.MagId, T.TowId, 5, 1 from Magazyn M, Towar T"));
        transakcja.Zatwierdz();
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Wykazy->WczytajWszystkieGrupy();
    }

    // A new receipt on goods spread over the whole range, moved on at each call.
    TDmQORWDBase::TModul<TDmQORDokument> Dokument()
    {
        auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, Wykazy.get());
        d->UstawTypDok(2);
        d->UstawMagId(Magazyn);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        Przesuniecie = (Przesuniecie + 37) % (LiczbaTowarow / LiczbaPozycji);
        for (int i = 0; i < LiczbaPozycji; ++i) {
            p.DodajPozycje(1 + Przesuniecie + i * (LiczbaTowarow / LiczbaPozycji));
            p.UstawTypPoz(1);
            p.UstawStawke(2300);
            p.UstawIlosciICene(Currency::FromInt(2 + i % 7), Currency::FromInt(1 + i % 5), Currency());
        }
        return d;
    }
};

Srodowisko& Dane()
{
    static Srodowisko srodowisko;
    return srodowisko;
}

void Zapis(benchmark::State& stan, bool weryfikacja)
{
    Srodowisko& s = Dane();
    s.Wykazy->WeryfikacjaPozycji = weryfikacja;
    for (auto _ : stan) {
        stan.PauseTiming();
        auto d = s.Dokument();
        stan.ResumeTiming();
        benchmark::DoNotOptimize(d->Zapisz());
    }
    s.Wykazy->WeryfikacjaPozycji = false;
}
BENCHMARK_CAPTURE(Zapis, BezWeryfikacji, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Zapis, ZWeryfikacja, true)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the check adds to a save: its record before the writes and its comparison after them, both in the
// save's transaction, on a receipt as stored.
void SamaWeryfikacja(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    auto d = s.Dokument();
    const int id = d->Zapisz();
    for (auto _ : stan) {
        TQORTransakcja transakcja(*s.Baza);
        TQORWeryfikacjaPozycji w(s.Wykazy.get());
        w.ZapamietajPrzedZapisem(*d->PodajPozycje(), id, true, s.Magazyn, s.Magazyn);
        w.PorownajPoZapisie(id);
    }
    stan.counters["pozycje"] = LiczbaPozycji;
}
BENCHMARK(SamaWeryfikacja)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
