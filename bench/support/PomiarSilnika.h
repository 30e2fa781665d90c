#pragma once

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <functional>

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
