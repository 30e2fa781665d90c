#pragma once

#include "bench/support/LicznikInstrukcji.h"
#include "bench/support/NagranieImportu.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <unistd.h>

// One timed run of an engine-alone reference; with our own run's time measured before, our time over its
// time is printed as "nasz/silnik". A failed statement skips the benchmark with an error: false then. With
// `czasSilnika` the run's own time goes there too, for a benchmark that sets its iteration's time by hand.
inline bool ZmierzSilnik(benchmark::State& stan, const std::function<bool()>& importuj, double naszCzas,
                         double* czasSilnika = nullptr)
{
    QElapsedTimer zegar;
    zegar.start();
    if (!importuj()) {
        stan.SkipWithError("a statement of the engine alone failed");
        return false;
    }
    const double czas = double(zegar.nsecsElapsed()) / 1e9;
    if (czasSilnika)
        *czasSilnika = czas;
    if (naszCzas > 0)
        stan.counters["nasz/silnik"] = naszCzas / czas;
    return true;
}

// One timed run of an import's recording by the engine alone (TNagranieImportu), its fresh copy of the
// database made first, untimed; the run's time set as the iteration's and our time over it printed. False
// when it did not start or a statement failed, the benchmark skipped with the reason.
inline bool ZmierzNagranie(benchmark::State& stan, TNagranieImportu& nagranie, double naszCzas)
{
    if (!nagranie.Przygotuj()) {
        stan.SkipWithError(("the engine alone did not start: " + nagranie.Blad()).constData());
        return false;
    }
    ::sync();
    QElapsedTimer zegar;
    zegar.start();
    LicznikInstrukcji::Poczatek();
    const bool odtworzone = nagranie.Odtworz();
    LicznikInstrukcji::Koniec("silnik", nagranie.Rekordy());
    if (!odtworzone) {
        stan.SkipWithError(("a statement of the engine alone failed: " + nagranie.Blad()).constData());
        return false;
    }
    const double czas = double(zegar.nsecsElapsed()) / 1e9;
    stan.SetIterationTime(czas);
    if (naszCzas > 0)
        stan.counters["nasz/silnik"] = naszCzas / czas;
    return true;
}
