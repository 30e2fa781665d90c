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
    // What the connection counted of the database's filling goes in before the counts are emptied.
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_force_next_flush()"));
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_reset()"));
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
    // The tables' scans and updates as the server counted them: how many an index answered, how many read
    // the whole table, and how many updates stayed on their page. The run's own counts reach the view only
    // once its connection has handed them over.
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_force_next_flush()"));
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_clear_snapshot()"));
    const auto tabele = polaczenie.Otworz(
        QStringLiteral("select relname, coalesce(idx_scan, 0), seq_scan, n_tup_ins, n_tup_upd, n_tup_hot_upd"
                       " from pg_stat_user_tables where coalesce(idx_scan, 0) + seq_scan + n_tup_ins +"
                       " n_tup_upd > 0 order by coalesce(idx_scan, 0) + seq_scan desc limit 16"));
    std::printf("%-24s %10s %10s %10s %10s %10s\n", "table", "idx scans", "seq scans", "inserts", "updates",
                "hot upd");
    for (QVariantList w; tabele->Nastepny(w);)
        std::printf("%-24s %10lld %10lld %10lld %10lld %10lld\n", w.value(0).toString().toUtf8().constData(),
                    w.value(1).toLongLong(), w.value(2).toLongLong(), w.value(3).toLongLong(),
                    w.value(4).toLongLong(), w.value(5).toLongLong());
}
