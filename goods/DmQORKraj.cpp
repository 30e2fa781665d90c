/*
 * Holds one country record in Query and writes it back to the table. The setters change only that
 * record in memory; Dodaj and Aktualizuj then read the code and name from it through the getters
 * and save them.
 */
#include "goods/DmQORKraj.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <mutex>

using namespace Qt::StringLiterals;

TDmQORKraj::TDmQORKraj(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    Query->GetFields().Add(u"KrajId"_s, ftInteger);
    Query->GetFields().Add(u"Kod"_s, ftString);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Aktywny"_s, ftInteger);
}

QString TDmQORKraj::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORKraj::UstawNazwa(const QString& nazwa)
{
    // Trimmed before the cut, so blanks in front do not use up the 60 characters.
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed().left(60));
}

QString TDmQORKraj::PodajKod()
{
    return Query->FieldByName(u"Kod"_s).GetAsString();
}

void TDmQORKraj::UstawKod(const QString& kod)
{
    Query->FieldByName(u"Kod"_s).SetAsString(kod.trimmed().left(10));
}

void TDmQORKraj::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select KrajId, Kod, Nazwa, Aktywny from Kraj where KrajId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKraj::PoOtwarciu(bool nowy, int)
{
    // Matches the literal 1 that Dodaj inserts; Aktualizuj leaves the column as it is.
    if (nowy)
        Query->FieldByName(u"Aktywny"_s).SetAsInteger(1);
}

int TDmQORKraj::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Held until the new id is fetched, so that no other insert made under this lock comes between
    // and gives its own id.
    std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
    baza.ExecSQL(u"insert into Kraj (Kod, Nazwa, Aktywny) values (:Kod, :Nazwa, 1)"_s,
                 {{u"Kod"_s, PodajKod()}, {u"Nazwa"_s, PodajNazwa()}});
    return baza.PobierzAutoId();
}

void TDmQORKraj::Aktualizuj(int id)
{
    PodajBazeDanych()->ExecSQL(u"update Kraj set Kod = :Kod, Nazwa = :Nazwa where KrajId = :Id"_s,
                               {{u"Kod"_s, PodajKod()}, {u"Nazwa"_s, PodajNazwa()}, {u"Id"_s, id}});
}
