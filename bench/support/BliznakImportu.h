#pragma once

// An import's recording for its engine alone, made by a twin run before the measured one. Header only: the
// benchmarks that use it link the engine, the support library does not.

#include "app/engine/QorAktual.h"
#include "bench/support/NagranieImportu.h"
#include "bench/support/OczekiwaniaImportu.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

// Recording every statement and value as it is bound costs the import instructions and time that a user's
// run never pays, so the recording comes from a twin run outside the measured one. The twin runs the same
// file into a database made as the measured run's is, so that both send the same statements; the measured
// run's counters and, on SQLite, its statements and waits a record are checked against the twin's, and with
// TRELVO_SPRAWDZ_NAGRANIE set the measured run is recorded too (its figures then carry the recording's cost)
// and compared with the twin's statement for statement and value for value.
// TBaza is a benchmark's database made for one run: Nagrywaj(nagranie, stan) starts its recording (false,
// the benchmark skipped, when it did not), GetPolaczenie() is its connection, Serwer is set on PostgreSQL and
// Rekordy(counters) gives the records a run of those counters read.
template <class TBaza> class TBliznakImportu
{
public:
    // The twin: into the database `przygotuj` makes (a fresh one each call, made the same way), `importuj`
    // runs the import unmeasured, recorded into `nagranie`. False, the benchmark skipped with the reason,
    // when it was not recorded.
    bool Nagraj(TNagranieImportu& nagranie, benchmark::State& stan,
                const std::function<std::unique_ptr<TBaza>()>& przygotuj,
                const std::function<TQorAktual::TLiczniki(TBaza&)>& importuj)
    {
        FNagranie = &nagranie;
        const std::unique_ptr<TBaza> baza = przygotuj();
        if (!baza->Nagrywaj(nagranie, stan))
            return false;
        FLiczniki = importuj(*baza);
        FNaRekord = TOczekiwaniaImportu::Ostatnie();
        nagranie.Zakoncz(baza->GetPolaczenie(), baza->Rekordy(FLiczniki));
        return true;
    }
    // Before the measured run on `zmierzona`: false, the benchmark skipped, when the check's recording did
    // not start.
    bool Zacznij(TBaza& zmierzona, benchmark::State& stan)
    {
        if (qEnvironmentVariableIsEmpty("TRELVO_SPRAWDZ_NAGRANIE"))
            return true;
        FSprawdzane = std::make_unique<TNagranieImportu>();
        return zmierzona.Nagrywaj(*FSprawdzane, stan);
    }
    // After the measured run, of counters `l`: false, the benchmark skipped with the difference, when it sent
    // other statements than the twin or counted otherwise.
    bool Sprawdz(TBaza& zmierzona, const TQorAktual::TLiczniki& l, benchmark::State& stan)
    {
        // The recordings first where both were made: a difference in them tells more than one in the counts.
        if (FSprawdzane) {
            FSprawdzane->Zakoncz(zmierzona.GetPolaczenie(), zmierzona.Rekordy(l));
            int inneTeksty = 0;
            if (!FSprawdzane->TakieSame(*FNagranie, inneTeksty)) {
                stan.SkipWithError(
                    ("the measured run sent other statements than its recorded twin: " + FSprawdzane->Blad())
                        .constData());
                return false;
            }
            std::printf(
                "the measured run sent the statements its recorded twin did, %d texts differing%s%s\n",
                inneTeksty, inneTeksty > 0 ? ", the first: " : "", FSprawdzane->Blad().constData());
        }
        // On the server the connection's own counts may differ by a statement it sends of its own accord,
        // which no recording holds: two runs recorded whole sent the same statements and differed there. On
        // SQLite a person event's key look-up runs once more where a second starts between a contractor's
        // two events, so a slower run (callgrind's) sends a few more in some hundred thousand.
        const auto blisko = [](double a, double b) { return std::abs(a - b) <= 1e-4 * std::max(a, b); };
        if (l == FLiczniki &&
            (zmierzona.Serwer || (blisko(TOczekiwaniaImportu::Ostatnie().first, FNaRekord.first) &&
                                  blisko(TOczekiwaniaImportu::Ostatnie().second, FNaRekord.second))))
            return true;
        const QByteArray blad =
            QStringLiteral("the measured run counted otherwise or sent other waits or "
                           "statements a record than its recorded twin: %1 records, %2, "
                           "%3 against %4, %5, %6; counters %7")
                .arg(zmierzona.Rekordy(l))
                .arg(TOczekiwaniaImportu::Ostatnie().first)
                .arg(TOczekiwaniaImportu::Ostatnie().second)
                .arg(zmierzona.Rekordy(FLiczniki))
                .arg(FNaRekord.first)
                .arg(FNaRekord.second)
                .arg(l == FLiczniki ? QStringLiteral("equal") : QStringLiteral("differing"))
                .toUtf8();
        stan.SkipWithError(blad.constData());
        return false;
    }

private:
    TNagranieImportu* FNagranie = nullptr;
    TQorAktual::TLiczniki FLiczniki;
    std::pair<double, double> FNaRekord;
    std::unique_ptr<TNagranieImportu> FSprawdzane;
};
