#include "goods/ZewnBazaTowarow.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/aesTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ZewnBazaTowarow_detail
{

// The password is kept enciphered under the installation's key, as the contractors' FTP passwords are, with
// the database and the user bound in, so it deciphers for the connection it was given for only. A password
// put in as plain text (as set-ups before the cipher kept it) is read and enciphered in its place only where
// no other account reads the file: the key is the reading account's, so the machine's file that every clerk
// reads, enciphered by one run as root, would give every other account an empty password.
QString OdczytajHasloZewnBazyTowarow(QSettings& ustawienia, const QString& baza, const QString& uzytkownik)
{
    const QString klucz = u"ZewnBazaTowarow/Haslo"_s;
    const QString zapis = ustawienia.value(klucz).toString();
    const TaesTools szyfr(u"ZewnBazaTowarow/"_s + baza + u'/' + uzytkownik);
    try {
        if (TaesTools::CzyZaszyfrowany(zapis)) {
            bool ok = false;
            const QString haslo = szyfr.DecryptFromStr(zapis, &ok);
            return ok ? haslo : QString();
        }
        // Only where this account may write the file: elsewhere (an ordinary account and the machine's
        // settings) it would make a key for a text that goes nowhere.
        if (!zapis.isEmpty() && ustawienia.isWritable() && !TKatalogPracy::CzytajaInni(ustawienia.fileName()))
            ustawienia.setValue(klucz, szyfr.EncryptToStr(zapis));
    } catch (const EMException&) {
        // No key file to read or make: an enciphered password cannot be read (the log-in then fails and says
        // so), and a plain one stays as it is.
        if (TaesTools::CzyZaszyfrowany(zapis))
            return {};
    }
    return zapis;
}

} // namespace ZewnBazaTowarow_detail

using namespace ZewnBazaTowarow_detail;

TKonfZewnBazyTowarow OdczytajKonfPolaczeniaZewnBazyTowarow()
{
    auto ustawienia = Ustawienia::Instalacji();
    TKonfZewnBazyTowarow k;
    k.Nazwa = ustawienia->value(u"ZewnBazaTowarow/Baza"_s).toString().trimmed();
    k.Uzytkownik = ustawienia->value(u"ZewnBazaTowarow/Uzytkownik"_s).toString();
    k.Haslo = OdczytajHasloZewnBazyTowarow(*ustawienia, k.Nazwa, k.Uzytkownik);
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
