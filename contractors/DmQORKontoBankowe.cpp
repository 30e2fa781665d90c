/*
 * Loads, checks and stores rows of KontoBankowe and keeps the default account in step with the
 * Firma group of Konfig. Both saves follow one order: Sprawdz raises before anything is written
 * and hands over the bank's name, UstawDomyslneWBazie takes the default flag from the other
 * accounts and updates the configuration, then the row is written and the change registered. The
 * edited values live in the fields of the inherited Query, and Wartosci turns them into statement
 * parameters. Usun and Przywroc need no record object and only switch Aktywne; the static queries
 * at the end answer questions about stored accounts.
 */
#include "contractors/DmQORKontoBankowe.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/PolaKontaBankowego.h"
#include "contractors/PrzycietyTekst.h"
#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariant>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORKontoBankowe_detail
{

// Runs in a transaction of its own scope, so that the flag and its change entry are committed
// together by Zatwierdz. The entry is 298 when the account becomes active and 297 when it becomes
// inactive.
void UstawAktywnosc(TQORBazaDanych& baza, int id, bool aktywne)
{
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update KontoBankowe set Aktywne = :Aktywne, Zmiana = getdate() where KBId = :Id"_s,
                 {{u"Aktywne"_s, aktywne ? 1 : 0}, {u"Id"_s, id}});
    baza.RejestrujZmiane(aktywne ? 298 : 297, QString(), TDmQORKontoBankowe::TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}

} // namespace DmQORKontoBankowe_detail

namespace konto = DmQORKontoBankowe_detail;

