#include "goods/ZewnBazaTowarow.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QSettings>

using namespace Qt::StringLiterals;

TKonfZewnBazyTowarow OdczytajKonfPolaczeniaZewnBazyTowarow()
{
    auto ustawienia = Ustawienia::Instalacji();
    TKonfZewnBazyTowarow k;
    k.Nazwa = ustawienia->value(u"ZewnBazaTowarow/Baza"_s).toString().trimmed();
    k.Uzytkownik = ustawienia->value(u"ZewnBazaTowarow/Uzytkownik"_s).toString();
    k.Haslo = ustawienia->value(u"ZewnBazaTowarow/Haslo"_s).toString();
    k.Tryb = ustawienia->value(u"ZewnBazaTowarow/Tryb"_s, 0).toInt();
    k.Jest = !k.Nazwa.isEmpty();
    return k;
}

bool CzytajZewnTowar(TQORBazaDanych& baza, const QString& kod, TZewnTowar& towar)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(u"select T.Nazwa, T.CenaDet, T.CenaEw, T.Stawka, T.JMId,\r\n"
             " (select JM.Nazwa from JM where JM.JMId = T.JMId limit 1) as JmNazwa,\r\n"
             " (select JM.Precyzja from JM where JM.JMId = T.JMId limit 1) as JmPrecyzja,\r\n"
             " T.IleWCalosci\r\n"
             "from Towar T left join KodDod KD on KD.TowId = T.TowId\r\n"
             "where T.Kod = :Kod or KD.Kod = :KodDod"_s);
    q.ParamByName(u"Kod"_s).SetAsString(kod);
    q.ParamByName(u"KodDod"_s).SetAsString(kod);
    q.Open();
    if (q.IsEmpty())
        return false;
    q.First();
    towar.Nazwa = q.FieldByName(u"Nazwa"_s).GetAsString();
    towar.CenaDet = q.FieldByName(u"CenaDet"_s).GetAsCurrency();
    towar.CenaEw = q.FieldByName(u"CenaEw"_s).GetAsCurrency();
    towar.Stawka = q.FieldByName(u"Stawka"_s).GetAsInteger();
    towar.JMId = q.FieldByName(u"JMId"_s).GetAsInteger();
    towar.JmNazwa = q.FieldByName(u"JmNazwa"_s).GetAsString();
    towar.JmPrecyzja = q.FieldByName(u"JmPrecyzja"_s).GetAsInteger();
    towar.IleWCalosci = q.FieldByName(u"IleWCalosci"_s).GetAsCurrency();
    return true;
}

int ZnajdzJednostkeWgNazwy(TQORBazaDanych& baza, const QString& nazwa)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select JMId from JM where lower(Nazwa) = :Nazwa"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa);
    q.Open();
    if (q.IsEmpty())
        return -1;
    q.First();
    return q.FieldByName(u"JMId"_s).GetAsInteger();
}
