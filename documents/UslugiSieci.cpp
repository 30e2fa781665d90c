/*
 * Finds the shop behind a warehouse with one query on the configuration module's connection, and
 * answers two questions about the installation with a constant.
 */
#include "documents/UslugiSieci.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

int PodajSklepMagazynu(TDmQORWDWykazy* wykazy, int magId, int& numerSklepu)
{
    // Set before the first return, so that a caller whose warehouse has no shop finds -1 here as
    // well as in the result.
    numerSklepu = -1;
    if (magId < 0)
        return -1;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select SklepId, NrSklepu from Sklep where MagId = :Mag"_s);
    q.ParamByName(u"Mag"_s).SetAsInteger(magId);
    q.Open();
    if (q.IsEmpty())
        return -1;
    numerSklepu = q.FieldByName(u"NrSklepu"_s).GetAsId();
    return q.FieldByName(u"SklepId"_s).GetAsId();
}

// Neither setting is kept by this installation's configuration yet; both stay off until it is.
bool CzyCentralaZMagazynamiSklepow(TDmQORWDWykazy*)
{
    return false;
}

bool CzyZapleczeKasy(TDmQORWDWykazy*)
{
    return false;
}
