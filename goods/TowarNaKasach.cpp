/*
 * Sets both change flags on the KasTow rows of one goods item; goods without such rows are left as
 * they are.
 */
#include "goods/TowarNaKasach.h"

#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void OznaczDoWyslaniaNaKasy(TDmQORTowar& towar)
{
    towar.PodajBazeDanych()->ExecSQL(u"update KasTow set ZmianyCen = 1, ZmianyInne = 1 where TowId = :TowId"_s,
                                     {{u"TowId"_s, towar.PodajId()}});
}
