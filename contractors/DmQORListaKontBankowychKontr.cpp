/*
 * Builds the query for contractors' bank accounts, fills its rows from account records, and
 * carries unsaved edits through reloads and into the contractor's save. Before a reload
 * `CzyOdswiezac` copies edited rows into `NoweKonta` and `ZmienioneKonta`, and `PoOtwarciu` puts
 * them back into the fresh rows. Saving takes two steps: `ZapiszZmiany` writes to the database,
 * and `PrzyjmijZapis` must follow only once the contractor's own save has succeeded. Row scans go
 * through `UstawPozycje`, so many methods leave the list on a different row than they found it.
 */
#include "contractors/DmQORListaKontBankowychKontr.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/NumerKontaDoPorownania.h"
#include "contractors/QORDaneImpKontrahenta.h"
#include "contractors/SortowanieSlownikow.h"
#include "contractors/SzukanieKontrahentow.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace DmQORListaKontBankowychKontr_detail
{

// The second text follows the column in the sort clause: KBKId breaks ties, so accounts with equal
// names or currencies keep a fixed order. KBKId itself needs no tie-breaker.
const TPolaSortowaniaSlownika Sortowanie{
    {u"KBKId", u""},
    {u"Nazwa", u", KBKId asc"},
    {u"Numer", u", KBKId asc"},
    {u"KodWaluty", u", KBKId asc"},
    {u"NazwaBanku", u", KBKId asc"},
    {u"NazwaKontrahenta", u", KBKId asc"},
};

// Three outcomes: null shows as empty text, 0 as "nie", any other number as "tak".
void TakNie(TMField& pole, QString& tekst, bool)
{
    tekst = pole.GetIsNull() ? QString() : pole.GetAsInteger() != 0 ? u"tak"_s : u"nie"_s;
}

// Linear search by account id. The pointer is borrowed: the set still owns the record, so it must
// not be used after `WyczyscKonta`.
TDmQORKontoBankoweKontr* ZnajdzZapamietane(TDmQORListaKontBankowychKontr::TKonta& konta, int id)
{
    for (auto& k : konta)
        if (k->PodajId() == id)
            return k.get();
    return nullptr;
}

} // namespace DmQORListaKontBankowychKontr_detail

namespace kbk = DmQORListaKontBankowychKontr_detail;

TDmQORListaKontBankowychKontr::TDmQORListaKontBankowychKontr(QObject* owner, TDmQORWDWykazy* wykazy,
                                                             bool bezBuforowania)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    // The fields must exist before the text handlers below can be attached, and their names must
    // match the columns and aliases selected in `UtworzZapytanie`.
    Query->GetFields().Add(u"KBKId"_s, ftInteger);
    Query->GetFields().Add(u"Numer"_s, ftString);
    Query->GetFields().Add(u"KontrId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    for (const char* pole : {"Typ", "Domyslne", "Aktywne", "WykazVat", "PowKBKId", "BankId", "WalId"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    for (const char* pole : {"KodWaluty", "NazwaBanku", "NazwaKontrahenta"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
    // Only types 0 and 1 have a name to show; null or any other number gives empty text while the
    // field keeps its stored value.
    Query->FieldByName(u"Typ"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        const bool znany = !pole.GetIsNull() && (pole.GetAsInteger() == 0 || pole.GetAsInteger() == 1);
        tekst = znany ? TDmQORKontoBankowe::PodajNazweTypu(pole.GetAsInteger()) : QString();
    });
    Query->FieldByName(u"Domyslne"_s).SetOnGetText(&kbk::TakNie);
    Query->FieldByName(u"WykazVat"_s).SetOnGetText(&kbk::TakNie);
}

TDmQORListaKontBankowychKontr::~TDmQORListaKontBankowychKontr()
{
    // Released in the destructor body, while the list's own members and its base are still whole.
    WyczyscKonta(NoweKonta);
    WyczyscKonta(ZmienioneKonta);
}

void TDmQORListaKontBankowychKontr::WyczyscKonta(TKonta& konta)
{
    // Removes records one at a time from the back, so they go in reverse order of joining.
    while (!konta.empty())
        konta.pop_back();
}

