/*
 * Loads, edits and saves one unit of measure, keeping its decimals and its kind packed in the
 * single integer column Precyzja. The accessors work on the row held in Query and decode or encode
 * that integer on every call, so no second copy of the precision exists. Both Dodaj and Aktualizuj
 * first go through PrzygotujZapis, which repairs the code and checks the name, then write the row
 * and register the change. Deleting works straight on the database, without a loaded unit.
 */
#include "goods/DmQORJednostka.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "goods/NazwySlownikow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORJednostka_detail
{

void DodajPola(TKMQuery& q)
{
    q.GetFields().Add(u"JMId"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
    q.GetFields().Add(u"Precyzja"_s, ftInteger);
    q.GetFields().Add(u"CentrJMId"_s, ftInteger);
}

} // namespace DmQORJednostka_detail

// Kept apart from the field overload so that a bare integer decodes by the same rules. An unknown
// code still gives usable decimals: 7 becomes 3 decimals and -5 becomes 0, both plain and with
// Poprawna false, which is what makes PrzygotujZapis rewrite them.
TPrecyzjaJednostki RozkodujPrecyzje(int kod, bool jestKod)
{
    if (!jestKod)
        return {0, 0, false};
    if (kod == -1)
        return {1, 1, true};
    if (kod == -2)
        return {2, 2, true};
    return {std::clamp(kod, 0, 3), 0, kod >= 0 && kod <= 3};
}

TPrecyzjaJednostki RozkodujPrecyzje(const TMField& pole)
{
    return RozkodujPrecyzje(pole.GetAsInteger(), !pole.GetIsNull());
}

// The kind wins over the decimals: 3 decimals with kind 1 still encode as -1. A kind other than 1
// or 2 counts as plain, and its decimals are clamped, so 5 is stored as 3.
int ZakodujPrecyzje(int miejsca, int rodzaj)
{
    if (rodzaj == 1)
        return -1;
    if (rodzaj == 2)
        return -2;
    return std::clamp(miejsca, 0, 3);
}

TDmQORJednostka::TDmQORJednostka(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    DmQORJednostka_detail::DodajPola(*Query);
}

TDmQORJednostka::TDmQORJednostka(QObject* owner, TQORBazaDanych* baza) : TDmQORElement(owner, baza)
{
    DmQORJednostka_detail::DodajPola(*Query);
}

QString TDmQORJednostka::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORJednostka::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

int TDmQORJednostka::PodajPrecyzje()
{
    return RozkodujPrecyzje(Query->FieldByName(u"Precyzja"_s)).Miejsca;
}

void TDmQORJednostka::UstawPrecyzje(int miejsca)
{
    TMField& pole = Query->FieldByName(u"Precyzja"_s);
    pole.SetAsInteger(ZakodujPrecyzje(miejsca, RozkodujPrecyzje(pole).Rodzaj));
}

int TDmQORJednostka::PodajRodzajPrecyzji()
{
    return RozkodujPrecyzje(Query->FieldByName(u"Precyzja"_s)).Rodzaj;
}

// The decimals are decoded from the old code before the new one is written. Going from quarters
// (-2) to plain therefore stores 2, and a later UstawPrecyzje can then change it.
void TDmQORJednostka::UstawRodzajPrecyzji(int rodzaj)
{
    TMField& pole = Query->FieldByName(u"Precyzja"_s);
    pole.SetAsInteger(ZakodujPrecyzje(RozkodujPrecyzje(pole).Miejsca, rodzaj));
}

int TDmQORJednostka::PodajCentrJMId()
{
    return Query->FieldByName(u"CentrJMId"_s).GetAsId();
}

void TDmQORJednostka::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select JMId, Nazwa, Precyzja, CentrJMId from JM where JMId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

// A new unit starts with code 0, a valid plain precision, so PrzygotujZapis has nothing to repair
// unless the code is changed.
void TDmQORJednostka::PoOtwarciu(bool nowy, int)
{
    if (!nowy)
        return;
    Query->FieldByName(u"Nazwa"_s).SetAsString(QString());
    Query->FieldByName(u"Precyzja"_s).SetAsInteger(0);
}

// The precision is repaired before the name is checked, so the field may already hold the
// corrected code when 2837 (empty name) or 2838 (name taken) is thrown. No SQL write happens
// before both checks pass.
int TDmQORJednostka::PrzygotujZapis(int pomijaneId)
{
    TMField& pole = Query->FieldByName(u"Precyzja"_s);
    const TPrecyzjaJednostki precyzja = RozkodujPrecyzje(pole);
    if (!precyzja.Poprawna)
        pole.SetAsInteger(ZakodujPrecyzje(precyzja.Miejsca, precyzja.Rodzaj));
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2837);
    if (ZnajdzIdJednostki(*PodajBazeDanych(), nazwa, pomijaneId) >= 0)
        throw EQORWDError(2838);
    return pole.GetAsInteger();
}

