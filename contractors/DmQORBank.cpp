/*
 * Loads and saves rows of table Bank and switches banks between active and inactive. Edited values
 * live in the fields of the inherited Query; the accessors read and write them there, and Wartosci
 * checks them and turns them into statement parameters. Dodaj and Aktualizuj call Wartosci before
 * their first write, then store the row and register the change under TabelaZmian. Aktualizuj may
 * also rewrite the firm's bank name in Konfig. UsunBank and PrzywrocBank work without a record
 * object, each inside a TQORTransakcja that ends with Zatwierdz.
 */
#include "contractors/DmQORBank.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/PrzycietyTekst.h"
#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORBank_detail
{

// Opens no transaction itself: both callers do, so that the flag and its change entry are
// committed together. The entry is 293 for a bank made active and 292 for one made inactive.
void UstawAktywnosc(TQORBazaDanych& baza, int bankId, bool aktywny)
{
    baza.ExecSQL(u"update Bank set Aktywny = :Aktywny, Zmiana = getdate() where BankId = :Id"_s,
                 {{u"Aktywny"_s, aktywny ? 1 : 0}, {u"Id"_s, bankId}});
    baza.RejestrujZmiane(aktywny ? 293 : 292, QString(), TDmQORBank::TabelaZmian, bankId, -1, QString());
}

} // namespace DmQORBank_detail

namespace bank = DmQORBank_detail;

TDmQORBank::TDmQORBank(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    // The names must match the columns selected in PrzygotujZapytanie, because the accessors look
    // the fields up by name.
    Query->GetFields().Add(u"BankId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Adres"_s, ftString);
    Query->GetFields().Add(u"Aktywny"_s, ftInteger);
    Query->GetFields().Add(u"NrRozliBank"_s, ftString);
}

QString TDmQORBank::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORBank::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(PrzycietyTekst(nazwa, 255));
}

QString TDmQORBank::PodajAdres()
{
    return Query->FieldByName(u"Adres"_s).GetAsString();
}

void TDmQORBank::UstawAdres(const QString& adres)
{
    Query->FieldByName(u"Adres"_s).SetAsString(PrzycietyTekst(adres, 255));
}

QString TDmQORBank::PodajNrRozliBank()
{
    return Query->FieldByName(u"NrRozliBank"_s).GetAsString();
}

void TDmQORBank::UstawNrRozliBank(const QString& numer)
{
    // Spaces go before the limit of 8 is applied, so that they do not use up places meant for
    // digits: "102 00 000" has 10 characters but only 8 digits, and all of them are kept.
    QString bezSpacji = numer.trimmed();
    bezSpacji.remove(u' ');
    Query->FieldByName(u"NrRozliBank"_s).SetAsString(PrzycietyTekst(bezSpacji, 8));
}

bool TDmQORBank::CzyAktywny()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORBank::UstawAktywny(bool aktywny)
{
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(aktywny ? 1 : 0);
}

void TDmQORBank::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select BankId, Nazwa, Adres, Aktywny, NrRozliBank from Bank where BankId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORBank::PrzygotujZapytanieKopiiSklepu()
{
    Query->SetSQL(u"select * from SklepBank\r\nwhere SklepId = :Sklep\r\nand   SklepBankId = :Kopia"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Kopia"_s).SetAsInteger(IdKopii);
}

void TDmQORBank::PoOtwarciu(bool nowy, int)
{
    // The defaults are for a new record only; on an existing row they would overwrite the values
    // just loaded.
    if (!nowy)
        return;
    UstawNazwe(QString());
    UstawAdres(QString());
    UstawNrRozliBank(QString());
    UstawAktywny(true);
}

// Raises 2984 for a name that is empty or only spaces, before either save has written anything.
// The keys are the placeholder names of both the insert and the update, so a new column has to be
// added here and in both statements.
QVariantMap TDmQORBank::Wartosci()
{
    if (PodajNazwe().trimmed().isEmpty())
        throw EQORWDError(2984);
    // The sort code column is a number: a code that reads as none is stored as null.
    bool liczba = false;
    // "10200000" is stored as the number 10200000, while "12A" or an empty code leaves liczba
    // false.
    const qlonglong numer = PodajNrRozliBank().toLongLong(&liczba);
    return {{u"Nazwa"_s, PodajNazwe().trimmed()},
            {u"Adres"_s, PodajAdres()},
            {u"Aktywny"_s, CzyAktywny() ? 1 : 0},
            {u"Numer"_s, liczba ? QVariant(numer) : QVariant()}};
}

int TDmQORBank::Dodaj()
{
    const QVariantMap wartosci = Wartosci();
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // The lock spans the insert and the reading of its id; an insert by another thread in
        // between could make PobierzAutoId give the id of the wrong row.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Bank (Nazwa, Adres, Aktywny, NrRozliBank, Zmiana) "
                     "values (:Nazwa, :Adres, :Aktywny, :Numer, getdate())"_s,
                     wartosci);
        id = baza.PobierzAutoId();
    }
    baza.RejestrujZmiane(290, OpisZmianyBanku(PodajNazwe(), PodajAdres()), TabelaZmian, id, -1, QString());
    return id;
}

