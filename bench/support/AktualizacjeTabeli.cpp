#include "bench/support/AktualizacjeTabeli.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlPolaczenie.h"

TAktualizacjeTabeli TAktualizacjeTabeli::Odczytaj(TMSqlPolaczenie& polaczenie, const QString& tabela)
{
    // A backend hands the server its counts at the end of a transaction at most once a second; forced, the
    // next statement finds them there.
    polaczenie.Wykonaj(QStringLiteral("select pg_stat_force_next_flush()"));
    const QVariantList w = polaczenie.PierwszyWiersz(
        QStringLiteral(
            "select n_tup_upd, n_tup_hot_upd from pg_stat_user_tables where relid = :Tabela::regclass"),
        {{QStringLiteral("Tabela"), tabela}});
    return {TMField::NaCalkowita(w.value(0)), TMField::NaCalkowita(w.value(1))};
}