TDmQORKontoBankowe::TDmQORKontoBankowe(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    // The names must match the columns selected in PrzygotujZapytanie; the accessors find the
    // fields by them. The groups differ in type: ids, flags and Typ are integers, the rest
    // strings.
    for (const char* pole : {"KBId", "WalId", "BankId"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    for (const char* pole : {"Nazwa", "Numer", "Sufix"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
    for (const char* pole : {"Domyslne", "Typ", "PowKBId", "Aktywne", "MagId"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
}

QString TDmQORKontoBankowe::PodajNumer()
{
    return Query->FieldByName(u"Numer"_s).GetAsString();
}

void TDmQORKontoBankowe::UstawNumer(const QString& numer)
{
    Query->FieldByName(u"Numer"_s).SetAsString(PrzycietyTekst(numer, 40));
}

QString TDmQORKontoBankowe::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORKontoBankowe::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(PrzycietyTekst(nazwa, 120));
}

QString TDmQORKontoBankowe::PodajSufix()
{
    return Query->FieldByName(u"Sufix"_s).GetAsString();
}

void TDmQORKontoBankowe::UstawSufix(const QString& sufix)
{
    Query->FieldByName(u"Sufix"_s).SetAsString(PrzycietyTekst(sufix, 10));
}

bool TDmQORKontoBankowe::CzyAktywne()
{
    return Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0;
}

void TDmQORKontoBankowe::UstawAktywne(bool aktywne)
{
    Query->FieldByName(u"Aktywne"_s).SetAsInteger(aktywne ? 1 : 0);
}

bool TDmQORKontoBankowe::CzyDomyslne()
{
    return Query->FieldByName(u"Domyslne"_s).GetAsInteger() != 0;
}

void TDmQORKontoBankowe::UstawDomyslne(bool domyslne)
{
    Query->FieldByName(u"Domyslne"_s).SetAsInteger(domyslne ? 1 : 0);
}

int TDmQORKontoBankowe::PodajTyp()
{
    return Query->FieldByName(u"Typ"_s).GetAsInteger();
}

void TDmQORKontoBankowe::UstawTyp(int typ)
{
    Query->FieldByName(u"Typ"_s).SetAsInteger(typ);
}

int TDmQORKontoBankowe::PodajWalId()
{
    return Query->FieldByName(u"WalId"_s).GetAsId();
}

void TDmQORKontoBankowe::UstawWalId(int id)
{
    // The four id setters go through UstawIdKonta, and -1 stands for no id: PoOtwarciu sets it on
    // a new record, and Sprawdz refuses a negative WalId or BankId.
    UstawIdKonta(Query->FieldByName(u"WalId"_s), id);
}

int TDmQORKontoBankowe::PodajBankId()
{
    return Query->FieldByName(u"BankId"_s).GetAsId();
}

void TDmQORKontoBankowe::UstawBankId(int id)
{
    UstawIdKonta(Query->FieldByName(u"BankId"_s), id);
}

int TDmQORKontoBankowe::PodajMagId()
{
    return Query->FieldByName(u"MagId"_s).GetAsId();
}

void TDmQORKontoBankowe::UstawMagId(int id)
{
    UstawIdKonta(Query->FieldByName(u"MagId"_s), id);
}

int TDmQORKontoBankowe::PodajPowKBId()
{
    return Query->FieldByName(u"PowKBId"_s).GetAsId();
}

void TDmQORKontoBankowe::UstawPowKBId(int id)
{
    UstawIdKonta(Query->FieldByName(u"PowKBId"_s), id);
}

void TDmQORKontoBankowe::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select KBId, WalId, BankId, Nazwa, Numer, Typ, Domyslne, Sufix, MagId, Aktywne, PowKBId "
                  "from KontoBankowe where KBId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKontoBankowe::PrzygotujZapytanieKopiiSklepu()
{
    Query->SetSQL(u"select * from SklepKontoBankowe\r\nwhere SklepId = :Sklep\r\nand   SklepKBId = :Kopia"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Kopia"_s).SetAsInteger(IdKopii);
}

void TDmQORKontoBankowe::PoOtwarciu(bool nowy, int)
{
    // An existing row keeps what the query loaded; the defaults below would overwrite it.
    if (!nowy)
        return;
    UstawWalId(-1);
    UstawBankId(-1);
    UstawMagId(-1);
    UstawNumer(QString());
    UstawNazwe(QString());
    UstawSufix(QString());
    UstawDomyslne(false);
    UstawTyp(0);
    UstawPowKBId(-1);
    UstawAktywne(true);
    int id = -1;
    bool aktywna = false;
    QString nazwa, kod, skrot1, skrot100;
    // Only the id is used from the values filled in. Without a default currency WalId stays -1,
    // and Sprawdz raises 2987 until one is chosen.
    if (ZnajdzWaluteDomyslna(Wykazy, id, aktywna, nazwa, kod, skrot1, skrot100))
        UstawWalId(id);
}

// Expects the id of the saved row, or -1 for a new one, and returns the name of the account's bank
// for UstawDomyslneWBazie. The checks of the fields themselves come first, so an incomplete record
// is refused without a query.
QString TDmQORKontoBankowe::Sprawdz(int id)
{
    if (PodajNumer().trimmed().isEmpty())
        throw EQORWDError(2986);
    if (PodajWalId() < 0)
        throw EQORWDError(2987);
    if (PodajBankId() < 0)
        throw EQORWDError(2988);
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Only active accounts hold their number: a deleted account's number may be used again.
    if (CzyJestWierszKonta(
            baza, u"select KBId from KontoBankowe where Aktywne <> 0 and Numer = :Numer and KBId <> :Id"_s,
            {{u"Numer"_s, PodajNumer()}, {u"Id"_s, id}}))
        throw EQORWDError(2989);
    // A query of its own rather than CzyJestWierszKonta, because the name is needed as well as the
    // proof that the bank exists.
    TKMQuery bank;
    baza.PowiazQuery(bank);
    bank.SetSQL(u"select BankId, Nazwa from Bank where BankId = :Id"_s);
    bank.ParamByName(u"Id"_s).SetAsInteger(PodajBankId());
    bank.Open();
    if (bank.IsEmpty())
        throw EQORWDError(2990);
    const QString nazwaBanku = bank.FieldByName(u"Nazwa"_s).GetAsString();
    if (!CzyJestWierszKonta(baza, u"select WalId from Waluta where WalId = :Id"_s, {{u"Id"_s, PodajWalId()}}))
        throw EQORWDError(2991);
    // The linked account is optional: 0 and -1 both skip the check, and only a positive id must
    // exist in the table.
    if (PodajPowKBId() > 0 && !CzyJestWierszKonta(baza, u"select KBId from KontoBankowe where KBId = :Id"_s,
                                                  {{u"Id"_s, PodajPowKBId()}}))
        throw EQORWDError(2992);
    return nazwaBanku;
}

// Called before the account's own row is written, and the row's own flag is not set here: the
// insert or update that follows stores it. An account without the flag changes neither the other
// rows nor Konfig.
void TDmQORKontoBankowe::UstawDomyslneWBazie(int id, const QString& nazwaBanku)
{
    if (!CzyDomyslne())
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    // With -1 from Dodaj the flag is taken from every account that has it; with a real id the
    // account being saved is left out.
    baza.ExecSQL(
        u"update KontoBankowe set Domyslne = 0, Zmiana = getdate() where Domyslne = 1 and KBId <> :Id"_s,
        {{u"Id"_s, id}});
    // Read from the database, not the configuration module's cache: an earlier save in this session may have
    // rewritten the group since the module loaded it.
    TMConfig firma;
    baza.WczytajKonfiguracje(firma, u"Firma"_s);
    const TMCfgParam* parBank = firma.FindParam(u"Bank"_s);
    const TMCfgParam* parKonto = firma.FindParam(u"Konto"_s);
    // A missing parameter reads as empty, so a configuration without these entries is compared
    // like one with empty values.
    const QString bank = parBank != nullptr ? parBank->GetAsString() : QString();
    const QString numer = parKonto != nullptr ? parKonto->GetAsString() : QString();
    // When both values already match, Konfig is not rewritten and the change time of the
    // parameters stays as it was.
    if (TxTools::Compare(bank, nazwaBanku) == 0 && TxTools::Compare(numer, PodajNumer()) == 0)
        return;
    // Deleting both names first leaves one row for each after the inserts, whether or not they
    // existed before.
    baza.ExecSQL(
        u"delete from Konfig where ParGrupa = 'Firma' and (ParNazwa = 'Konto' or ParNazwa = 'Bank')"_s);
    baza.ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', 'Bank', :Wartosc)"_s,
                 {{u"Wartosc"_s, nazwaBanku}});
    baza.ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', 'Konto', :Wartosc)"_s,
                 {{u"Wartosc"_s, PodajNumer()}});
    ZapiszCzasZmianyParametrow(baza);
}

// The keys are the placeholder names of the insert in Dodaj and the update in Aktualizuj. A new
// column needs an entry here, in both statements, in the select of PrzygotujZapytanie and among
// the fields of the constructor. The id fields go through IdKontaDoZapisu instead of being passed
// as plain integers.
QVariantMap TDmQORKontoBankowe::Wartosci()
{
    return {{u"Nazwa"_s, PodajNazwe()},
            {u"Numer"_s, PodajNumer()},
            {u"Domyslne"_s, CzyDomyslne() ? 1 : 0},
            {u"Typ"_s, PodajTyp()},
            {u"Sufix"_s, PodajSufix()},
            {u"BankId"_s, IdKontaDoZapisu(Query->FieldByName(u"BankId"_s))},
            {u"WalId"_s, IdKontaDoZapisu(Query->FieldByName(u"WalId"_s))},
            {u"Aktywne"_s, CzyAktywne() ? 1 : 0},
            {u"PowKBId"_s, IdKontaDoZapisu(Query->FieldByName(u"PowKBId"_s))},
            {u"MagId"_s, IdKontaDoZapisu(Query->FieldByName(u"MagId"_s))}};
}

int TDmQORKontoBankowe::Dodaj()
{
    // Has to come first: it may raise, and by then no other account may have lost its default
    // flag.
    const QString nazwaBanku = Sprawdz(-1);
    UstawDomyslneWBazie(-1, nazwaBanku);
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // Held over both steps, because an insert from another thread in between could make
        // PobierzAutoId return a different row's id.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(
            u"insert into KontoBankowe (Nazwa, Numer, Domyslne, Typ, Sufix, BankId, WalId, Aktywne, "
            "PowKBId, MagId, Zmiana) values (:Nazwa, :Numer, :Domyslne, :Typ, :Sufix, :BankId, :WalId, "
            ":Aktywne, :PowKBId, :MagId, getdate())"_s,
            Wartosci());
        id = baza.PobierzAutoId();
    }
    baza.RejestrujZmiane(
        295,
        PodajTekstZmiany(PodajWalId(), PodajBankId(), PodajNumer(), PodajSufix(), PodajTyp(), CzyDomyslne()),
        TabelaZmian, id, -1, QString());
    return id;
}

void TDmQORKontoBankowe::Aktualizuj(int id)
{
    // The account's own id keeps the duplicate test from finding the very row that is being saved.
    const QString nazwaBanku = Sprawdz(id);
    UstawDomyslneWBazie(id, nazwaBanku);
    TQORBazaDanych& baza = *PodajBazeDanych();
    QVariantMap wartosci = Wartosci();
    // Wartosci leaves the id out, since the insert in Dodaj does not use it.
    wartosci.insert(u"Id"_s, id);
    baza.ExecSQL(u"update KontoBankowe set WalId = :WalId, BankId = :BankId, Nazwa = :Nazwa, Numer = :Numer, "
                 "Sufix = :Sufix, Typ = :Typ, Domyslne = :Domyslne, Aktywne = :Aktywne, PowKBId = :PowKBId, "
                 "MagId = :MagId, Zmiana = getdate() where KBId = :Id"_s,
                 wartosci);
    baza.RejestrujZmiane(
        296,
        PodajTekstZmiany(PodajWalId(), PodajBankId(), PodajNumer(), PodajSufix(), PodajTyp(), CzyDomyslne()),
        TabelaZmian, id, -1, QString());
}

// Types 0 and 1 have translatable names; another value is shown as its number, so 5 gives "5".
QString TDmQORKontoBankowe::PodajNazweTypu(int typ)
{
    const QString sekcja = u"QorWyDok_DQorKonB"_s;
    switch (typ) {
    case 0:
        return TMLgTools::GetString(sekcja, u"NazwaTypreturn"_s, u"zwykłe"_s);
    case 1:
        return TMLgTools::GetString(sekcja, u"NazwaTypreturn_00001"_s, u"VAT"_s);
    default:
        return QString::number(typ);
    }
}

QString TDmQORKontoBankowe::PodajTekstZmiany(int walId, int bankId, const QString& numer,
                                             const QString& sufix, int typ, bool domyslne)
{
    // Currency 1, bank 2, default, type 0, suffix "A" and number "123" give
    // "/W=1/B=2/D=1/T=0/S=A/123". Suffix and number are filled in by one call because the texts
    // are then inserted in a single pass: a "%6" typed into the suffix is not replaced by the
    // number.
    return u"/W=%1/B=%2/D=%3/T=%4/S=%5/%6"_s.arg(walId)
        .arg(bankId)
        .arg(domyslne ? 1 : 0)
        .arg(typ)
        .arg(sufix, numer);
}

// The row stays in the table, so accounts that refer to it by PowKBId keep their target, while
// Sprawdz no longer counts its number as taken.
void TDmQORKontoBankowe::Usun(TQORBazaDanych& baza, int id)
{
    konto::UstawAktywnosc(baza, id, false);
}

void TDmQORKontoBankowe::Przywroc(TQORBazaDanych& baza, int id)
{
    konto::UstawAktywnosc(baza, id, true);
}

// Inactive accounts count too, as the query does not look at Aktywne. One row is enough for the
// answer, hence the limit.
bool TDmQORKontoBankowe::CzyJestPowiazane(TDmQORWDWykazy* wykazy, int id)
{
    return CzyJestWierszKonta(*wykazy->PodajBazeDanych(),
                              u"select KBId from KontoBankowe where PowKBId = :Id limit 1"_s,
                              {{u"Id"_s, id}});
}

// The number is compared as the exact text given, without any change to spaces. The count comes
// back as one row even when nothing matches, which gives 0.
int TDmQORKontoBankowe::PodajLiczbeKontrahentow(TDmQORWDWykazy* wykazy, const QString& numer)
{
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select count(*) as Ile from KontrOpis where Znaczenie = 7 and Tekst = :Numer"_s);
    q.ParamByName(u"Numer"_s).SetAsString(numer);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(u"Ile"_s).GetAsInteger();
}

// All three conditions must hold in the same row: an inactive default account, or a default one of
// another type than 0, gives false.
bool TDmQORKontoBankowe::CzyJestDomyslne(TDmQORWDWykazy* wykazy)
{
    return CzyJestWierszKonta(
        *wykazy->PodajBazeDanych(),
        u"select KBId from KontoBankowe where Aktywne <> 0 and Domyslne = 1 and Typ = 0"_s, {});
}