void TDmQORListaKontBankowychKontr::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                                      TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, u"Opis"_s, true);
    tekstowe.Dodaj(u"Numer"_s, u"Nr konta"_s, true);
    // The last argument names the column as it is seen inside the subquery that `WarunekFiltru`
    // opens, so the aliases W, B and K must stay the same in both places.
    tekstowe.Dodaj(u"KodWaluty"_s, u"Kod waluty"_s, true, u"W.Kod"_s);
    tekstowe.Dodaj(u"NazwaBanku"_s, u"Nazwa banku"_s, true, u"B.Nazwa"_s);
    tekstowe.Dodaj(u"NazwaKontrahenta"_s, u"Nazwa kontrahenta"_s, true, u"K.Nazwa"_s);
    liczbowe.Dodaj(u"KBKId"_s, u"Id konta"_s, true);
}

bool TDmQORListaKontBankowychKontr::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowaniaSlownika(kbk::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaKontBankowychKontr::UstawPoleSortowania(const QString& nazwa)
{
    // The name is replaced by the table's own spelling when it is found there; an unknown name
    // goes to the base class unchanged.
    const QString pole = ZnajdzPoleSortowaniaSlownika(kbk::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

// Called back while context conditions are added. For a derived column it wraps the condition:
// KodWaluty gets "exists (select ... and " before the test on W.Kod and ")" after it. For other
// columns both texts stay as they came.
void TDmQORListaKontBankowychKontr::WarunekFiltru(QString& przed, QString& po, const QString& pole)
{
    // Set for plain columns too, before the lookup, because `PoOtwarciu` has to know about any
    // context condition, not just the wrapped ones.
    FiltrKontekstowyUzyty = true;
    // The derived columns are searched in their source tables.
    static const struct {
        const char16_t* Pole;
        const char16_t* Przed;
    } zrodla[] = {
        {u"KodWaluty", u"exists (select W.WalId from Waluta W where W.WalId = KontoBankoweKontr.WalId and "},
        {u"NazwaBanku",
         u"exists (select B.BankId from Bank B where B.BankId = KontoBankoweKontr.BankId and "},
        {u"NazwaKontrahenta",
         u"exists (select K.KontrId from Kontrahent K where K.KontrId = KontoBankoweKontr.KontrId and "},
    };
    for (const auto& z : zrodla)
        if (pole.compare(QString::fromUtf16(z.Pole), Qt::CaseInsensitive) == 0) {
            przed = QString::fromUtf16(z.Przed);
            po = u")"_s;
        }
}

void TDmQORListaKontBankowychKontr::UtworzZapytanie()
{
    // Must be cleared before the conditions are added below, since only the `WarunekFiltru`
    // callback sets it again. Otherwise a removed filter would go on holding back new accounts.
    FiltrKontekstowyUzyty = false;
    QString sql =
        u"select KBKId, Numer, KontrId, Nazwa, Typ, Domyslne, Aktywne, WykazVat, PowKBKId, BankId, WalId,\r\n"
        "(select Kod from Waluta where WalId = KontoBankoweKontr.WalId limit 1) as KodWaluty,\r\n"
        "(select Nazwa from Bank where BankId = KontoBankoweKontr.BankId limit 1) as NazwaBanku,\r\n"
        "(select Nazwa from Kontrahent where KontrId = KontoBankoweKontr.KontrId limit 1) as "
        "NazwaKontrahenta\r\n"
        "from KontoBankoweKontr\r\n"_s;
    // Each branch writes a "where", even the one for all accounts, so that every later filter can
    // simply append "and ...".
    sql += FiltrAktywne == 0   ? u"where Aktywne <> 0\r\n"_s
           : FiltrAktywne == 1 ? u"where Aktywne = 0\r\n"_s
                               : u"where Aktywne = Aktywne\r\n"_s;
    // The filters are the list's own integers, never outside text.
    if (FiltrKontrId > 0 || NowyKontrahent)
        sql += u"and KontrId = %1\r\n"_s.arg(FiltrKontrId);
    if (FiltrBankId > 0)
        sql += u"and BankId = %1\r\n"_s.arg(FiltrBankId);
    if (FiltrTyp > 0)
        sql += u"and Typ = %1\r\n"_s.arg(FiltrTyp);
    if (FiltrWykazVat > 0)
        sql += u"and WykazVat = %1\r\n"_s.arg(FiltrWykazVat);
    TQORFiltrKontekstowy::DodajWarunkiSQL(
        FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe,
        [this](QString& przed, QString& po, const QString& pole) { WarunekFiltru(przed, po, pole); });
    // With no usable sort column the rows fall back to KBKId order.
    QString porzadek =
        KlauzulaSortowaniaSlownika(kbk::Sortowanie, PoleSortowania, Rosnaco, u"order by KBKId asc"_s);
    // Replaces the 9 characters of "order by " at the start, so "order by KBKId asc" becomes
    // "order by Domyslne desc, KBKId asc". This relies on the clause beginning with exactly that
    // text.
    if (DomyslneNaPoczatku)
        porzadek.replace(0, 9, u"order by Domyslne desc, "_s);
    Query->SetSQL(sql + porzadek);
}

QString TDmQORListaKontBankowychKontr::PodajOpis()
{
    return Query->FieldByName(u"Numer"_s).GetAsString().trimmed();
}

// Copies the record into the current row, then looks up the three derived names, which the record
// does not supply itself. The lookups load other records, so this costs more than a plain copy and
// can throw after part of the row has been set.
void TDmQORListaKontBankowychKontr::PrzepiszElement(TDmQORElement& element)
{
    auto& konto = static_cast<TDmQORKontoBankoweKontr&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(konto.PodajNazwe());
    Query->FieldByName(u"Numer"_s).SetAsString(konto.PodajNumer());
    Query->FieldByName(u"KontrId"_s).SetAsInteger(konto.PodajKontrId());
    Query->FieldByName(u"Aktywne"_s).SetAsInteger(konto.CzyAktywne() ? 1 : 0);
    Query->FieldByName(u"Domyslne"_s).SetAsInteger(konto.CzyDomyslne() ? 1 : 0);
    Query->FieldByName(u"WykazVat"_s).SetAsInteger(konto.CzyWykazVat() ? 1 : 0);
    Query->FieldByName(u"Typ"_s).SetAsInteger(konto.PodajTyp());
    Query->FieldByName(u"WalId"_s).SetAsInteger(konto.PodajWalId());
    // The link is shown in the row too, so that a reload compares and keeps it with the other values.
    if (konto.PodajPowKBKId() > 0)
        Query->FieldByName(u"PowKBKId"_s).SetAsInteger(konto.PodajPowKBKId());
    else
        Query->FieldByName(u"PowKBKId"_s).SetNull();
    // Having no bank is held as null, and the name is cleared along with the id; otherwise the row
    // would go on showing the previous bank.
    if (konto.PodajBankId() > 0)
        Query->FieldByName(u"BankId"_s).SetAsInteger(konto.PodajBankId());
    else {
        Query->FieldByName(u"BankId"_s).SetNull();
        Query->FieldByName(u"NazwaBanku"_s).SetNull();
    }
    // A currency is mandatory: a negative id or any failure to load it ends as error 3004.
    auto waluta = Utworz<TDmQORWaluta>(nullptr, Wykazy);
    try {
        if (konto.PodajWalId() < 0)
            throw EQORWDError(3004);
        waluta->Wczytaj(konto.PodajWalId());
    } catch (const EQORWDError& blad) {
        // An error already numbered 3004, including the one thrown just above, passes on as it is;
        // others are wrapped with the original as their cause.
        if (blad.MacCode() == 3004)
            throw;
        throw EQORWDError(3004, &blad);
    } catch (const std::exception& blad) {
        throw EQORWDError(3004, &blad);
    }
    Query->FieldByName(u"KodWaluty"_s).SetAsString(waluta->PodajKod());
    // Unlike the currency, the bank is optional, and an error while loading it passes on
    // untranslated.
    if (konto.PodajBankId() > 0) {
        auto bank = Utworz<TDmQORBank>(nullptr, Wykazy);
        bank->Wczytaj(konto.PodajBankId());
        Query->FieldByName(u"NazwaBanku"_s).SetAsString(bank->PodajNazwe());
    }
    // The helper also returns the tax number, which the row has no use for.
    QString nip;
    Query->FieldByName(u"NazwaKontrahenta"_s)
        .SetAsString(konto.PodajKontrId() < 0
                         ? QString()
                         : PobierzNazweINipKontrahenta(Wykazy, konto.PodajKontrId(), nip));
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKontBankowychKontr::UtworzElement(TDmQORElement*)
{
    // The pattern element is ignored: the record starts empty and belongs to the caller.
    return Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy);
}

void TDmQORListaKontBankowychKontr::UsunElement(int id)
{
    // Goes straight to the database by id; the rows and the kept sets are not touched here.
    TDmQORKontoBankoweKontr::Usun(*PodajBazeDanych(), id);
}

void TDmQORListaKontBankowychKontr::PrzywrocElement(int id)
{
    TDmQORKontoBankoweKontr::Przywroc(*PodajBazeDanych(), id);
}

bool TDmQORListaKontBankowychKontr::CzyAktywne()
{
    return Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
}

bool TDmQORListaKontBankowychKontr::CzyDomyslne()
{
    return Query->FieldByName(u"Domyslne"_s).GetAsInteger() != 0;
}

QString TDmQORListaKontBankowychKontr::PodajNazweBanku()
{
    return Query->FieldByName(u"NazwaBanku"_s).GetAsString();
}

TDmQORKontoBankoweKontr& TDmQORListaKontBankowychKontr::PodajKonto()
{
    // The cast holds because `UtworzElement` makes no other kind of record for this list.
    return static_cast<TDmQORKontoBankoweKontr&>(*PodajElement());
}

// Prefers the record, which holds the edits in memory, and otherwise reads the field. Asking
// `CzyMaElement` first avoids loading a record for each row just to compare numbers. `IdWiersza`
// and `DomyslneWiersza` work the same way.
QString TDmQORListaKontBankowychKontr::NumerWiersza()
{
    return CzyMaElement() ? PodajKonto().PodajNumer() : Query->FieldByName(u"Numer"_s).GetAsString();
}

int TDmQORListaKontBankowychKontr::IdWiersza()
{
    return CzyMaElement() ? PodajKonto().PodajId() : PodajId();
}

bool TDmQORListaKontBankowychKontr::DomyslneWiersza()
{
    return CzyMaElement() ? PodajKonto().CzyDomyslne() : CzyDomyslne();
}

TDmQORKontoBankoweKontr* TDmQORListaKontBankowychKontr::PodajKontoDomyslne()
{
    // Every row passed on the way gets its record loaded, since the test is made on records and
    // not on fields.
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        TDmQORKontoBankoweKontr& konto = PodajKonto();
        if (konto.CzyAktywne() && konto.CzyDomyslne())
            return &konto;
    }
    return nullptr;
}

int TDmQORListaKontBankowychKontr::PodajBankIdKonta(const QString& numer)
{
    // Both sides are reduced to digits, so "PL 12 34" finds a row holding "1234". The first
    // matching row decides, and the position stays on it.
    const QString szukany = TylkoCyfry(numer);
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (TylkoCyfry(NumerWiersza()) == szukany)
            return CzyMaElement() ? PodajKonto().PodajBankId() : Query->FieldByName(u"BankId"_s).GetAsId();
    }
    return -1;
}

int TDmQORListaKontBankowychKontr::PodajIdKontaONumerze(int kontrId, const QString& numer)
{
    int id = -1;
    // The yes-or-no answer is not needed: the id stays -1 when the number is free.
    CzyNumerWolny(Wykazy, kontrId, numer, &id);
    return id;
}

// Looks in three places in turn: the rows, the kept new accounts, then the database. The row at
// `pozycja` is not compared with itself but supplies the account's own id for the last step.
bool TDmQORListaKontBankowychKontr::CzyNumerUnikalny(bool, const QString& numer, int pozycja)
{
    // The rows compare digits only, so a number typed without its country letters is still the one a row
    // holds with them; the stored accounts are then asked with those digits.
    const QString szukany = TylkoCyfry(numer);
    int wlasnyId = -1;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (i == pozycja)
            wlasnyId = IdWiersza();
        else if (TylkoCyfry(NumerWiersza()) == szukany)
            return false;
    }
    // Accounts kept out of the rows by the filters are the contractor's too.
    for (auto& k : NoweKonta)
        if (TylkoCyfry(k->PodajNumer()) == szukany)
            return false;
    int kbkId = -1;
    // A stored match is fine when it is the edited account itself: with account 7 in the row at
    // `pozycja`, a match with id 7 passes and one with id 9 does not. For `pozycja` -1 the own id
    // stays -1, so any stored match with a real id refuses the number.
    return CzyNumerWolny(Wykazy, FiltrKontrId, szukany, &kbkId) || kbkId < 1 || kbkId == wlasnyId;
}

