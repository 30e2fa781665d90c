/*
 * Lists the bank accounts from KontoBankowe with the currency code, bank name and warehouse name
 * beside each. Those three are not columns of the table: UtworzZapytanie computes them with
 * subqueries, WarunekFiltru turns filters on the first two into exists conditions, and
 * PrzepiszElement has to fetch them itself when it copies a record into the current row. Changes
 * in the columns of the select therefore concern the constructor's field list and PrzepiszElement
 * as well. ZnajdzKontoFirmy loads a list of its own and walks its rows to find one account.
 */
#include "contractors/DmQORListaKontBankowych.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/SortowanieSlownikow.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaKontBankowych_detail
{

const QString Sekcja = u"QorWyDok_DQorLiKB"_s;

// KodWaluty is an alias from the select, which order by may use although a where condition may
// not. KBId as the second key fixes the order of rows that are equal in the chosen column.
const TPolaSortowaniaSlownika Sortowanie{
    {u"KBId", u""},
    {u"Nazwa", u", KBId asc"},
    {u"Numer", u", KBId asc"},
    {u"KodWaluty", u", KBId asc"},
};

} // namespace DmQORListaKontBankowych_detail

namespace konta = DmQORListaKontBankowych_detail;

TDmQORListaKontBankowych::TDmQORListaKontBankowych(QObject* owner, TDmQORWDWykazy* wykazy,
                                                   bool bezBuforowania)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    Query->GetFields().Add(u"KBId"_s, ftInteger);
    for (const char* pole : {"Nazwa", "Numer", "Sufix"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
    for (const char* pole : {"Typ", "Domyslne", "Aktywne", "WalId"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    Query->GetFields().Add(u"KodWaluty"_s, ftString);
    Query->GetFields().Add(u"BankId"_s, ftInteger);
    Query->GetFields().Add(u"NazwaBanku"_s, ftString);
    Query->GetFields().Add(u"MagId"_s, ftInteger);
    Query->GetFields().Add(u"Magazyn"_s, ftString);
    // Changes only the text shown; GetAsInteger still returns the stored number. For null or a
    // type other than 0 and 1 `tekst` is left as it came.
    Query->FieldByName(u"Typ"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        if (!pole.GetIsNull() && (pole.GetAsInteger() == 0 || pole.GetAsInteger() == 1))
            tekst = TDmQORKontoBankowe::PodajNazweTypu(pole.GetAsInteger());
    });
    // Any value other than 0 reads as "tak", the same test as in CzyDomyslne; null leaves `tekst`
    // untouched.
    Query->FieldByName(u"Domyslne"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        if (!pole.GetIsNull())
            tekst = pole.GetAsInteger() != 0
                        ? TMLgTools::GetString(konta::Sekcja, u"TDmQORLiQueryFieText_00001"_s, u"tak"_s)
                        : TMLgTools::GetString(konta::Sekcja, u"TDmQORLiQueryFieText"_s, u"nie"_s);
    });
}

bool TDmQORListaKontBankowych::CzyAktywne()
{
    return Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
}

bool TDmQORListaKontBankowych::CzyDomyslne()
{
    return Query->FieldByName(u"Domyslne"_s).GetAsInteger() != 0;
}

QString TDmQORListaKontBankowych::PodajNazweBanku()
{
    return Query->FieldByName(u"NazwaBanku"_s).GetAsString();
}

// The trimming matters beyond display: ZnajdzKontoFirmy compares this text with a trimmed number.
QString TDmQORListaKontBankowych::PodajOpis()
{
    return Query->FieldByName(u"Numer"_s).GetAsString().trimmed();
}

void TDmQORListaKontBankowych::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                                 TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, TMLgTools::GetString(konta::Sekcja, u"zDosAPolaTekDodajDostrue"_s, u"Opis"_s),
                   true);
    tekstowe.Dodaj(u"Numer"_s,
                   TMLgTools::GetString(konta::Sekcja, u"zDosAPolaTekDodajDostrue_00001"_s, u"Nr konta"_s),
                   true);
    // The last argument names the column to filter by inside the subquery. Its alias W must be the
    // one WarunekFiltru opens for KodWaluty, and likewise B below for NazwaBanku; renaming an
    // alias in one place only breaks the SQL.
    tekstowe.Dodaj(u"KodWaluty"_s,
                   TMLgTools::GetString(konta::Sekcja, u"zDosAPolaTekDodajDostrue_00002"_s, u"Kod waluty"_s),
                   true, u"W.Kod"_s);
    tekstowe.Dodaj(u"NazwaBanku"_s,
                   TMLgTools::GetString(konta::Sekcja, u"zDosAPolaTekDodajDostrue_00003"_s, u"Nazwa banku"_s),
                   true, u"B.Nazwa"_s);
    liczbowe.Dodaj(u"KBId"_s,
                   TMLgTools::GetString(konta::Sekcja, u"zDosAPolaLicDodajDostrue"_s, u"Id konta"_s), true);
}

