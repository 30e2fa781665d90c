#include "app/engine/AnalizaPoPartiach.h"

#include "app/engine/PartiaZapisow.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"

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
    // A table whose statistics count at least the run's records so far keeps them: the run can at most have
    // doubled it (a stored table a price update reads is not sampled again at every doubling; the goods'
    // notes, two rows a record, go at every other one).
    const double rekordy = double(FPartie) * TPartiaZapisow::RekordyWPartii;
    try {
        // The names are the run's own, fixed in the code.
        QStringList regclass;
        for (const QString& tabela : std::as_const(FTabele))
            regclass << QStringLiteral("to_regclass('%1')").arg(tabela);
        const auto kursor = baza.GetPolaczenie().Otworz(
            QStringLiteral("select relname, reltuples from pg_class where oid in (%1)").arg(regclass.join(u',')),
            TMSqlParametryWgKolejnosci{});
        QStringList zeStatystykami;
        for (QVariantList w; kursor->Nastepny(w);)
            if (w.value(1).toDouble() >= rekordy)
                zeStatystykami << w.value(0).toString();
        QStringList nieaktualne;
        for (const QString& tabela : std::as_const(FTabele))
            if (!zeStatystykami.contains(tabela, Qt::CaseInsensitive))
                nieaktualne << tabela;
        if (!nieaktualne.isEmpty())
            baza.ExecSQL(QStringLiteral("analyze ") + nieaktualne.join(QStringLiteral(", ")));
    } catch (const std::exception&) {
    }
}
