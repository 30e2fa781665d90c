/*
 * Finds a shop's number and display name with one query that joins Sklep to Kontrahent, since a
 * shop's id is also its contractor's id.
 */
#include "lists/SklepWyszukiwania.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

bool WczytajSklepWyszukiwania(TQORBazaDanych& baza, int sklepId, int& nrSklepu, QString& nazwa)
{
    // Both results are reset before the first return, so a caller never sees leftovers from an
    // earlier call.
    nrSklepu = 0;
    nazwa.clear();
    if (sklepId < 0)
        return false;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QStringLiteral("select S.NrSklepu, K.Nazwa from Sklep S, Kontrahent K\r\n"
                            "where S.SklepId = K.KontrId and S.SklepId = :SklepId"));
    q.ParamByName(QStringLiteral("SklepId")).SetValue(sklepId);
    q.Open();
    const bool jest = !q.GetEof();
    if (jest) {
        nrSklepu = q.FieldByName(QStringLiteral("NrSklepu")).GetAsInteger();
        nazwa = q.FieldByName(QStringLiteral("Nazwa")).GetAsString().trimmed();
    }
    q.Close();
    return jest;
}
