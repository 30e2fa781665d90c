#pragma once

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <QString>
#include <QVariantList>
#include <cstdio>

// The server's own count of a run's statements (a server started with pg_stat_statements loaded:
// TRELVO_PG_OPCJE for scripts/pg-cluster), for checking what the engine counted it sent: emptied before the
// run, and after it the statements the server ran in this database in all, and its costliest ones.
namespace StatystykiSerwera
{

inline bool Wlaczone()
{
    return !qEnvironmentVariableIsEmpty("TRELVO_STATYSTYKI_SERWERA");
}

inline void Zacznij(TMSqlPolaczenie& polaczenie)
{
    polaczenie.Wykonaj(QStringLiteral("create extension if not exists pg_stat_statements"));
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_statements_reset()"));
}

// `rekordy` the run's records, for the server's statements a record beside the engine's count.
inline void Pokaz(TMSqlPolaczenie& polaczenie, int rekordy)
{
    const QString bazy = QStringLiteral(" from pg_stat_statements where dbid = (select oid from pg_database where "
                                        "datname = current_database())");
    const QVariantList suma = polaczenie.PierwszyWiersz(
        QStringLiteral("select cast(sum(calls) as bigint), cast(sum(total_exec_time) as double precision)") + bazy, {});
    std::printf("the server ran %lld statements (%.2f a record), %.0f ms of execution; the costliest:\n",
                suma.value(0).toLongLong(), double(suma.value(0).toLongLong()) / std::max(rekordy, 1),
                suma.value(1).toDouble());
    const auto kursor = polaczenie.Otworz(
        QStringLiteral("select calls, cast(total_exec_time as double precision), cast(total_plan_time as double "
                       "precision), rows, left(regexp_replace(query, '\\s+', ' ', 'g'), 110)") +
        bazy + QStringLiteral(" order by total_exec_time desc limit 12"));
    std::printf("%10s %10s %10s %10s  %s\n", "calls", "exec ms", "plan ms", "rows", "statement");
    for (QVariantList w; kursor->Nastepny(w);)
        std::printf("%10lld %10.1f %10.1f %10lld  %s\n", w.value(0).toLongLong(), w.value(1).toDouble(),
                    w.value(2).toDouble(), w.value(3).toLongLong(), w.value(4).toString().toUtf8().constData());
}

} // namespace StatystykiSerwera
