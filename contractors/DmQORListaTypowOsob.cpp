/*
 * Loads the person types for the list window and, through a separate static query, collects the
 * ids of those linked to the head office. Both use the same meaning of 0, 1 and other values for
 * active, deleted and all, but the static method works without a list and leaves any open one
 * alone. The list's statement is put together from the status filter, then the context filters,
 * then the order, and this sequence matters because the parts are appended to one text. Changes to
 * a type are made by its record class, after which PrzepiszElement updates the row.
 */
#include "contractors/DmQORListaTypowOsob.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORTypOsoby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

TDmQORListaTypowOsob::TDmQORListaTypowOsob(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    Query->GetFields().Add(u"TypOsId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Aktywny"_s, ftInteger);
}

// A type counts as taken over when its CentrTypOsId is filled. Whatever the set held before is
// lost, even when no type matches and the result is 0.
int TDmQORListaTypowOsob::PobierzTypyOsobZCentrali(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& typy, int tryb)
{
    typy.Clear();
    QString sql = u"select TypOsId from TypOs\r\nwhere CentrTypOsId is not null\r\n"_s;
    if (tryb == 0)
        sql += u"and   Aktywny <> 0\r\n"_s;
    else if (tryb == 1)
        sql += u"and   Aktywny = 0\r\n"_s;
    // A query of its own is bound to the database, so no list object is needed.
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(sql);
    q.Open();
    for (; !q.GetEof(); q.Next())
        typy.Add(q.FieldByName(u"TypOsId"_s).GetAsInteger());
    return typy.GetCount();
}

void TDmQORListaTypowOsob::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                             TQORPolaFiltrowane& liczbowe)
{
    const auto tekst = [](const char16_t* id, const char16_t* domyslny) {
        return TMLgTools::GetString(u"QorWyDok_DQorLiTO_001"_s, QString::fromUtf16(id),
                                    QString::fromUtf16(domyslny));
    };
    tekstowe.Dodaj(u"Nazwa"_s, tekst(u"zDosAPolaTekDodajDostrue", u"Nazwa"), true);
    liczbowe.Dodaj(u"TypOsId"_s, tekst(u"zDosAPolaLicDodajDostrue", u"Id"), true);
}

// Accepts the two columns for which UtworzZapytanie has an order; Aktywny is loaded but cannot be
// sorted by. Both methods trim the name and ignore case, so they must be changed together.
bool TDmQORListaTypowOsob::CzyPoleSortowania(const QString& nazwa)
{
    const QString pole = nazwa.trimmed();
    return pole.compare(u"TypOsId"_s, Qt::CaseInsensitive) == 0 ||
           pole.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0;
}

void TDmQORListaTypowOsob::UtworzZapytanie()
{
    QString sql = u"select TypOsId, Nazwa, Aktywny\r\nfrom TypOs\r\n"_s;
    if (FiltrAktywnych == 0)
        sql += u"where Aktywny <> 0\r\n"_s;
    else if (FiltrAktywnych == 1)
        sql += u"where Aktywny = 0\r\n"_s;
    else
        sql += u"where Aktywny = Aktywny\r\n"_s;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    const QString pole = PoleSortowania.trimmed();
    // Equal names are ordered by rising TypOsId whichever way the names run. An unknown or empty
    // column gives rising TypOsId and ignores Rosnaco.
    if (pole.compare(u"TypOsId"_s, Qt::CaseInsensitive) == 0)
        sql += u"order by TypOsId"_s + kierunek;
    else if (pole.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0)
        sql += u"order by Nazwa"_s + kierunek + u", TypOsId asc"_s;
    else
        sql += u"order by TypOsId asc"_s;
    Query->SetSQL(sql);
}

QString TDmQORListaTypowOsob::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

// Copies what the record may have changed into the current row; TypOsId is left as it is.
void TDmQORListaTypowOsob::PrzepiszElement(TDmQORElement& element)
{
    auto& typ = static_cast<TDmQORTypOsoby&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(typ.PodajNazwa());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(typ.CzyAktywny() ? 1 : 0);
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaTypowOsob::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORTypOsoby>(nullptr, Wykazy);
}

void TDmQORListaTypowOsob::UsunElement(int id)
{
    TDmQORTypOsoby::UsunTypOsoby(Wykazy, id);
}

void TDmQORListaTypowOsob::PrzywrocElement(int id)
{
    TDmQORTypOsoby::PrzywrocTypOsoby(Wykazy, id);
}