// Follows the same three steps as `CzyNumerUnikalny`, looking for a default mark instead of a
// number.
bool TDmQORListaKontBankowychKontr::CzyInneDomyslne(int pozycja)
{
    int wlasnyId = -1;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (i == pozycja)
            wlasnyId = IdWiersza();
        else if (DomyslneWiersza())
            return true;
    }
    for (auto& k : NoweKonta)
        if (k->CzyDomyslne())
            return true;
    // The stored default counts even when memory has cleared it: the record's own save clears it.
    const int zapisane = PodajIdKontaDomyslnego(Wykazy, FiltrKontrId);
    // With 5 as the stored default, the answer is false for account 5 itself and true for any
    // other account, a new one included.
    return zapisane >= 1 && zapisane != wlasnyId;
}

void TDmQORListaKontBankowychKontr::UsunInneDomyslne(int pozycja)
{
    for (int i = 0; i < PodajIlosc(); ++i) {
        if (i == pozycja)
            continue;
        UstawPozycje(i);
        // The row value is checked first, so records are loaded only for rows that carry the mark.
        if (!DomyslneWiersza())
            continue;
        PodajKonto().UstawDomyslne(false);
        OdswiezWiersz(false);
    }
    // The kept copies have to lose the mark as well, or `PoOtwarciu` would bring it back into the
    // rows after the next reload.
    for (TKonta* konta : {&NoweKonta, &ZmienioneKonta})
        for (auto& k : *konta)
            k->UstawDomyslne(false);
}

