/*
 * Looks up one description row of the contractor and compares its text.
 */
#include "documents/PodmiotPowiazany.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

bool CzyKontrahentPodmiotemPowiazanym(TDmQORWDWykazy* wykazy, int kontrId)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Tekst from KontrOpis where Znaczenie = 145 and KontrId = :Kontr limit 1"_s);
    q.ParamByName(u"Kontr"_s).SetAsInteger(kontrId);
    q.Open();
    // A contractor without the row is not related; the text must equal 1 exactly, with no
    // trimming.
    return !q.IsEmpty() && q.FieldByName(u"Tekst"_s).GetAsString() == u"1"_s;
}
