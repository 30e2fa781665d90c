#pragma once

#include <benchmark/benchmark.h>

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

// Runs the benchmarks asked for with the report keeping each one's shortest run, then prints every ratio
// and every ratio of ratios whose benchmarks ran. Gives the program's exit status: 1 when a bound was missed.
// A bound of an import's waits for the server a record (its shortest run's).
struct TLimitOczekiwan {
    const char* Nasz;
    double Limit;
};

inline int UruchomZeStosunkami(int& argc, char** argv, std::initializer_list<TStosunek> stosunki,
                               std::initializer_list<TStosunekStosunkow> wzrosty = {},
                               std::initializer_list<TLimitOczekiwan> oczekiwania = {})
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
    if (!raport.NaRekord.empty()) {
        std::printf("\n%-58s %12s %12s\n", "na rekord (najkrótszy przebieg):", "polecenia", "oczekiwania");
        for (const auto& [nazwa, liczby] : raport.NaRekord)
            std::printf("%-58s %12.2f %12.2f\n", nazwa.c_str(), liczby.first, liczby.second);
    }
    for (const TLimitOczekiwan& o : oczekiwania) {
        const auto liczby = raport.NaRekord.find(o.Nasz);
        if (liczby == raport.NaRekord.end())
            continue;
        const bool w = liczby->second.second <= o.Limit;
        std::printf("%-58s %9.2f oczekiwań na rekord (najwyżej %.2f) %s\n", o.Nasz, liczby->second.second,
                    o.Limit, w ? "OK" : "PRZEKROCZONY");
        dotrzymane = w && dotrzymane;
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
