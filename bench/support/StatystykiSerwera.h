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
    // What the connection counted of the database's filling goes in before the counts are emptied.
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_force_next_flush()"));
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_reset()"));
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
        QStringLiteral(
            "select calls, cast(total_exec_time as double precision), cast(total_plan_time as double "
            "precision), rows, left(regexp_replace(query, '\\s+', ' ', 'g'), 150)") +
        bazy + QStringLiteral(" order by total_exec_time + total_plan_time desc limit 40"));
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

} // namespace StatystykiSerwera