void TDmQORListaKontBankowychKontr::PowiazKonto(TDmQORKontoBankoweKontr& konto, int pozycja)
{
    // The position is a snapshot taken now and is what the record hands back to the checks, so the
    // record must be bound again if its row moves.
    konto.PozycjaNaLiscie = pozycja;
    konto.BezKontrahenta = NowyKontrahent;
    // The lambdas hold a bare pointer to the list, so the record must not run its checks after the
    // list is gone.
    konto.OnCzyNumerUnikalny = [this](bool nowy, const QString& numer, int p) {
        return CzyNumerUnikalny(nowy, numer, p);
    };
    konto.OnCzyInneDomyslne = [this](int p, TDmQORKontoBankoweKontr&) { return CzyInneDomyslne(p); };
    konto.OnUsunInneDomyslne = [this](int p, TDmQORKontoBankoweKontr&) { UsunInneDomyslne(p); };
    // These two are copied as they stand now; a handler assigned to the list later does not reach
    // records already bound.
    konto.OnCzyCzynnyPodatnikVat = OnCzyCzynnyPodatnikVat;
    konto.OnSprawdzWykazVat = OnSprawdzWykazVat;
}

TDmQORListaKontBankowychKontr::TKonto
TDmQORListaKontBankowychKontr::KopiujKonto(TDmQORKontoBankoweKontr& konto)
{
    auto kopia = Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy);
    // Makes the record new before the values go in, so that saving the copy inserts an account and
    // never updates the source's.
    kopia->Nowy();
    PrzepiszKonto(*kopia, konto);
    return kopia;
}

