/*
 * Holds one bank account of a contractor in the fields of a query and saves it to the table. The
 * getters and setters touch only those fields; PoOtwarciu fills them for a new account, and the
 * row is written when Dodaj or Aktualizuj runs. Both first run Sprawdz, then take the default flag
 * off another account if this one claims it, write the values gathered by Wartosci and register
 * the change. Usun and Przywroc bypass the record and switch Aktywne straight in the table by id.
 * Questions about the list being edited go out through callbacks set by its owner.
 */
#include "contractors/DmQORKontoBankoweKontr.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/PolaKontaBankowego.h"
#include "contractors/PrzycietyTekst.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariant>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORKontoBankoweKontr_detail
{

// Shared by Usun and Przywroc. The row stays in the table, so documents and linked accounts that
// hold its id can still find it.
void UstawAktywnosc(TQORBazaDanych& baza, int id, bool aktywne)
{
    // The update and its change record belong together: an exception from either leaves the
    // function before Zatwierdz is reached.
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update KontoBankoweKontr set Aktywne = :Aktywne where KBKId = :Id"_s,
                 {{u"Aktywne"_s, aktywne ? 1 : 0}, {u"Id"_s, id}});
    // Event 298 stands for restoring and 297 for deactivating. The change is tied to the account
    // by TabelaZmian and the id, with no descriptive text.
    baza.RejestrujZmiane(aktywne ? 298 : 297, QString(), TDmQORKontoBankoweKontr::TabelaZmian, id, -1,
                         QString());
    transakcja.Zatwierdz();
}

} // namespace DmQORKontoBankoweKontr_detail

namespace kontoKontr = DmQORKontoBankoweKontr_detail;

