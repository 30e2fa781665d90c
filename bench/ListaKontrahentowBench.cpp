// How long the contractor list of every kind takes to load over 100,000 contractors with ten descriptions
// each: the list window pays it on every opening and refresh.

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Seeds contractors, descriptions and loyalty accounts, then times Wczytaj on one list object. The
// environment is a static built ahead of the loop, so seeding stays out of the figures. The three
// iterations reload the same list, and the row count comes from its query.
constexpr int LiczbaKontrahentow = 100000;
// Each code becomes one row per contractor, a million descriptions in all.
constexpr int KodyOpisow[] = {5, 115, 116, 117, 119, 126, 127, 130, 133, 136};

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    // Declared last and so destroyed first, before the dictionaries and the database it works on.
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> Lista;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("kontrahenci.sqlite"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());

        TQORTransakcja transakcja(*Baza);
        // Contractor 7 is a customer and a producer but no supplier, with Staly 2. Every third
        // contractor is neither supplier nor customer.
        Baza->ExecSQL(
            QStringLiteral(
                "insert into Kontrahent (Nazwa, NIP, Miasto, Dostawca, Odbiorca, Producent, Staly, Aktywny) "
                "with recursive n(i) as (select 1 union all select i + 1 from n where i < :Ile) "
                "select 'Kontrahent ' || i, '526' || i, 'Miasto ' || (i % 50), i % 3 = 0, i % 3 = 1, "
                "i % 7 = 0, i % 5, 1 from n"),
            {{QStringLiteral("Ile"), LiczbaKontrahentow}});
        // Codes 133 and 130 get fixed values; with the others contractor 7 gets the text 'opis 7'.
        for (int kod : KodyOpisow)
            Baza->ExecSQL(QStringLiteral("insert into KontrOpis (KontrId, Znaczenie, Tekst) "
                                         "select KontrId, :Kod, case :Kod when 133 then '20240105' "
                                         "when 130 then '1' else 'opis ' || KontrId end from Kontrahent"),
                          {{QStringLiteral("Kod"), kod}});
        Baza->ExecSQL(QStringLiteral("insert into KontoLoj (KontrId, Aktywne) "
                                     "select KontrId, 1 from Kontrahent where KontrId % 10 = 2"));
        transakcja.Zatwierdz();
        Lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, Wykazy.get());
        Lista->UstawRodzajListy(0);
    }
};

void ListaKontrahentowRodzaj0(benchmark::State& stan)
{
    static Srodowisko srodowisko;
    for (auto _ : stan)
        srodowisko.Lista->Wczytaj();
    stan.counters["wiersze"] = srodowisko.Lista->Query->GetCount();
}
BENCHMARK(ListaKontrahentowRodzaj0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