// Neither the id nor the position and checks lent by `PowiazKonto` are copied. The target keeps
// its identity, which lets the same method fill new copies, loaded copies and row records.
void TDmQORListaKontBankowychKontr::PrzepiszKonto(TDmQORKontoBankoweKontr& cel,
                                                  TDmQORKontoBankoweKontr& zrodlo)
{
    cel.UstawNumer(zrodlo.PodajNumer());
    cel.UstawKontrId(zrodlo.PodajKontrId());
    cel.UstawNazwe(zrodlo.PodajNazwe());
    cel.UstawAktywne(zrodlo.CzyAktywne());
    cel.UstawDomyslne(zrodlo.CzyDomyslne());
    cel.UstawWykazVat(zrodlo.CzyWykazVat());
    cel.UstawTyp(zrodlo.PodajTyp());
    cel.UstawWalId(zrodlo.PodajWalId());
    cel.UstawBankId(zrodlo.PodajBankId());
    cel.UstawPowKBKId(zrodlo.PodajPowKBKId());
}

// The list of values must stay in step with `PrzepiszKonto`: one copied there but not compared
// here could leave an outdated kept copy unnoticed.
bool TDmQORListaKontBankowychKontr::CzyRozneKonta(TDmQORKontoBankoweKontr& a, TDmQORKontoBankoweKontr& b)
{
    return a.PodajNumer() != b.PodajNumer() || a.PodajKontrId() != b.PodajKontrId() ||
           a.PodajNazwe() != b.PodajNazwe() || a.CzyAktywne() != b.CzyAktywne() ||
           a.CzyDomyslne() != b.CzyDomyslne() || a.CzyWykazVat() != b.CzyWykazVat() ||
           a.PodajTyp() != b.PodajTyp() || a.PodajWalId() != b.PodajWalId() ||
           a.PodajBankId() != b.PodajBankId() || a.PodajPowKBKId() != b.PodajPowKBKId();
}