// The fields are created up front, under the same twelve names and in the same order as the select
// in PrzygotujZapytanie. The accessors look them up by name, so a column added to one place must
// be added to the other too.
TDmQORKontoBankoweKontr::TDmQORKontoBankoweKontr(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy)
{
    for (const char* pole : {"KBKId", "WalId", "BankId"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    for (const char* pole : {"Nazwa", "Numer"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
    for (const char* pole : {"Typ", "Domyslne", "KontrId", "Aktywne", "WykazVat", "PowKBKId", "CentrKBKId"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
}

QString TDmQORKontoBankoweKontr::PodajNumer()
{
    return Query->FieldByName(u"Numer"_s).GetAsString();
}

void TDmQORKontoBankoweKontr::UstawNumer(const QString& numer)
{
    // The number passes through PrzycietyTekst with a limit of 40 before it is stored. Sprawdz
    // therefore compares the stored form with the table, not the text the caller passed.
    Query->FieldByName(u"Numer"_s).SetAsString(PrzycietyTekst(numer, 40));
}

int TDmQORKontoBankoweKontr::PodajKontrId()
{
    return Query->FieldByName(u"KontrId"_s).GetAsId();
}

void TDmQORKontoBankoweKontr::UstawKontrId(int id)
{
    // An id of -1 stands for "none" in this record, as PoOtwarciu shows. Sprawdz refuses to save
    // an account whose contractor id reads back negative.
    UstawIdKonta(Query->FieldByName(u"KontrId"_s), id);
}

QString TDmQORKontoBankoweKontr::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORKontoBankoweKontr::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(PrzycietyTekst(nazwa, 120));
}

int TDmQORKontoBankoweKontr::PodajTyp()
{
    return Query->FieldByName(u"Typ"_s).GetAsInteger();
}

void TDmQORKontoBankoweKontr::UstawTyp(int typ)
{
    Query->FieldByName(u"Typ"_s).SetAsInteger(typ);
}

bool TDmQORKontoBankoweKontr::CzyDomyslne()
{
    return Query->FieldByName(u"Domyslne"_s).GetAsInteger() != 0;
}

void TDmQORKontoBankoweKontr::UstawDomyslne(bool domyslne)
{
    Query->FieldByName(u"Domyslne"_s).SetAsInteger(domyslne ? 1 : 0);
}

bool TDmQORKontoBankoweKontr::CzyAktywne()
{
    return Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
}

void TDmQORKontoBankoweKontr::UstawAktywne(bool aktywne)
{
    Query->FieldByName(u"Aktywne"_s).SetAsInteger(aktywne ? 1 : 0);
}

bool TDmQORKontoBankoweKontr::CzyWykazVat()
{
    return Query->FieldByName(u"WykazVat"_s).GetAsInteger() != 0;
}

void TDmQORKontoBankoweKontr::UstawWykazVat(bool wykazVat)
{
    Query->FieldByName(u"WykazVat"_s).SetAsInteger(wykazVat ? 1 : 0);
}

int TDmQORKontoBankoweKontr::PodajPowKBKId()
{
    return Query->FieldByName(u"PowKBKId"_s).GetAsId();
}

void TDmQORKontoBankoweKontr::UstawPowKBKId(int id)
{
    UstawIdKonta(Query->FieldByName(u"PowKBKId"_s), id);
}

int TDmQORKontoBankoweKontr::PodajBankId()
{
    return Query->FieldByName(u"BankId"_s).GetAsId();
}

void TDmQORKontoBankoweKontr::UstawBankId(int id)
{
    UstawIdKonta(Query->FieldByName(u"BankId"_s), id);
}

int TDmQORKontoBankoweKontr::PodajWalId()
{
    return Query->FieldByName(u"WalId"_s).GetAsId();
}

void TDmQORKontoBankoweKontr::UstawWalId(int id)
{
    UstawIdKonta(Query->FieldByName(u"WalId"_s), id);
}

void TDmQORKontoBankoweKontr::UstawCentrKBKId(int id)
{
    UstawIdKonta(Query->FieldByName(u"CentrKBKId"_s), id);
}

void TDmQORKontoBankoweKontr::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select KBKId, WalId, BankId, Nazwa, Numer, Typ, Domyslne, KontrId, Aktywne, WykazVat, "
                  "PowKBKId, CentrKBKId from KontoBankoweKontr where KBKId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKontoBankoweKontr::PrzygotujZapytanieKopiiSklepu()
{
    // Reads the shop's copy of the account instead of the account itself. A row is picked by the
    // pair of shop and copy id, not by KBKId.
    Query->SetSQL(
        u"select * from SklepKontoBankoweKontr\r\nwhere SklepId = :Sklep\r\nand   SklepKBKId = :Kopia"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Kopia"_s).SetAsInteger(IdKopii);
}

void TDmQORKontoBankoweKontr::PoOtwarciu(bool nowy, int)
{
    // A record that already exists keeps the values just read; the defaults below are for a new
    // one only.
    if (!nowy)
        return;
    UstawWalId(-1);
    UstawNumer(QString());
    UstawKontrId(-1);
    UstawNazwe(QString());
    UstawTyp(0);
    UstawDomyslne(false);
    UstawAktywne(true);
    UstawWykazVat(false);
    UstawPowKBKId(-1);
    UstawBankId(-1);
    UstawCentrKBKId(-1);
    int id = -1;
    bool aktywna = false;
    QString nazwa, kod, skrot1, skrot100;
    // The currency was set to -1 above, so when no default currency is found the account has none,
    // and Sprawdz rejects it with error 2987 until one is chosen.
    if (ZnajdzWaluteDomyslna(Wykazy, id, aktywna, nazwa, kod, skrot1, skrot100))
        UstawWalId(id);
}

// Throws at the first rule broken and returns silently otherwise. The checks on the fields alone
// come first, so a plainly incomplete account costs no query.
void TDmQORKontoBankoweKontr::Sprawdz(bool nowy)
{
    if (PodajNumer().trimmed().isEmpty())
        throw EQORWDError(2986);
    if (PodajWalId() < 0)
        throw EQORWDError(2987);
    if (PodajKontrId() < 0)
        throw EQORWDError(2999);
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Every account of the contractor holds its number, deleted ones too, compared as stored. The account
    // window has already asked the contractor's list, which sees the same digits written another way.
    if (nowy && CzyJestWierszKonta(baza, u"select KBKId from KontoBankoweKontr where Numer = :Numer and "
                                         "KontrId = :KontrId"_s,
                                   {{u"Numer"_s, PodajNumer()}, {u"KontrId"_s, PodajKontrId()}}))
        throw EQORWDError(3000);
    // The bank is optional: an id of 0 or -1 skips the check, while a positive one must exist in
    // the table.
    if (PodajBankId() > 0 && !CzyJestWierszKonta(baza, u"select BankId, Nazwa from Bank where BankId = :Id"_s,
                                                 {{u"Id"_s, PodajBankId()}}))
        throw EQORWDError(2990);
    // The currency is required, so it is looked up without a condition. An id of 0 passes the
    // earlier test for a negative one and is caught here unless such a row exists.
    if (!CzyJestWierszKonta(baza, u"select WalId from Waluta where WalId = :Id"_s, {{u"Id"_s, PodajWalId()}}))
        throw EQORWDError(2991);
    if (PodajPowKBKId() > 0 &&
        !CzyJestWierszKonta(baza, u"select KBKId from KontoBankoweKontr where KBKId = :Id"_s,
                            {{u"Id"_s, PodajPowKBKId()}}))
        throw EQORWDError(2992);
}

QVariantMap TDmQORKontoBankoweKontr::Wartosci()
{
    // The keys must match the placeholders of both the insert and the update. KBKId is left out
    // because the database assigns it on insert; Aktualizuj adds it as Id. Flags are written as 0
    // or 1, whatever non-zero number was read.
    return {{u"Numer"_s, PodajNumer()},
            {u"KontrId"_s, IdKontaDoZapisu(Query->FieldByName(u"KontrId"_s))},
            {u"Nazwa"_s, PodajNazwe()},
            {u"Typ"_s, PodajTyp()},
            {u"Domyslne"_s, CzyDomyslne() ? 1 : 0},
            {u"Aktywne"_s, CzyAktywne() ? 1 : 0},
            {u"WykazVat"_s, CzyWykazVat() ? 1 : 0},
            {u"PowKBKId"_s, IdKontaDoZapisu(Query->FieldByName(u"PowKBKId"_s))},
            {u"BankId"_s, IdKontaDoZapisu(Query->FieldByName(u"BankId"_s))},
            {u"WalId"_s, IdKontaDoZapisu(Query->FieldByName(u"WalId"_s))},
            {u"CentrKBKId"_s, IdKontaDoZapisu(Query->FieldByName(u"CentrKBKId"_s))}};
}

int TDmQORKontoBankoweKontr::Dodaj()
{
    // Checked before anything is written, so a rejected account does not cost the contractor the
    // present default one.
    Sprawdz(true);
    if (CzyDomyslne() && TDmQORListaKontBankowychKontr::PodajIdKontaDomyslnego(Wykazy, PodajKontrId()) > 0)
        TDmQORListaKontBankowychKontr::WyczyscDomyslne(Wykazy, PodajKontrId());
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // PobierzAutoId reports the id of the latest insert on this connection. The lock keeps
        // another thread that takes it from inserting between the two calls, which would give this
        // account a foreign id.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(
            u"insert into KontoBankoweKontr (Numer, KontrId, Nazwa, Typ, Domyslne, Aktywne, WykazVat, "
            "PowKBKId, BankId, WalId, CentrKBKId) values (:Numer, :KontrId, :Nazwa, :Typ, :Domyslne, "
            ":Aktywne, :WykazVat, :PowKBKId, :BankId, :WalId, :CentrKBKId)"_s,
            Wartosci());
        id = baza.PobierzAutoId();
    }
    baza.RejestrujZmiane(299,
                         PodajTekstZmiany(PodajWalId(), PodajBankId(), PodajNumer(), CzyDomyslne(),
                                          PodajTyp(), PodajKontrId()),
                         TabelaZmian, id, -1, QString());
    return id;
}

void TDmQORKontoBankoweKontr::Aktualizuj(int id)
{
    Sprawdz(false);
    if (CzyDomyslne()) {
        const int domyslne = TDmQORListaKontBankowychKontr::PodajIdKontaDomyslnego(Wykazy, PodajKontrId());
        // Clearing is needed only when the default is some other account. With account 12 as the
        // default, saving 12 clears nothing, while saving 15 as default first clears the flag for
        // the contractor and then writes 15 with Domyslne = 1.
        if (domyslne > 0 && domyslne != id)
            TDmQORListaKontBankowychKontr::WyczyscDomyslne(Wykazy, PodajKontrId());
    }
    TQORBazaDanych& baza = *PodajBazeDanych();
    QVariantMap wartosci = Wartosci();
    wartosci.insert(u"Id"_s, id);
    baza.ExecSQL(
        u"update KontoBankoweKontr set Numer = :Numer, KontrId = :KontrId, Nazwa = :Nazwa, Typ = :Typ, "
        "Domyslne = :Domyslne, Aktywne = :Aktywne, WykazVat = :WykazVat, PowKBKId = :PowKBKId, "
        "BankId = :BankId, WalId = :WalId, CentrKBKId = :CentrKBKId where KBKId = :Id"_s,
        wartosci);
    baza.RejestrujZmiane(300,
                         PodajTekstZmiany(PodajWalId(), PodajBankId(), PodajNumer(), CzyDomyslne(),
                                          PodajTyp(), PodajKontrId()),
                         TabelaZmian, id, -1, QString());
}

bool TDmQORKontoBankoweKontr::CzyNumerUnikalny()
{
    // The callback is tested first because calling an empty std::function throws. An account
    // edited outside a list thus counts as unique here, and the check in Sprawdz still applies
    // when it is added.
    return !OnCzyNumerUnikalny || OnCzyNumerUnikalny(CzyNowy(), PodajNumer(), PozycjaNaLiscie);
}

bool TDmQORKontoBankoweKontr::CzyInneDomyslne()
{
    return OnCzyInneDomyslne && OnCzyInneDomyslne(PozycjaNaLiscie, *this);
}

void TDmQORKontoBankoweKontr::UsunInneDomyslne()
{
    if (OnUsunInneDomyslne)
        OnUsunInneDomyslne(PozycjaNaLiscie, *this);
}

QString TDmQORKontoBankoweKontr::PodajTekstZmiany(int walId, int bankId, const QString& numer, bool domyslne,
                                                  int typ, int kontrId)
{
    // For currency 1, bank -1, default, type 0, contractor 7 and number 123 the text is
    // "/W=1/B=-1/D=1/T=0/K=7/123". The number is appended after the arg calls, so a percent sign
    // in it cannot be taken for a placeholder.
    return u"/W=%1/B=%2/D=%3/T=%4/K=%5/"_s.arg(walId)
               .arg(bankId)
               .arg(domyslne ? 1 : 0)
               .arg(typ)
               .arg(kontrId) +
           numer;
}

void TDmQORKontoBankoweKontr::Usun(TQORBazaDanych& baza, int id)
{
    kontoKontr::UstawAktywnosc(baza, id, false);
}

void TDmQORKontoBankoweKontr::Przywroc(TQORBazaDanych& baza, int id)
{
    kontoKontr::UstawAktywnosc(baza, id, true);
}

bool TDmQORKontoBankoweKontr::CzyJestPowiazane(TDmQORWDWykazy* wykazy, int id)
{
    // One row is enough for the answer, hence the limit. Aktywne is not tested, so a deactivated
    // account that points here counts as well.
    return CzyJestWierszKonta(*wykazy->PodajBazeDanych(),
                              u"select KBKId from KontoBankoweKontr where PowKBKId = :Id limit 1"_s,
                              {{u"Id"_s, id}});
}
