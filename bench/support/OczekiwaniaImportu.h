#pragma once

#include "bench/support/LicznikInstrukcji.h"
#include "bench/support/PrzebiegCzasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORPolaczeniePostgres.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

// The engine's waits for the server and the statements it sent (SQLite: stepped) over one import run, per
// record, as the benchmark's counters beside its records a second. With TRELVO_SPIS_OCZEKIWAN set, the run
// also prints the statement texts that cost the most waits (statements stepped on SQLite), per record, so a
// measurement shows where the waits come from. Under bench/instrukcje the run's instructions are counted too.
// With TRELVO_PRZEBIEG set a run also prints its timeline (TPrzebiegCzasu), on SQLite with no server.
// A run that only prepares a measurement (`mierzony` false: a database's first goods, a recording's twin) has
// its figures counted and nothing more.
class TOczekiwaniaImportu
{
public:
    explicit TOczekiwaniaImportu(TMSqlPolaczenie& polaczenie, bool mierzony = true)
        : FPolaczenie(polaczenie), FPoczatek(polaczenie.GetLicznikiSilnika()), FMierzony(mierzony)
    {
        if (Spis())
            FPolaczenie.SetSpisOczekiwan(true);
        // On SQLite the timeline has no server (its engine's work is the client's), for the client's own
        // figures beside the server run's.
        if (FMierzony && !qEnvironmentVariableIsEmpty("TRELVO_PRZEBIEG"))
            FPrzebieg = std::make_unique<TPrzebiegCzasu>(
                dynamic_cast<TQORPolaczeniePostgres*>(&FPolaczenie)
                    ? FPolaczenie.PierwszyWiersz(QStringLiteral("select pg_backend_pid()"), {})
                          .value(0)
                          .toLongLong()
                    : 0);
        FZegar.start();
        if (FMierzony)
            LicznikInstrukcji::Poczatek();
    }

    // The run's figures for `rekordy` records; the latest run's stay in Ostatnie.
    void Zakoncz(int rekordy)
    {
        if (FMierzony)
            LicznikInstrukcji::Koniec("import", rekordy);
        const TMSqlPolaczenie::TLicznikiSilnika koniec = FPolaczenie.GetLicznikiSilnika();
        const double sekundy = double(FZegar.nsecsElapsed()) / 1e9;
        CzekanieOstatnie() =
            sekundy > 0 ? double(koniec.CzasOczekiwanNs - FPoczatek.CzasOczekiwanNs) / 1e9 / sekundy : 0;
        if (FPrzebieg) {
            FPrzebieg->Wypisz("import", sekundy);
            std::printf("the connection waited for the server %.0f%% of the run\n",
                        100.0 * CzekanieOstatnie());
        }
        const double n = std::max(rekordy, 1);
        Ostatnie() = {double(koniec.Oczekiwania - FPoczatek.Oczekiwania) / n,
                      double(koniec.Polecenia - FPoczatek.Polecenia) / n};
        if (!Spis())
            return;
        const QHash<QString, qint64> spis = FPolaczenie.GetSpisOczekiwan();
        FPolaczenie.SetSpisOczekiwan(false);
        std::vector<std::pair<qint64, QString>> wg;
        for (auto i = spis.cbegin(); i != spis.cend(); ++i)
            wg.emplace_back(i.value(), i.key());
        std::sort(wg.begin(), wg.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::printf("\n%.2f waits and %.2f statements a record; the texts that cost the most, a record:\n",
                    Ostatnie().first, Ostatnie().second);
        for (size_t i = 0; i < wg.size() && i < 40; ++i)
            std::printf("%8.3f  %s\n", double(wg[i].first) / n,
                        wg[i].second.simplified().left(150).toUtf8().constData());
    }

    // The waits and the statements a record of the latest run finished.
    static std::pair<double, double>& Ostatnie()
    {
        static std::pair<double, double> ostatnie;
        return ostatnie;
    }

    // The share of the latest run its connection spent waiting for the server's answers (PostgreSQL).
    static double& CzekanieOstatnie()
    {
        static double czekanie = 0;
        return czekanie;
    }

    static void Licz(benchmark::State& stan)
    {
        stan.counters["oczekiwania/rekord"] = Ostatnie().first;
        stan.counters["polecenia/rekord"] = Ostatnie().second;
        if (CzekanieOstatnie() > 0)
            stan.counters["czekanie_udzial"] = CzekanieOstatnie();
    }

private:
    bool Spis() const { return FMierzony && !qEnvironmentVariableIsEmpty("TRELVO_SPIS_OCZEKIWAN"); }

    TMSqlPolaczenie& FPolaczenie;
    TMSqlPolaczenie::TLicznikiSilnika FPoczatek;
    bool FMierzony;
    std::unique_ptr<TPrzebiegCzasu> FPrzebieg;
    QElapsedTimer FZegar;
};