void TDmQORListaKontBankowychKontr::ZapamietajZmiane(TDmQORKontoBankoweKontr& konto, bool dodaj)
{
    // New accounts have no stored account to match by id; `CzyOdswiezac` keeps them in `NoweKonta`
    // instead.
    if (konto.CzyNowy())
        return;
    if (TDmQORKontoBankoweKontr* zapamietane = kbk::ZnajdzZapamietane(ZmienioneKonta, konto.PodajId())) {
        PrzepiszKonto(*zapamietane, konto);
        return;
    }
    if (!dodaj)
        return;
    // A copy of the stored account, not a new record: it is written as an update of that account, keeping
    // what the list does not show.
    auto kopia = Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy);
    kopia->Wczytaj(konto.PodajId());
    PrzepiszKonto(*kopia, konto);
    ZmienioneKonta.push_back(std::move(kopia));
}

void TDmQORListaKontBankowychKontr::AktualizujZapamietane(TDmQORKontoBankoweKontr& konto)
{
    // Only refreshes a copy that is already kept; an account without one is left alone.
    ZapamietajZmiane(konto, false);
}

bool TDmQORListaKontBankowychKontr::ZachowajZmiany()
{
    return CzyOdswiezac();
}

// Gathers the edits held in the rows before a reload replaces them. Both ways out return true, so
// it never refuses the reload. Each call adds a copy of every new row to `NoweKonta`, so the
// reload must follow: a second call on the same rows would keep them twice.
bool TDmQORListaKontBankowychKontr::CzyOdswiezac()
{
    // Without editing in memory, an open query or any rows there is nothing to gather.
    if (!EdycjaWPamieci || !Query->GetActive() || Query->IsEmpty())
        return true;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        TDmQORKontoBankoweKontr& konto = PodajKonto();
        if (konto.CzyNowy()) {
            NoweKonta.push_back(KopiujKonto(konto));
            continue;
        }
        bool zmienione = false;
        for (const char* pole : {"Aktywne", "Domyslne", "WykazVat", "Typ", "BankId", "PowKBKId"}) {
            const TMField& p = Query->FieldByName(QString::fromLatin1(pole));
            // Compares the value now with the one before the edit, with null counting as -1: a
            // bank set from null to 12 compares 12 with -1 and marks the row as changed.
            zmienione = zmienione || p.GetAsId() != (p.GetWasNull() ? -1 : p.GetPreviousInteger());
        }
        const TMField& nazwa = Query->FieldByName(u"Nazwa"_s);
        zmienione = zmienione || nazwa.GetAsString() != nazwa.GetPreviousString();
        // A row that equals its stored values may still differ from an earlier kept copy. If Typ
        // was kept as 1 and then set back to the stored 0, the fields show no change, yet the copy
        // must take the 0 or the next reload would restore the 1.
        if (!zmienione)
            if (TDmQORKontoBankoweKontr* zapamietane =
                    kbk::ZnajdzZapamietane(ZmienioneKonta, konto.PodajId()))
                zmienione = CzyRozneKonta(konto, *zapamietane);
        if (zmienione)
            ZapamietajZmiane(konto, true);
    }
    return true;
}

