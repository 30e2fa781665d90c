#include "users/RoleUzytkownikow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

int PodajDomyslnaRole(const TQORBazaDanych& baza, int typ, bool* uprawnieniaZRoli)
{
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
        u"select R.RolaId, UprawnieniaZRoli from Rola R where Typ = :Typ and Domyslna = 1 "
        "order by R.RolaId limit 1"_s,
        {{u"Typ"_s, typ}});
    if (uprawnieniaZRoli)
        *uprawnieniaZRoli = !wiersz.isEmpty() && wiersz.value(1).toInt() != 0;
    if (wiersz.isEmpty())
        return typ == 1 ? 5 : 1;
    return wiersz.value(0).toInt();
}

int PodajDomyslnaRole(const TDmQORWDWykazy* wykazy, int typ, bool* uprawnieniaZRoli)
{
    return PodajDomyslnaRole(*wykazy->PodajBazeDanych(), typ, uprawnieniaZRoli);
}
