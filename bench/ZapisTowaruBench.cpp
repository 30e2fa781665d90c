// Saving goods through one goods record, as an import does: the saves run inside a transaction committed
// every 500 saves, each save under its own savepoint (released after it, rolled back on a failure). 100,000
// new goods with two extra codes each, then 100,000 updates of a retail price and a name, then 100,000 new
// goods with costs, a notes text and a loss norm; last, new goods with two extra codes each saved in a
// transaction of its own, as the goods window saves one. Prints saves per second and statements per save (the
// savepoint and its release, or the begin and commit, included).

#include "bench/support/BazaPomiaru.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QTemporaryDir>
#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace
{

// TRELVO_POMIAR_TOWAROW runs fewer (a profiler's run); the figures are for the full count.
const int LiczbaTowarow = qEnvironmentVariableIntValue("TRELVO_POMIAR_TOWAROW") > 0
                              ? qEnvironmentVariableIntValue("TRELVO_POMIAR_TOWAROW")
                              : 100000;

struct Srodowisko {
    QTemporaryDir Katalog;
    std::unique_ptr<TQORBazaDanych> Baza;
    TDmQORWDBase::TModul<TDmQORWDWykazy> Wykazy;
    TDmQORWDBase::TModul<TDmQORTowar> Towar;
    std::vector<int> Zapisane;

    Srodowisko()
    {
        Baza = BazaPomiaru(Katalog, QStringLiteral("towary.sqlite"));
        Baza->ExecSQL(QStringLiteral("insert into Asort (Nazwa) values ('Ogólny')"));
        Baza->ExecSQL(QStringLiteral("insert into JM (Nazwa, Precyzja) values ('szt', 0)"));
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Sklep')"));
        Baza->ExecSQL(QStringLiteral("insert into Magazyn (Nazwa) values ('Hurtownia')"));
        Wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, Baza.get());
        Towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy.get());
    }
    qint64 Polecenia() const { return Baza->GetPolaczenie().GetLiczbaPolecen(); }
};

Srodowisko& Dane()
{
    static Srodowisko srodowisko;
    return srodowisko;
}

// Commits every 500 saves and puts each save under a savepoint, as the goods import does.
class TPartie
{
public:
    explicit TPartie(const TQORBazaDanych& baza) : FBaza(baza) { FBaza.StartTransakcji(); }
    ~TPartie()
    {
        if (FBaza.GetCzyWTransakcji())
            FBaza.KoniecTransakcji();
    }
    int Zapisz(TDmQORTowar& towar)
    {
        FBaza.ExecSQL(QStringLiteral("savepoint ZapisTowaru"));
        int id = -1;
        try {
            id = towar.Zapisz();
        } catch (...) {
            FBaza.ExecSQL(QStringLiteral("rollback to savepoint ZapisTowaru"));
            FBaza.ExecSQL(QStringLiteral("release savepoint ZapisTowaru"));
            throw;
        }
        FBaza.ExecSQL(QStringLiteral("release savepoint ZapisTowaru"));
        if (++FWPartii == 500) {
            FBaza.KoniecTransakcji();
            FBaza.StartTransakcji();
            FWPartii = 0;
        }
        return id;
    }

private:
    const TQORBazaDanych& FBaza;
    int FWPartii = 0;
};

void Liczniki(benchmark::State& stan, qint64 polecenia)
{
    stan.counters["zapisy/s"] = benchmark::Counter(double(stan.iterations()), benchmark::Counter::kIsRate);
    stan.counters["polecenia/zapis"] = double(polecenia) / double(stan.iterations());
}