bool TDmQORListaKontBankowychKontr::ZastosujZmiane(TDmQORKontoBankoweKontr& zapamietane)
{
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (IdWiersza() != zapamietane.PodajId())
            continue;
        // The values go into the row's record first and the row is then refreshed from it, so both
        // agree and `ZapiszZmiany` can save through the record.
        PrzepiszKonto(PodajKonto(), zapamietane);
        OdswiezWiersz(false);
        return true;
    }
    return false;
}

// Puts the kept edits back after the query opens: changed accounts go into their existing rows,
// new ones are added as rows. The base class runs last, when the rows are complete.
void TDmQORListaKontBankowychKontr::PoOtwarciu(bool pelne)
{
    if (EdycjaWPamieci) {
        if (!ZmienioneKonta.empty() && PodajIlosc() > 0) {
            // `ZastosujZmiane` moves through the rows, so the position is remembered and restored.
            const int pozycja = PodajPozycje();
            for (auto& k : ZmienioneKonta)
                ZastosujZmiane(*k);
            UstawPozycje(pozycja);
        }
        // A new account is active and cannot be tested against context conditions here, so it
        // stays kept while only deleted accounts or a context filter are shown.
        if (!NoweKonta.empty() && FiltrAktywne != 1 && !FiltrKontekstowyUzyty) {
            for (auto& k : NoweKonta)
                DodajWiersz(KopiujKonto(*k));
            // The rows now carry these accounts; leaving them here as well would double them at
            // the next `CzyOdswiezac`. `ZmienioneKonta` may stay, because its entries are matched
            // by id.
            WyczyscKonta(NoweKonta);
        }
    }
    TDmQORListaElementow::PoOtwarciu(pelne);
}

bool TDmQORListaKontBankowychKontr::CzySaZmiany()
{
    if (Query->GetActive() && Query->GetUpdatesPending())
        return true;
    if (!NoweKonta.empty() || !ZmienioneKonta.empty())
        return true;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        // Checks `CzyMaElement` first, so asking about changes does not load records for untouched
        // rows.
        if (CzyMaElement() && PodajKonto().CzyZmieniony())
            return true;
    }
    return false;
}

