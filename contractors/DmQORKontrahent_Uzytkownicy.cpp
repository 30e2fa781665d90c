#include "contractors/DmQORKontrahent.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {

constexpr int PowiazanieOpiekun = 2002;
constexpr int PowiazanieUzytkownik = 2004;
constexpr int TypUzytkownikaSklepu = 1;

void WczytajZbior(const TQORBazaDanych& baza, const QString& sql, int id, TMacSetOfIntegers& zbior)
{
    zbior.Clear();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (; !q.GetEof(); q.Next())
        zbior.Add(q.GetFields().GetField(0)->GetAsInteger());
}

void UsunPowiazaniaUz(const TQORBazaDanych& baza, int kontrId, int rodzaj)
{
    baza.ExecSQL(u"delete from PowiazanieUz\r\nwhere Id = :Id\r\nand   RodzajPow = :Rodzaj"_s,
                 {{u"Id"_s, kontrId}, {u"Rodzaj"_s, rodzaj}});
}

void WstawPowiazanieUz(const TQORBazaDanych& baza, int uzId, int kontrId, int rodzaj)
{
    baza.ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id)\r\nvalues (:UzId, :Rodzaj, :Id)"_s,
                 {{u"UzId"_s, uzId}, {u"Rodzaj"_s, rodzaj}, {u"Id"_s, kontrId}});
}

} // namespace

void TDmQORKontrahent::WczytajUzytkownikowSklepu()
{
    if (CzyWczytaniUzytkownicySklepu || !CzySiecSklepow())
        return;
    UzytkownicySklepu.Clear();
    if (!CzyNowy())
        WczytajZbior(*PodajBazeDanych(),
                     u"select Id from PowiazanieSklep where SklepId = :Id and Typ = 1 and Aktywny <> 0 order by Id"_s,
                     PodajId(), UzytkownicySklepu);
    CzyWczytaniUzytkownicySklepu = true;
}

void TDmQORKontrahent::PodajZaladowanychUzytkownikowSklepu(TMacSetOfIntegers& uzytkownicy) const
{
    uzytkownicy = UzytkownicySklepu;
}

void TDmQORKontrahent::UstawZaladowanychUzytkownikowSklepu(const TMacSetOfIntegers& uzytkownicy)
{
    UzytkownicySklepu = uzytkownicy;
    CzyWczytaniUzytkownicySklepu = true;
}

void TDmQORKontrahent::ZapiszUzytkownikowSklepu(int sklepId)
{
    // Users never read or set in this record are left as they are: an empty set that nobody confirmed
    // would otherwise take every user out of the shop on an unrelated save.
    if (!CzyWczytaniUzytkownicySklepu || !CzySiecSklepow())
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    baza.ExecSQL(u"UPDATE PowiazanieSklep SET Aktywny=0,Zmiana=getDate() WHERE SklepId=:S AND Typ=:Typ"_s,
                 {{u"S"_s, sklepId}, {u"Typ"_s, TypUzytkownikaSklepu}});
    for (int uzId : UzytkownicySklepu.Values()) {
        const QVariantMap p{{u"S"_s, sklepId}, {u"U"_s, uzId}, {u"Typ"_s, TypUzytkownikaSklepu}};
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"UPDATE PowiazanieSklep SET Aktywny=1,Zmiana=getdate() WHERE SklepId=:S AND Id=:U AND Typ=:Typ"_s);
        for (auto it = p.begin(); it != p.end(); ++it)
            q.ParamByName(it.key()).SetValue(it.value());
        if (q.ExecSQL() == 0)
            baza.ExecSQL(u"insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny, Zmiana) "
                         "values (:S, :U, :Typ, 1, getdate())"_s,
                         p);
    }
}

void TDmQORKontrahent::WczytajOpiekunow()
{
    if (CzyWczytaniUzytkownicy)
        return;
    Opiekunowie.Clear();
    if (CzyNowy())
        return;
    WczytajZbior(*PodajBazeDanych(), u"select UzId from PowiazanieUz where Id = :Id and RodzajPow = 2002 order by UzId"_s,
                 PodajId(), Opiekunowie);
    CzyWczytaniUzytkownicy = true;
}

int TDmQORKontrahent::PodajLiczbeOpiekunow()
{
    WczytajOpiekunow();
    return Opiekunowie.GetCount();
}

bool TDmQORKontrahent::UstawOpiekunow(const TMacSetOfIntegers& opiekunowie)
{
    WczytajOpiekunow();
    if (opiekunowie.Values() == Opiekunowie.Values())
        return false;
    Opiekunowie = opiekunowie;
    CzyZmienieniUzytkownicy = true;
    return true;
}

void TDmQORKontrahent::ZapiszOpiekunow(int kontrId)
{
    if (!CzyZmienieniUzytkownicy)
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    UsunPowiazaniaUz(baza, kontrId, PowiazanieOpiekun);
    for (int uzId : Opiekunowie.Values())
        WstawPowiazanieUz(baza, uzId, kontrId, PowiazanieOpiekun);
}

void TDmQORKontrahent::ZapiszPowiazanegoUzytkownika(int kontrId)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    UsunPowiazaniaUz(baza, kontrId, PowiazanieUzytkownik);
    if (PodajPowiazanyUzId() > 0)
        WstawPowiazanieUz(baza, PodajPowiazanyUzId(), kontrId, PowiazanieUzytkownik);
}

bool TDmQORKontrahent::CzyZmienionoRoleSklepu()
{
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select Rola from Sklep where SklepId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(PodajIdSklepu());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(u"Rola"_s).GetAsInteger() != PodajRola();
}
