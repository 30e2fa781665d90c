/*
 * Writes bank account ids to nullable columns and parameters, and tests with a bound query whether
 * a row exists.
 */
#include "contractors/PolaKontaBankowego.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

void UstawIdKonta(TMField& pole, int id)
{
    // Any negative id becomes null, not just -1; 0 is written as an ordinary id.
    if (id < 0)
        pole.SetNull();
    else
        pole.SetAsInteger(id);
}

QVariant IdKontaDoZapisu(const TMField& pole)
{
    const int id = pole.GetAsId();
    return id < 0 ? QVariant() : QVariant(id);
}

bool CzyJestWierszKonta(TQORBazaDanych& baza, const QString& sql, const QVariantMap& parametry)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    for (auto it = parametry.begin(); it != parametry.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    return !q.IsEmpty();
}