void TDmQORListaKontBankowychKontr::ZapiszZmiany(int kontrId)
{
    // Kept edits the filters hide are written too: changed ones go into their rows when shown, else are saved
    // from the kept copy (an update of their account); new ones are inserted from the kept copy.
    std::vector<TDmQORKontoBankoweKontr*> doZapisu;
    // Has to come before the pass over the rows, which then saves these edits together with the
    // rest. Copies without a row are set aside for saving on their own.
    for (auto& k : ZmienioneKonta)
        if (!ZastosujZmiane(*k))
            doZapisu.push_back(k.get());
    std::vector<std::pair<int, int>> nowe;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        TDmQORKontoBankoweKontr& konto = PodajKonto();
        if (!konto.CzyZmieniony())
            continue;
        // Set just before saving, because a new contractor has no id while its accounts are being
        // edited.
        konto.UstawKontrId(kontrId);
        if (konto.CzyNowy()) {
            // A copy is inserted: should the contractor's save roll back, the row's record is still new.
            auto kopia = KopiujKonto(konto);
            // Remembers the row index with the new id, for example (2, 51), so `PrzyjmijZapis` can
            // find the row. The rows must not be reloaded or reordered between the two calls.
            nowe.emplace_back(i, kopia->Zapisz());
        } else {
            konto.Zapisz();
            OdswiezWiersz(false);
        }
    }
    for (TDmQORKontoBankoweKontr* k : doZapisu) {
        k->UstawKontrId(kontrId);
        k->Zapisz();
    }
    for (auto& k : NoweKonta) {
        // Saves a copy here too, so the kept account remains new and can be inserted again if the
        // contractor's save fails.
        auto kopia = KopiujKonto(*k);
        kopia->UstawKontrId(kontrId);
        kopia->Zapisz();
    }
    // Recorded only after every write has succeeded; an exception above leaves both fields as they
    // were.
    FZapisaneNowe = std::move(nowe);
    FZapisanyKontrId = kontrId;
}

void TDmQORListaKontBankowychKontr::PrzyjmijZapis()
{
    // Nothing is waiting to be adopted, either because nothing was saved or because the save was
    // already taken over.
    if (FZapisanyKontrId < 0)
        return;
    for (const auto& [i, id] : FZapisaneNowe) {
        UstawPozycje(i);
        // Loading by the new id turns the row's record from a new one into the stored account, so
        // a later save updates it.
        PodajKonto().Wczytaj(id);
        OdswiezWiersz(false);
    }
    WyczyscKonta(NoweKonta);
    WyczyscKonta(ZmienioneKonta);
    // From here on the list reads the saved contractor's accounts; for a new contractor the filter
    // changes from -1 to the id just given.
    FiltrKontrId = FZapisanyKontrId;
    NowyKontrahent = false;
    FZapisaneNowe.clear();
    // Back to -1, so a repeated call does nothing.
    FZapisanyKontrId = -1;
}

int TDmQORListaKontBankowychKontr::PodajIdKontaDomyslnego(TDmQORWDWykazy* wykazy, int kontrId)
{
    // A negative id means a contractor not stored yet, which has no accounts to ask for.
    if (kontrId < 0)
        return -1;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(
        u"select KBKId from KontoBankoweKontr where KontrId = :KontrId and Aktywne <> 0 and Domyslne <> 0 "
        "order by KBKId"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    // The query is ordered by KBKId, so when several accounts carry the mark the lowest id is
    // returned.
    return q.IsEmpty() ? -1 : q.FieldByName(u"KBKId"_s).GetAsInteger();
}

// Writes to the database at once and covers deleted accounts as well, unlike `UsunInneDomyslne`,
// which changes only memory.
void TDmQORListaKontBankowychKontr::WyczyscDomyslne(TDmQORWDWykazy* wykazy, int kontrId)
{
    wykazy->PodajBazeDanych()->ExecSQL(
        u"update KontoBankoweKontr set Domyslne = 0 where KontrId = :KontrId"_s, {{u"KontrId"_s, kontrId}});
}

bool TDmQORListaKontBankowychKontr::CzyNumerWolny(TDmQORWDWykazy* wykazy, int kontrId, const QString& numer,
                                                  int* kbkId)
{
    // Set before any return, so the caller's variable is defined even when the contractor is not
    // stored yet.
    if (kbkId != nullptr)
        *kbkId = -1;
    if (kontrId < 0)
        return true;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select KBKId, Numer from KontoBankoweKontr where KontrId = :KontrId order by KBKId"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    // Both numbers are brought to one comparable form in code, which is why the query fetches all
    // of the contractor's accounts instead of matching the text in SQL. If several match, the
    // lowest id is reported.
    const QString szukany = NumerKontaDoPorownania(numer);
    for (q.First(); !q.GetEof(); q.Next())
        if (NumerKontaDoPorownania(q.FieldByName(u"Numer"_s).GetAsString()) == szukany) {
            if (kbkId != nullptr)
                *kbkId = q.FieldByName(u"KBKId"_s).GetAsInteger();
            return false;
        }
    return true;
}