int TDmQORJednostka::Dodaj()
{
    const int kod = PrzygotujZapis(-1);
    const QString nazwa = PodajNazwe().trimmed();
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // The insert and the reading of its id stay under one lock; otherwise another thread using
        // the same connection could insert in between and its id would be taken for this unit's.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into JM (Nazwa, Precyzja)\r\nvalues (:Nazwa, :Precyzja)"_s,
                     {{u"Nazwa"_s, nazwa}, {u"Precyzja"_s, kod}});
        id = baza.PobierzAutoId();
    }
    baza.RejestrujZmiane(141, OpisZmianyJednostki(nazwa, kod), TabelaZmian, id, -1, QString());
    return id;
}

void TDmQORJednostka::Aktualizuj(int id)
{
    const int kod = PrzygotujZapis(id);
    const QString nazwa = PodajNazwe().trimmed();
    TQORBazaDanych& baza = *PodajBazeDanych();
    // CentrJMId is read with the row but left out here, so a save keeps the stored link to head
    // office.
    baza.ExecSQL(u"update JM\r\nset Nazwa = :Nazwa,\r\n    Precyzja = :Precyzja\r\nwhere JMId = :Id"_s,
                 {{u"Nazwa"_s, nazwa}, {u"Precyzja"_s, kod}, {u"Id"_s, id}});
    baza.RejestrujZmiane(143, OpisZmianyJednostki(nazwa, kod), TabelaZmian, id, -1, QString());
}

// The excluded id lets a unit being updated keep its own name without being reported as a
// duplicate of itself.
int ZnajdzIdJednostki(TQORBazaDanych& baza, const QString& nazwa, int pomijaneId)
{
    return ZnajdzIdPoNazwie(baza, u"select JMId from JM where Nazwa = :Nazwa and JMId <> :Id"_s, nazwa,
                            pomijaneId);
}

int ZnajdzIdJednostki(TDmQORWDWykazy* wykazy, const QString& nazwa, int pomijaneId)
{
    return ZnajdzIdJednostki(*wykazy->Baza, nazwa, pomijaneId);
}

QString OpisZmianyJednostki(const QString& nazwa, int kod)
{
    return u'\'' + nazwa + u"'/"_s + QString::number(kod);
}

void UsunJednostke(TQORBazaDanych& baza, int id)
{
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select min(JMId) as MinJMId from Towar where JMId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    // An aggregate without grouping gives one row even when nothing matches, so an unused unit
    // shows as a null minimum and not as an empty result. The throw leaves before the delete and
    // before the commit.
    if (!q.IsEmpty() && !q.FieldByName(u"MinJMId"_s).GetIsNull())
        throw EQORWDError(2810);
    baza.ExecSQL(u"delete from JM where JMId = :Id"_s, {{u"Id"_s, id}});
    baza.RejestrujZmiane(142, QString(), TDmQORJednostka::TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}
