#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// A benchmark whose one iteration is timed by the measurement itself (seconds it returns).
inline void MierzRecznie(benchmark::State& stan, double (*pomiar)())
{
    for (auto _ : stan)
        stan.SetIterationTime(pomiar());
}

// A benchmark timed by its measurement (seconds it returns), run once a repetition; the report keeps the
// shortest repetition.
inline void ZarejestrujPomiar(const char* nazwa, std::function<double()> pomiar, int powtorzen = 3)
{
    benchmark::RegisterBenchmark(nazwa,
                                 [pomiar](benchmark::State& stan) {
                                     for (auto _ : stan)
                                         stan.SetIterationTime(pomiar());
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(powtorzen);
}

// The console report, keeping each benchmark's shortest run, so a figure and its reference of the same run
// are compared at their best.
class TNajkrotszePomiary : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const std::string nazwa = r.run_name.function_name;
                const double t = r.GetAdjustedRealTime();
                if (!Czasy.count(nazwa) || t < Czasy[nazwa]) {
                    Czasy[nazwa] = t;
                    const auto polecenia = r.counters.find("polecenia/rekord");
                    const auto oczekiwania = r.counters.find("oczekiwania/rekord");
                    if (polecenia != r.counters.end() && oczekiwania != r.counters.end())
                        NaRekord[nazwa] = {polecenia->second.value, oczekiwania->second.value};
                }
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Czasy;
    // The statements sent (SQLite: stepped) and the waits for the server a record, of the shortest run of
    // each benchmark that counts them (an import's).
    std::map<std::string, std::pair<double, double>> NaRekord;
};

// One line of the closing report: our shortest run against the reference's, their ratio and its bound;
// false when the bound is missed.
inline bool Stosunek(TNajkrotszePomiary& s, const char* opis, const char* nasz, const char* wzor,
                     double limit)
{
    const double a = s.Czasy[nasz];
    const double b = s.Czasy[wzor];
    const double r = b > 0 ? a / b : 0;
    if (limit <= 0)
        std::printf("%-58s %9.1f ms / %9.1f ms = %7.2f\n", opis, a, b, r);
    else
        std::printf("%-58s %9.1f ms / %9.1f ms = %7.2f (najwyżej %.2f) %s\n", opis, a, b, r, limit,
                    r <= limit ? "OK" : "PRZEKROCZONY");
    return limit <= 0 || r <= limit;
}

// One ratio of a closing report: our benchmark's shortest run over its reference's, and its bound (none
// when 0: a ratio shown for comparison).
struct TStosunek {
    const char* Opis;
    const char* Nasz;
    const char* Wzor;
    double Limit;
};

// How one ratio of a closing report grows against another of other runs (the same two engines' ratio at a
// run's full size over its ratio at a short run's): Nasz / Wzor over NaszMalo / WzorMalo, and its bound.
struct TStosunekStosunkow {
    const char* Opis;
    const char* Nasz;
    const char* Wzor;
    const char* NaszMalo;
    const char* WzorMalo;
    double Limit;
};

// One line of the closing report for a ratio of ratios; false when its bound is missed.
inline bool StosunekStosunkow(TNajkrotszePomiary& s, const TStosunekStosunkow& w)
{
    const double duzy = s.Czasy[w.Wzor] > 0 ? s.Czasy[w.Nasz] / s.Czasy[w.Wzor] : 0;
    const double maly = s.Czasy[w.WzorMalo] > 0 ? s.Czasy[w.NaszMalo] / s.Czasy[w.WzorMalo] : 0;
    const double r = maly > 0 ? duzy / maly : 0;
    std::printf("%-58s %9.2f / %9.2f = %7.2f (najwyżej %.2f) %s\n", w.Opis, duzy, maly, r, w.Limit,
                r <= w.Limit ? "OK" : "PRZEKROCZONY");
    return r <= w.Limit;
}

// What one field of a file costs a run on the server and on the embedded engine: each engine's run of the
// file less its run of the same file with the field emptied (PelnyPostgres less BezPolaPostgres, Pelny less
// BezPola), with the statements and waits a record the field adds; the server's cost over the embedded
// engine's, and its bound.
struct TKosztPola {
    const char* Opis;
    const char* PelnyPostgres;
    const char* BezPolaPostgres;
    const char* Pelny;
    const char* BezPola;
    double Limit;
};

// One line of the closing report for a field's cost; false when its bound is missed. A field that costs the
// embedded engine nothing measurable is held to the bound against a millisecond a thousand records.
inline bool KosztPola(TNajkrotszePomiary& s, const TKosztPola& k, int rekordy)
{
    const double serwer = s.Czasy[k.PelnyPostgres] - s.Czasy[k.BezPolaPostgres];
    const double silnik = s.Czasy[k.Pelny] - s.Czasy[k.BezPola];
    const double podstawa = std::max(silnik, rekordy / 1000.0);
    const double r = serwer / podstawa;
    const auto naRekord = [&](const char* pelny, const char* bez) {
        const auto& a = s.NaRekord[pelny];
        const auto& b = s.NaRekord[bez];
        return std::pair<double, double>{a.first - b.first, a.second - b.second};
    };
    const auto [polSerwera, oczSerwera] = naRekord(k.PelnyPostgres, k.BezPolaPostgres);
    const auto [polSilnika, oczSilnika] = naRekord(k.Pelny, k.BezPola);
    std::printf("%-58s %9.1f ms / %9.1f ms = %7.2f (najwyżej %.2f) %s\n", k.Opis, serwer, silnik, r, k.Limit,
                r <= k.Limit ? "OK" : "PRZEKROCZONY");
    std::printf("%-58s polecenia %+.3f / %+.3f, oczekiwania %+.3f / %+.3f na rekord\n", "", polSerwera,
                polSilnika, oczSerwera, oczSilnika);
    return r <= k.Limit;
}

// Runs the benchmarks asked for with the report keeping each one's shortest run, then prints every ratio
// and every ratio of ratios whose benchmarks ran, and each run's statements and waits a record, the waits of
// a server's runs (named "...Postgres") against `oczekiwaniaNaSerwer` where it is given. Gives the program's
// exit status: 1 when a bound was missed.
inline int UruchomZeStosunkami(int& argc, char** argv, std::initializer_list<TStosunek> stosunki,
                               std::initializer_list<TStosunekStosunkow> wzrosty = {},
                               double oczekiwaniaNaSerwer = 0, std::initializer_list<TKosztPola> pola = {},
                               int rekordy = 0)
{
    benchmark::Initialize(&argc, argv);
    TNajkrotszePomiary raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    std::printf("\nnasz czas / odniesienie (najkrótsze przebiegi):\n");
    bool dotrzymane = true;
    for (const TStosunek& s : stosunki)
        if (raport.Czasy.count(s.Nasz) && raport.Czasy.count(s.Wzor))
            dotrzymane = Stosunek(raport, s.Opis, s.Nasz, s.Wzor, s.Limit) && dotrzymane;
    for (const TStosunekStosunkow& w : wzrosty)
        if (raport.Czasy.count(w.Nasz) && raport.Czasy.count(w.Wzor) && raport.Czasy.count(w.NaszMalo) &&
            raport.Czasy.count(w.WzorMalo))
            dotrzymane = StosunekStosunkow(raport, w) && dotrzymane;
    bool naglowekPol = false;
    for (const TKosztPola& k : pola)
        if (raport.Czasy.count(k.PelnyPostgres) && raport.Czasy.count(k.BezPolaPostgres) &&
            raport.Czasy.count(k.Pelny) && raport.Czasy.count(k.BezPola)) {
            if (!naglowekPol)
                std::printf("\nkoszt pola (przebieg bez niego odjęty), PostgreSQL / SQLite:\n");
            naglowekPol = true;
            dotrzymane = KosztPola(raport, k, rekordy) && dotrzymane;
        }
    if (!raport.NaRekord.empty()) {
        std::printf("\n%-58s %12s %12s\n", "na rekord (najkrótszy przebieg):", "polecenia", "oczekiwania");
        for (const auto& [nazwa, liczby] : raport.NaRekord) {
            const bool serwer = nazwa.ends_with("Postgres");
            if (oczekiwaniaNaSerwer <= 0 || !serwer) {
                std::printf("%-58s %12.2f %12.2f\n", nazwa.c_str(), liczby.first, liczby.second);
                continue;
            }
            const bool dotrzymana = liczby.second <= oczekiwaniaNaSerwer;
            std::printf("%-58s %12.2f %12.2f (najwyżej %.2f) %s\n", nazwa.c_str(), liczby.first,
                        liczby.second, oczekiwaniaNaSerwer, dotrzymana ? "OK" : "PRZEKROCZONY");
            dotrzymane = dotrzymane && dotrzymana;
        }
    }
    benchmark::Shutdown();
    if (!dotrzymane)
        std::printf("\nco najmniej jedno ograniczenie przekroczone\n");
    return dotrzymane ? 0 : 1;
}

// The closing report of a group change beside its plain-sqlite3 reference: the ratio, our time against its
// aim and the statements it ran a goods item.
inline void RaportZmianyGrupowej(TNajkrotszePomiary& s, const std::string& opis, const char* nasz,
                                 const char* wzor, double limit, int celMs, double naTowar)
{
    std::printf("\nnasz czas / odniesienie:\n");
    Stosunek(s, (opis + " / sqlite3").c_str(), nasz, wzor, limit);
    std::printf("%-58s %9.1f ms (cel %d ms)\n", opis.c_str(), s.Czasy[nasz], celMs);
    std::printf("%-58s %9.2f\n", "poleceń na towar", naTowar);
}

// The data of a benchmark whose windows need the application: made and freed in main while the application
// is there (a static would outlive it), and reached by the measurements through Get.
template <class T> struct TDaneZOknami {
    static T*& Biezace()
    {
        static T* dane = nullptr;
        return dane;
    }
    static T& Get() { return *Biezace(); }
};
