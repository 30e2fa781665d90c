#include "app/engine/AnalizaPoPartiach.h"

#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"

#include <algorithm>
#include <exception>
#include <utility>

TAnalizaPoPartiach::TAnalizaPoPartiach(QStringList tabele) : FTabele(std::move(tabele)) {}

void TAnalizaPoPartiach::PoPartii(TQORBazaDanych& baza)
{
    ++FPartie;
    if ((FPartie & (FPartie - 1)) != 0)
        return;
    if (!TQORSchemat::CzyPostgres(baza.GetPolaczenie()) || baza.GetCzyWTransakcji())
        return;
    try {
        // The names are the run's own, fixed in the code.
        QStringList regclass;
        for (const QString& tabela : std::as_const(FTabele))
            regclass << QStringLiteral("to_regclass('%1')").arg(tabela);
        // A table keeps its statistics until it has at least doubled in pages since they were taken: one the
        // run does not grow (the warehouses, a goods import's contractors, a price list's stored goods) is
        // not sampled again at every doubling of the run's records, and one it fills is, as it grows.
        const auto kursor = baza.GetPolaczenie().Otworz(
            QStringLiteral("select relname, reltuples, relpages, pg_relation_size(oid) / "
                           "cast(current_setting('block_size') as integer) from pg_class where oid in (%1)")
                .arg(regclass.join(u',')),
            TMSqlParametryWgKolejnosci{});
        QStringList zeStatystykami;
        for (QVariantList w; kursor->Nastepny(w);)
            if (w.value(1).toDouble() >= 0 &&
                w.value(3).toLongLong() < 2 * std::max<qlonglong>(w.value(2).toLongLong(), 1))
                zeStatystykami << w.value(0).toString();
        QStringList nieaktualne;
        for (const QString& tabela : std::as_const(FTabele))
            if (!zeStatystykami.contains(tabela, Qt::CaseInsensitive))
                nieaktualne << tabela;
        if (nieaktualne.isEmpty())
            return;
        // The run's plans need only how many distinct values a column holds and how its rows spread, which a
        // small sample tells: the server's default sample reads and sorts some thirty thousand rows of every
        // column, the cost of an import's many analyses. The server's own analyses later take the full one.
        baza.ExecSQL(QStringLiteral("set default_statistics_target = %1").arg(CelStatystyk));
        struct TPrzywrocenie {
            TQORBazaDanych& Baza;
            ~TPrzywrocenie()
            {
                try {
                    Baza.ExecSQL(QStringLiteral("reset default_statistics_target"));
                } catch (const std::exception&) {
                }
            }
        } przywrocenie{baza};
        baza.ExecSQL(QStringLiteral("analyze ") + nieaktualne.join(QStringLiteral(", ")));
    } catch (const std::exception&) {
    }
}
