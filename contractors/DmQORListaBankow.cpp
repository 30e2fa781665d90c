/*
 * Supplies the list of banks and finds a bank by number. UtworzZapytanie joins the status
 * condition, the context filters and the sort clause into one select, while PrzepiszElement copies
 * a bank record into the current row without running that select again. Deleting and restoring are
 * passed on to the bank functions with the list's database. The two free functions at the end use
 * no list: they query Bank directly, and the one for account numbers cuts out the clearing number
 * and hands it to the other.
 */
#include "contractors/DmQORListaBankow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/SortowanieSlownikow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

using namespace Qt::StringLiterals;

namespace DmQORListaBankow_detail
{

// Sortable columns, each with the text that follows it in the clause. BankId as the second key
// gives rows with equal names, addresses or numbers a fixed order; BankId itself needs none. The
// same table decides in CzyPoleSortowania which names are accepted.
const TPolaSortowaniaSlownika Sortowanie{
    {u"BankId", u""},
    {u"Nazwa", u", BankId asc"},
    {u"Adres", u", BankId asc"},
    {u"NrRozliBank", u", BankId asc"},
};

} // namespace DmQORListaBankow_detail

namespace banki = DmQORListaBankow_detail;

TDmQORListaBankow::TDmQORListaBankow(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    Query->GetFields().Add(u"BankId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Adres"_s, ftString);
    Query->GetFields().Add(u"Aktywny"_s, ftInteger);
    Query->GetFields().Add(u"NrRozliBank"_s, ftString);
}

bool TDmQORListaBankow::CzyAktywny()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

QString TDmQORListaBankow::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

void TDmQORListaBankow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                          TQORPolaFiltrowane& liczbowe)
{
    const QString sekcja = u"QorWyDok_DQorLiBa"_s;
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue"_s, u"Nazwa"_s), true);
    tekstowe.Dodaj(u"Adres"_s, TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00001"_s, u"Adres"_s),
                   true);
    tekstowe.Dodaj(u"NrRozliBank"_s, u"Numer rozliczeniowy banku"_s, true);
    liczbowe.Dodaj(u"BankId"_s, TMLgTools::GetString(sekcja, u"zDosAPolaLicDodajDostrue"_s, u"Id banku"_s),
                   true);
}

bool TDmQORListaBankow::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowaniaSlownika(banki::Sortowanie, nazwa).isEmpty();
}

// A name missing from the table goes to the base class unchanged, so the base decides what becomes
// of it.
void TDmQORListaBankow::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowaniaSlownika(banki::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaBankow::UtworzZapytanie()
{
    // Aktywny = Aktywny holds for each row where the column is not null. It restricts nothing
    // else, but the text then ends in a where clause in all three cases and further conditions can
    // follow it.
    const QString warunek = FiltrAktywne == 0   ? u"where Aktywny <> 0\r\n"_s
                            : FiltrAktywne == 1 ? u"where Aktywny = 0\r\n"_s
                                                : u"where Aktywny = Aktywny\r\n"_s;
    QString sql = u"select BankId, Nazwa, Adres, Aktywny, NrRozliBank\r\nfrom Bank\r\n"_s + warunek;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    // The sort clause has to come last, after the filters have added their conditions; the fourth
    // argument is the order to fall back on.
    Query->SetSQL(
        sql + u"\r\n"_s +
        KlauzulaSortowaniaSlownika(banki::Sortowanie, PoleSortowania, Rosnaco, u"order by BankId asc"_s));
}

// The cast is unchecked: `element` must be a TDmQORBank, the type UtworzElement creates. BankId is
// not copied, so the row keeps the id it has.
void TDmQORListaBankow::PrzepiszElement(TDmQORElement& element)
{
    auto& bank = static_cast<TDmQORBank&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(bank.PodajNazwe());
    Query->FieldByName(u"Adres"_s).SetAsString(bank.PodajAdres());
    Query->FieldByName(u"NrRozliBank"_s).SetAsString(bank.PodajNrRozliBank());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(bank.CzyAktywny() ? 1 : 0);
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaBankow::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORBank>(nullptr, Wykazy);
}

void TDmQORListaBankow::UsunElement(int id)
{
    UsunBank(*PodajBazeDanych(), id);
}

void TDmQORListaBankow::PrzywrocElement(int id)
{
    PrzywrocBank(*PodajBazeDanych(), id);
}

// Searching by number ignores leading zeros: "00123456" looks for 123456. Empty text does not
// convert and gives -1; without that test the failed conversion would yield 0 and the query would
// look for a bank numbered 0.
int ZnajdzBankWgNrRozliczeniowego(TDmQORWDWykazy* wykazy, const QString& numer)
{
    // The column holds numbers: a text that is none names no bank.
    bool liczba = false;
    const qlonglong nr = numer.trimmed().toLongLong(&liczba);
    if (!liczba)
        return -1;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select BankId from Bank where NrRozliBank = :Nr"_s);
    q.ParamByName(u"Nr"_s).SetAsLargeInt(nr);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName(u"BankId"_s).GetAsInteger();
}

// Spaces, dashes and a country prefix drop out because only the digits 0 to 9 are kept. "PL12 3456
// 7890 1111" becomes 12345678901111, and skipping the two check digits leaves 34567890. With two
// digits or fewer nothing remains and the result is -1.
int ZnajdzBankWgNumeruKonta(TDmQORWDWykazy* wykazy, const QString& numer)
{
    QString cyfry;
    for (const QChar c : numer)
        if (c >= u'0' && c <= u'9')
            cyfry.append(c);
    const QString rozliczeniowy = cyfry.mid(2, 8);
    return rozliczeniowy.isEmpty() ? -1 : ZnajdzBankWgNrRozliczeniowego(wykazy, rozliczeniowy);
}