bool TDmQORListaKontBankowych::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowaniaSlownika(konta::Sortowanie, nazwa).isEmpty();
}

// A name the table does not know is passed to the base class as given.
void TDmQORListaKontBankowych::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowaniaSlownika(konta::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

// Gives the text to put before and after a filter's own condition. For KodWaluty a condition on
// W.Kod ends up inside "exists (select ... where W.WalId = KontoBankowe.WalId and ...)", so an
// account without a matching currency row does not pass it. For other fields both texts stay
// untouched and the condition stands by itself.
void TDmQORListaKontBankowych::WarunekFiltru(QString& przed, QString& po, const QString& pole)
{
    if (pole.compare(u"KodWaluty"_s, Qt::CaseInsensitive) == 0) {
        przed = u"exists (select W.WalId from Waluta W where W.WalId = KontoBankowe.WalId and "_s;
        po = u")"_s;
    } else if (pole.compare(u"NazwaBanku"_s, Qt::CaseInsensitive) == 0) {
        przed = u"exists (select B.BankId from Bank B where B.BankId = KontoBankowe.BankId and "_s;
        po = u")"_s;
    }
}

void TDmQORListaKontBankowych::UtworzZapytanie()
{
    // Subqueries instead of joins keep exactly one row per account: a missing bank, currency or
    // warehouse gives a null name rather than losing the account, and limit 1 keeps each subquery
    // to a single value. They also leave the column names in the conditions below unambiguous.
    QString sql = u"select KBId, Nazwa, Numer, Domyslne, Typ, Sufix, WalId, BankId, MagId, Aktywne,\r\n"
                  "(select Kod from Waluta where WalId = KontoBankowe.WalId limit 1) as KodWaluty,\r\n"
                  "(select Nazwa from Bank where BankId = KontoBankowe.BankId limit 1) as NazwaBanku,\r\n"
                  "(select Nazwa from Magazyn where MagId = KontoBankowe.MagId limit 1) as Magazyn\r\n"
                  "from KontoBankowe\r\n"_s;
    // Each branch writes a where, the last one true for any non-null Aktywne, because the
    // conditions that follow begin with "and".
    sql += FiltrAktywne == 0   ? u"where Aktywne <> 0\r\n"_s
           : FiltrAktywne == 1 ? u"where Aktywne = 0\r\n"_s
                               : u"where Aktywne = Aktywne\r\n"_s;
    // The filters are the list's own integers, never outside text.
    if (FiltrBankId > 0)
        sql += u"and BankId = %1\r\n"_s.arg(FiltrBankId);
    if (FiltrTyp > 0)
        sql += u"and Typ = %1\r\n"_s.arg(FiltrTyp);
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe,
                                          &TDmQORListaKontBankowych::WarunekFiltru);
    QString porzadek =
        KlauzulaSortowaniaSlownika(konta::Sortowanie, PoleSortowania, Rosnaco, u"order by KBId asc"_s);
    // The 9 characters replaced are "order by " with its space, so the clause must begin with
    // exactly that. "order by KBId asc" becomes "order by Domyslne desc, KBId asc": default
    // accounts come first and the chosen order applies within both groups.
    if (DomyslneNaPoczatku)
        porzadek.replace(0, 9, u"order by Domyslne desc, "_s);
    Query->SetSQL(sql + porzadek);
}

