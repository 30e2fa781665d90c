#pragma once

#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TRELVO_CALLGRIND 1
#endif

// This machine's processor counts no instructions for a program (no hardware counters in the virtual
// machine), so an import's instructions a record are counted by callgrind: run under it by
// bench/instrukcje, each measured stretch (an import, its engine alone) is instrumented alone and dumped
// under its own name and record count, which the script reads back into instructions a record. Outside
// valgrind both calls cost a few instructions and do nothing.
namespace LicznikInstrukcji
{

inline void Poczatek()
{
#ifdef TRELVO_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
#endif
}

// `co` is "import" or "silnik"; the dump is named "<co> <rekordy>".
inline void Koniec(const char* co, int rekordy)
{
#ifdef TRELVO_CALLGRIND
    const std::string nazwa = std::string(co) + ' ' + std::to_string(rekordy);
    CALLGRIND_DUMP_STATS_AT(nazwa.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
#else
    (void)co;
    (void)rekordy;
#endif
}

} // namespace LicznikInstrukcji
