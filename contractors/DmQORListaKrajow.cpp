/*
 * Builds the select that fills the country list and keeps a loaded row in step with the country
 * record edited from it. The status filter, the context filters and the sort choice are read only
 * when UtworzZapytanie runs, so a change to them shows after the statement is built and opened
 * again. One sort table serves both the check of a column name and the order clause. Creating,
 * deleting and restoring go to the country record's own code, and PrzepiszElement then refreshes
 * the current row without a new read.
 */
#include "contractors/DmQORListaKrajow.h"

#include "contractors/DmQORKraj.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/SortowanieSlownikow.h"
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

// The second text follows the chosen column in the order clause. It ends with KrajId, so countries
// with equal names or codes keep a fixed order; KrajId itself is unique and needs nothing after
// it.
const TPolaSortowaniaSlownika Sortowanie{
    {u"KrajId", u""},
    {u"Nazwa", u", KrajId asc"},
    {u"Kod", u", KrajId asc"},
    {u"KodWaluty", u", Kod %1, KrajId asc"},
};

} // namespace DmQORListaKrajow_detail

TDmQORListaKrajow::TDmQORListaKrajow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy,
                                     bool edytowalny)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania), Edytowalny(edytowalny)
{
    for (const char* pole : {"KrajId", "WalId", "Aktywny"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    for (const char* pole : {"Nazwa", "Kod", "KodWaluty"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
}

QString TDmQORListaKrajow::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

bool TDmQORListaKrajow::CzyAktywny()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORListaKrajow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                          TQORPolaFiltrowane& liczbowe)
{
    const QString sekcja = u"QorWyDok_DQorLiKr"_s;
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00003"_s, u"Nazwa"_s),
                   true);
    tekstowe.Dodaj(u"Kod"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00004"_s, u"Kod kraju"_s), true);
    // The code of the country's currency row: a country without one matches no condition.
    tekstowe.Dodaj(u"KodWaluty"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00005"_s, u"Kod waluty"_s), true,
                   u"(select Kod from Waluta where WalId = Kraj.WalId)"_s);
    liczbowe.Dodaj(u"KrajId"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id kraju"_s), true);
}

bool TDmQORListaKrajow::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowaniaSlownika(DmQORListaKrajow_detail::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaKrajow::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowaniaSlownika(DmQORListaKrajow_detail::Sortowanie, nazwa);
    // A known name is passed on in the spelling of the sort table, an unknown one unchanged.
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaKrajow::UtworzZapytanie()
{
    // The third case still writes a where clause, true for any row whose Aktywny is not null,
    // because the filter conditions are added to the end of this text.
    const QString warunek = FiltrAktywne == faAktywne    ? u" where Aktywny <> 0\r\n"_s
                            : FiltrAktywne == faUsuniete ? u" where Aktywny = 0\r\n"_s
                                                         : u" where Aktywny = Aktywny\r\n"_s;
    // The currency code comes from a subselect, so a country without a currency stays in the list
    // with an empty KodWaluty. SQL does not let a where clause use that alias, which is why
    // SpiszDostepnePola gives the filter the whole subselect.
    QString sql =
        u"select KrajId, Nazwa, Kod, WalId, Aktywny, (select Kod from Waluta where WalId = Kraj.WalId) "
        "as KodWaluty\r\nfrom Kraj\r\n"_s +
        warunek;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    Query->SetSQL(sql + u"\r\n"_s +
                  KlauzulaSortowaniaSlownika(DmQORListaKrajow_detail::Sortowanie, PoleSortowania, Rosnaco,
                                             u"order by KrajId asc"_s));
}

void TDmQORListaKrajow::PrzepiszElement(TDmQORElement& element)
{
    auto& kraj = static_cast<TDmQORKraj&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(kraj.PodajNazwa());
    Query->FieldByName(u"Kod"_s).SetAsString(kraj.PodajKod());
    TMField& walId = Query->FieldByName(u"WalId"_s);
    // A negative id means no currency and is stored in the row as null, as the database would give
    // it.
    if (kraj.PodajWalId() < 0)
        walId.SetNull();
    else
        walId.SetAsInteger(kraj.PodajWalId());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(kraj.CzyAktywny() ? 1 : 0);
    // KodWaluty is no property of the country, so the code is looked up again from the currency
    // record; otherwise the row would show the old code after a change of currency.
    auto waluta = Utworz<TDmQORWaluta>(nullptr, Wykazy);
    waluta->Wczytaj(kraj.PodajWalId());
    Query->FieldByName(u"KodWaluty"_s).SetAsString(waluta->PodajKod());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKrajow::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORKraj>(nullptr, Wykazy, Edytowalny);
}

void TDmQORListaKrajow::UsunElement(int id)
{
    UsunKraj(*PodajBazeDanych(), id);
}

void TDmQORListaKrajow::PrzywrocElement(int id)
{
    PrzywrocKraj(*PodajBazeDanych(), id);
}