// The cast is unchecked, so `element` must be the TDmQORKontoBankowe that UtworzElement creates.
// KBId is not written; the row keeps its own.
void TDmQORListaKontBankowych::PrzepiszElement(TDmQORElement& element)
{
    auto& konto = static_cast<TDmQORKontoBankowe&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(konto.PodajNazwe());
    Query->FieldByName(u"Numer"_s).SetAsString(konto.PodajNumer());
    Query->FieldByName(u"Sufix"_s).SetAsString(konto.PodajSufix());
    Query->FieldByName(u"Aktywne"_s).SetAsInteger(konto.CzyAktywne() ? 1 : 0);
    Query->FieldByName(u"Domyslne"_s).SetAsInteger(konto.CzyDomyslne() ? 1 : 0);
    Query->FieldByName(u"Typ"_s).SetAsInteger(konto.PodajTyp());
    Query->FieldByName(u"WalId"_s).SetAsInteger(konto.PodajWalId());
    Query->FieldByName(u"BankId"_s).SetAsInteger(konto.PodajBankId());
    // A negative id stands for no warehouse. The name is cleared with the id, or the row would go
    // on showing the previous warehouse.
    if (konto.PodajMagId() < 0) {
        Query->FieldByName(u"MagId"_s).SetNull();
        Query->FieldByName(u"Magazyn"_s).SetNull();
    } else
        Query->FieldByName(u"MagId"_s).SetAsInteger(konto.PodajMagId());
    // The account record supplies only the ids of its currency and bank, so both records are
    // loaded to get the code and the name that the select would have computed.
    auto waluta = Utworz<TDmQORWaluta>(nullptr, Wykazy);
    waluta->Wczytaj(konto.PodajWalId());
    Query->FieldByName(u"KodWaluty"_s).SetAsString(waluta->PodajKod());
    auto bank = Utworz<TDmQORBank>(nullptr, Wykazy);
    bank->Wczytaj(konto.PodajBankId());
    Query->FieldByName(u"NazwaBanku"_s).SetAsString(bank->PodajNazwe());
    if (konto.PodajMagId() > 0) {
        // The warehouse record lives above this folder; its name is all the row needs.
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select Nazwa from Magazyn where MagId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(konto.PodajMagId());
        q.Open();
        // A warehouse that is gone fails the copy as a record's load would.
        if (q.IsEmpty())
            throw EQORWDError(2001);
        Query->FieldByName(u"Magazyn"_s).SetAsString(q.FieldByName(u"Nazwa"_s).GetAsString());
    }
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKontBankowych::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORKontoBankowe>(nullptr, Wykazy);
}

void TDmQORListaKontBankowych::UsunElement(int id)
{
    TDmQORKontoBankowe::Usun(*PodajBazeDanych(), id);
}

void TDmQORListaKontBankowych::PrzywrocElement(int id)
{
    TDmQORKontoBankowe::Przywroc(*PodajBazeDanych(), id);
}

// An empty or blank `numer` asks for the default account, otherwise the trimmed number must match
// exactly, inner spaces included. The first matching row wins, and only rows let through by the
// list's initial filters are seen. Both results are cleared at the start, so they are empty when
// the answer is false.
bool ZnajdzKontoFirmy(TDmQORWDWykazy* wykazy, const QString& numer, QString& konto, QString& bank)
{
    konto.clear();
    bank.clear();
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, wykazy);
    lista->Wczytaj();
    const QString szukany = numer.trimmed();
    // The conditional picks the test for each row: the default flag when no number was given, the
    // number otherwise. PodajOpis and PodajNazweBanku read the current row, so the results are
    // taken before the loop moves on.
    for (lista->Query->First(); !lista->Query->GetEof(); lista->Query->Next())
        if (szukany.isEmpty() ? lista->CzyDomyslne() : lista->PodajOpis() == szukany) {
            konto = lista->PodajOpis();
            bank = lista->PodajNazweBanku();
            return true;
        }
    return false;
}
