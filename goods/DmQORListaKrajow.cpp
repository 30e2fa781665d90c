/*
 * Lists the countries of table Kraj with filtering, sorting and a removal that can be undone. The
 * status filter, the context filters and the sort field are combined into one select, whose rows
 * the base list then serves. Removing and restoring only switch the Aktywny column, the same
 * column the status filter tests, so a removed country stays in the table.
 */
#include "goods/DmQORListaKrajow.h"

#include "goods/DmQORKraj.h"
#include "goods/SortowanieListy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaKrajow_detail
{

// The sortable columns, with the text that follows the chosen one in the order clause. Equal names
// or codes are ordered by KrajId, which keeps their order stable between readings; KrajId itself
// needs no such addition.
const TPolaSortowania Sortowanie{
    {u"Nazwa", u", KrajId asc"},
    {u"Kod", u", KrajId asc"},
    {u"KrajId"},
};

} // namespace DmQORListaKrajow_detail

TDmQORListaKrajow::TDmQORListaKrajow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    // These names have to agree with the columns selected in UtworzZapytanie, as the rows are read
    // and written by field name.
    Query->GetFields().Add(u"KrajId"_s, ftInteger);
    Query->GetFields().Add(u"Kod"_s, ftString);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Aktywny"_s, ftInteger);
}

QString TDmQORListaKrajow::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORListaKrajow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                          TQORPolaFiltrowane& liczbowe)
{
    // The countries keep no currency here, so the currency code is not offered.
    const QString sekcja = u"QorWyDok_DQorLiKr"_s;
    rodzajFiltru = 0;
    // The first text is a column name of Kraj and goes untranslated; only the label after it is
    // looked up in the translations.
    tekstowe.Dodaj(u"Nazwa"_s, TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00003"_s, u"Nazwa"_s),
                   true);
    tekstowe.Dodaj(u"Kod"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00004"_s, u"Kod kraju"_s), true);
    liczbowe.Dodaj(u"KrajId"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id kraju"_s), true);
}

bool TDmQORListaKrajow::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowania(DmQORListaKrajow_detail::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaKrajow::UstawPoleSortowania(const QString& nazwa)
{
    // A name found in the table is replaced by the table's own form; an unknown one goes to the
    // base class unchanged.
    const QString pole = ZnajdzPoleSortowania(DmQORListaKrajow_detail::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaKrajow::UtworzZapytanie()
{
    // Any status other than active or removed adds no condition, so both kinds are listed.
    const QString warunek = FiltrStatusu == fsAktywne    ? u"where Aktywny <> 0\r\n"_s
                            : FiltrStatusu == fsUsuniete ? u"where Aktywny = 0\r\n"_s
                                                         : QString();
    QString sql = u"select KrajId, Kod, Nazwa, Aktywny\r\nfrom Kraj\r\n"_s + warunek;
    // The flag is true just when no "where" has been written yet, so the added conditions can join
    // the text correctly. The order clause has to come after them.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, warunek.isEmpty(), *PolaTekstowe,
                                          *PolaLiczbowe);
    Query->SetSQL(sql + KlauzulaSortowania(DmQORListaKrajow_detail::Sortowanie, PoleSortowania, Rosnaco,
                                           u"order by Nazwa asc, KrajId asc"_s));
}

// The element must be a TDmQORKraj, as UtworzElement makes it, because the cast is unchecked. Only
// the code and the name go into the current row; KrajId and Aktywny keep their values.
void TDmQORListaKrajow::PrzepiszElement(TDmQORElement& element)
{
    auto& kraj = static_cast<TDmQORKraj&>(element);
    Query->FieldByName(u"Kod"_s).SetAsString(kraj.PodajKod());
    Query->FieldByName(u"Nazwa"_s).SetAsString(kraj.PodajNazwa());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKrajow::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORKraj>(nullptr, Wykazy);
}

// The row is kept, so records that refer to its KrajId still find it. An id that does not exist
// changes nothing, and repeating the call has no further effect.
void TDmQORListaKrajow::UsunElement(int id)
{
    PodajBazeDanych()->ExecSQL(u"update Kraj set Aktywny = 0 where KrajId = :Id"_s, {{u"Id"_s, id}});
}

void TDmQORListaKrajow::PrzywrocElement(int id)
{
    PodajBazeDanych()->ExecSQL(u"update Kraj set Aktywny = 1 where KrajId = :Id"_s, {{u"Id"_s, id}});
}