void WypelnijNowy(TDmQORTowar& t, const QString& prefiks, int nr)
{
    const QString kod = prefiks + QStringLiteral("%1").arg(nr, 11, 10, QLatin1Char('0'));
    t.Nowy();
    t.UstawKod(kod);
    t.UstawNazwe(QStringLiteral("Towar ") + kod);
    t.UstawSkrot(QStringLiteral("T") + prefiks + QString::number(nr));
    t.UstawCeneEw(Currency::FromInt(nr % 100 + 1));
    t.UstawCeneDet(Currency::FromInt(nr % 100 + 2));
    t.DodajKodDod(QStringLiteral("7") + prefiks + QStringLiteral("1%1").arg(nr, 9, 10, QLatin1Char('0')),
                  QStringLiteral("A") + prefiks + QString::number(nr));
    t.DodajKodDod(QStringLiteral("7") + prefiks + QStringLiteral("2%1").arg(nr, 9, 10, QLatin1Char('0')),
                  QStringLiteral("B") + prefiks + QString::number(nr));
}

// One save an iteration, `krok` given the batches and the iteration's number (from 1).
template <class F> void WPartiach(benchmark::State& stan, F krok)
{
    Srodowisko& s = Dane();
    const qint64 przed = s.Polecenia();
    {
        TPartie partie(*s.Baza);
        int nr = 0;
        for (auto _ : stan)
            krok(partie, ++nr);
    }
    Liczniki(stan, s.Polecenia() - przed);
}

void NoweTowary(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    WPartiach(stan, [&](TPartie& partie, int nr) {
        WypelnijNowy(*s.Towar, QStringLiteral("59"), nr);
        s.Zapisane.push_back(partie.Zapisz(*s.Towar));
    });
}
BENCHMARK(NoweTowary)->Iterations(LiczbaTowarow)->Unit(benchmark::kMicrosecond);

void ZmianyCenyINazwy(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    TDmQORTowar& t = *s.Towar;
    WPartiach(stan, [&](TPartie& partie, int nr) {
        t.Wczytaj(s.Zapisane[size_t(nr - 1) % s.Zapisane.size()]);
        t.UstawCeneDet(t.PodajCeneDet() + Currency::FromInt(1));
        t.UstawNazwe(QStringLiteral("Zmieniony ") + QString::number(nr));
        partie.Zapisz(t);
    });
}
BENCHMARK(ZmianyCenyINazwy)->Iterations(LiczbaTowarow)->Unit(benchmark::kMicrosecond);

void NoweTowaryZAtrybutami(benchmark::State& stan)
{
    TDmQORTowar& t = *Dane().Towar;
    WPartiach(stan, [&](TPartie& partie, int nr) {
        const QString kod = QStringLiteral("58%1").arg(nr, 11, 10, QLatin1Char('0'));
        t.Nowy();
        t.UstawKod(kod);
        t.UstawNazwe(QStringLiteral("Atrybuty ") + kod);
        // Names alike in their first letters would number one short name ever higher, a search a number; the
        // prefix is one no extra code of the first run uses.
        t.UstawSkrot(QStringLiteral("N") + QString::number(nr));
        t.UstawCeneEw(Currency::FromInt(nr % 100 + 1));
        t.UstawCeneDet(Currency::FromInt(nr % 100 + 2));
        t.UstawKosztTransportu(Currency::FromDouble(0.25));
        t.UstawKosztyInne(Currency::FromDouble(0.1));
        t.UstawNotatki(QStringLiteral("Dostawa co tydzień, towar nr ") + QString::number(nr));
        t.UstawNormeStrat(0, false, 0.025);
        partie.Zapisz(t);
    });
}
BENCHMARK(NoweTowaryZAtrybutami)->Iterations(LiczbaTowarow)->Unit(benchmark::kMicrosecond);

void NoweTowaryZapisemNaKazdy(benchmark::State& stan)
{
    Srodowisko& s = Dane();
    TDmQORTowar& t = *s.Towar;
    int nr = 0;
    const qint64 przed = s.Polecenia();
    for (auto _ : stan) {
        WypelnijNowy(t, QStringLiteral("57"), ++nr);
        t.Zapisz();
    }
    Liczniki(stan, s.Polecenia() - przed);
}
BENCHMARK(NoweTowaryZapisemNaKazdy)->Iterations(LiczbaTowarow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
