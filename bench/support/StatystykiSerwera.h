#pragma once

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <QString>
#include <QVariantList>
#include <cstdio>

// The server's own count of a run's statements (a server started with pg_stat_statements loaded:
// TRELVO_PG_OPCJE for scripts/pg-cluster): emptied before the run, and its costliest statements in the
// connection's database printed after it.
inline void ZacznijStatystykiSerwera(TMSqlPolaczenie& polaczenie)
{
    polaczenie.Wykonaj(QStringLiteral("create extension if not exists pg_stat_statements"));
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_statements_reset()"));
}

inline void PokazStatystykiSerwera(TMSqlPolaczenie& polaczenie)
{
    const auto kursor = polaczenie.Otworz(
        QStringLiteral("select calls, cast(total_exec_time as double precision), cast(total_plan_time as "
                       "double precision), rows,"
                       " left(regexp_replace(query, '\\s+', ' ', 'g'), 110) from pg_stat_statements"
                       " where dbid = (select oid from pg_database where datname = current_database())"
                       " order by total_exec_time desc limit 12"));
    std::printf("%10s %10s %10s %10s  %s\n", "calls", "exec ms", "plan ms", "rows", "statement");
    for (QVariantList w; kursor->Nastepny(w);)
        std::printf("%10lld %10.1f %10.1f %10lld  %s\n", w.value(0).toLongLong(), w.value(1).toDouble(),
                    w.value(2).toDouble(), w.value(3).toLongLong(), w.value(4).toString().toUtf8().constData());
}
