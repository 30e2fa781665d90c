#pragma once

#include "bench/support/PomiarSilnika.h"
#include "bench/support/SamSilnikPostgres.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

// A benchmark of the PostgreSQL server is skipped with a message when no server is named (TRELVO_TEST_PG,
// which scripts/pg-cluster sets) or the named one does not answer: true then.
inline bool BezSerwera(benchmark::State& stan)
{
    const QByteArray powod = TSamSilnikPostgres::Niedostepny();
    if (powod.isEmpty())
        return false;
    stan.SkipWithError(("no PostgreSQL server: " + powod).constData());
    return true;
}

// One timed run of an engine alone on the server (a class whose Silnik() gives its connection and whose
// Importuj() runs it), our time over its printed and its time set as the iteration's, so that the database's
// drop after the run is no part of it; false when it did not start or a statement failed, the benchmark
// skipped with the reason.
template <class TSilnik> bool ZmierzNaSerwerze(benchmark::State& stan, TSilnik& silnik, double naszCzas)
{
    if (!silnik.Silnik().Gotowy()) {
        stan.SkipWithError(("the engine alone did not start: " + silnik.Silnik().Blad()).constData());
        return false;
    }
    double czas = 0;
    if (!ZmierzSilnik(
            stan, [&] { return silnik.Importuj(); }, naszCzas, &czas))
        return false;
    stan.SetIterationTime(czas);
    return true;
}

// An import's engine alone (ZmierzNagranie) on either engine, run after run; on the server skipped with a
// message when there is none.
inline void MierzNagranie(benchmark::State& stan, TNagranieImportu& nagranie, bool postgres, double naszCzas)
{
    if (postgres && BezSerwera(stan))
        return;
    for (auto _ : stan)
        if (!ZmierzNagranie(stan, nagranie, naszCzas))
            break;
}