void TDmQORBank::Aktualizuj(int id)
{
    QVariantMap wartosci = Wartosci();
    TQORBazaDanych& baza = *PodajBazeDanych();
    TKMQuery q;
    baza.PowiazQuery(q);
    // Konfig holds the bank name of the firm's default account, so it is touched only when this
    // bank has an active default account.
    q.SetSQL(u"select KBId from KontoBankowe where BankId = :Id and Domyslne = 1 and Aktywne <> 0"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    if (!q.IsEmpty()) {
        // Read from the table, not the configuration module's copy: an earlier save in this session may have
        // rewritten the row since the module loaded it, and renaming back would then leave it stale.
        const QString biezaca = baza.WczytajWartoscKonfiguracji(u"Firma"_s, u"Bank"_s).value_or(QString());
        // An unchanged name leaves Konfig and its change time alone. A missing parameter reads as
        // empty and so differs from the name, which Wartosci has already required to be non-blank.
        if (biezaca != PodajNazwe()) {
            // Deleting first makes the insert work whether or not the parameter existed, and
            // leaves a single row for it.
            baza.ExecSQL(u"delete from Konfig where ParGrupa = 'Firma' and ParNazwa = 'Bank'"_s);
            baza.ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', 'Bank', :Nazwa)"_s,
                         {{u"Nazwa"_s, PodajNazwe()}});
            ZapiszCzasZmianyParametrow(baza);
        }
    }
    // Added only here, since the insert in Dodaj has no :Id placeholder.
    wartosci.insert(u"Id"_s, id);
    baza.ExecSQL(u"update Bank set Nazwa = :Nazwa, Adres = :Adres, Aktywny = :Aktywny, NrRozliBank = :Numer, "
                 "Zmiana = getdate() where BankId = :Id"_s,
                 wartosci);
    baza.RejestrujZmiane(291, OpisZmianyBanku(PodajNazwe(), PodajAdres()), TabelaZmian, id, -1, QString());
}

void UsunBank(TQORBazaDanych& baza, int bankId)
{
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    baza.PowiazQuery(q);
    // An aggregate without grouping gives one row even when no account matches, so the test below
    // is for a null KBId and not for an empty result.
    q.SetSQL(u"select min(KBId) as KBId from KontoBankowe where Aktywne <> 0 and BankId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(bankId);
    q.Open();
    if (!q.FieldByName(u"KBId"_s).GetIsNull())
        throw EQORWDError(2985);
    bank::UstawAktywnosc(baza, bankId, false);
    transakcja.Zatwierdz();
}

void PrzywrocBank(TQORBazaDanych& baza, int bankId)
{
    TQORTransakcja transakcja(baza);
    bank::UstawAktywnosc(baza, bankId, true);
    transakcja.Zatwierdz();
}

QString PodajNazweBanku(TDmQORWDWykazy* wykazy, int bankId)
{
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select Nazwa from Bank where BankId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(bankId);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(u"Nazwa"_s).GetAsString();
}

// Only the name is trimmed: "Alfa " with "Polna 1" gives "Alfa/Polna 1".
QString OpisZmianyBanku(const QString& nazwa, const QString& adres)
{
    return nazwa.trimmed() + u'/' + adres;
}
