/*
 * Holds the users tied to a contractor: the users of a shop, the caretakers, and one linked user.
 * The first two are read on first use, kept beside a copy of what was read, and saved as the
 * difference between the two. Shop users also have a row set for display, FDSSklepUz; editing its
 * rows does not touch UzytkownicySklepu, from which the save works. A caller therefore collects
 * the rows with PodajUzytkownikowSklepu and hands them to UstawZaladowanychUzytkownikowSklepu
 * before saving.
 */
#include "contractors/DmQORKontrahent.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/UslugiKontrahenta.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ZmianyZbioru.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORZapisPowiazan.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {

// The kinds of link kept in PowiazanieUz.RodzajPow. WczytajOpiekunow has 2002 written in its SQL
// text, so the two must change together.
constexpr int PowiazanieOpiekun = 2002;
constexpr int PowiazanieUzytkownik = 2004;
// Value of PowiazanieSklep.Typ for these links; the SQL text in WczytajUzytkownikowSklepu repeats
// it as a literal.
constexpr int TypUzytkownikaSklepu = 1;

// The SQL text must name the parameter Id and give an integer in its first column. What the set
// held before is lost.
void WczytajZbior(const TQORBazaDanych& baza, const QString& sql, int id, TMacSetOfIntegers& zbior)
{
    zbior.Clear();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (; !q.GetEof(); q.Next())
        zbior.Add(q.GetFields().GetField(0)->GetAsInteger());
}

// Only links of the given kind go, so a contractor's caretakers survive a change of its linked
// user.
void UsunPowiazaniaUz(const TQORBazaDanych& baza, int kontrId, int rodzaj)
{
    baza.ExecSQL(u"delete from PowiazanieUz\r\nwhere Id = :Id\r\nand   RodzajPow = :Rodzaj"_s,
                 {{u"Id"_s, kontrId}, {u"Rodzaj"_s, rodzaj}});
}

void WstawPowiazanieUz(const TQORBazaDanych& baza, int uzId, int kontrId, int rodzaj)
{
    baza.ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id)\r\nvalues (:UzId, :Rodzaj, :Id)"_s,
                 {{u"UzId"_s, uzId}, {u"Rodzaj"_s, rodzaj}, {u"Id"_s, kontrId}});
}

} // namespace

// Does its work once per record, and only where CzySiecSklepow holds. A new contractor gets an
// empty set without a query.
void TDmQORKontrahent::WczytajUzytkownikowSklepu()
{
    if (CzyWczytaniUzytkownicySklepu || !CzySiecSklepow())
        return;
    UzytkownicySklepu.Clear();
    if (!CzyNowy())
        WczytajZbior(*PodajBazeDanych(),
                     u"select Id from PowiazanieSklep where SklepId = :Id and Typ = 1 and Aktywny <> 0\r\n"
                     "and Id in (select UzId from Uzytkownik) order by Id"_s,
                     PodajId(), UzytkownicySklepu);
    // This copy is what the save compares with, and the flag below tells it that the copy came
    // from the database.
    UzytkownicySklepuWczytani = UzytkownicySklepu;
    UzytkownicySklepuZBazy = !CzyNowy();
    CzyWczytaniUzytkownicySklepu = true;
    // Builds the display rows. They list active users only, so a linked but inactive user stays in
    // UzytkownicySklepu and has no row.
    UstawUzytkownikowSklepu(UzytkownicySklepu);
}

// Builds a row set in memory with two fields and no SQL text on first use, and opens it again if
// it was closed.
TKMQuery& TDmQORKontrahent::PodajDSSklepUz()
{
    if (!FDSSklepUz) {
        FDSSklepUz = std::make_unique<TKMQuery>();
        FDSSklepUz->GetFields().Add(u"SUUzId"_s, ftInteger);
        FDSSklepUz->GetFields().Add(u"SUNazwa"_s, ftString);
        FDSSklepUz->SetOpenEmpty(true);
    }
    if (!FDSSklepUz->GetActive())
        FDSSklepUz->Open();
    return *FDSSklepUz;
}

// Collects the ids from the display rows, edits included, and moves the row set's current position
// as it goes.
void TDmQORKontrahent::PodajUzytkownikowSklepu(TMacSetOfIntegers& uzytkownicy)
{
    uzytkownicy.Clear();
    if (!CzySiecSklepow())
        return;
    WczytajUzytkownikowSklepu();
    TKMQuery& ds = PodajDSSklepUz();
    for (int i = 0; i < ds.GetCount(); ++i) {
        ds.SetPosition(i);
        uzytkownicy.Add(ds.FieldByName(u"SUUzId"_s).GetAsInteger());
    }
}

// Brings the display rows in line with the given set and leaves the rows already right in place.
// With rows 3 and 5 and the set 5 and 8, user 8 is appended and then 3 is deleted. An id that is
// not among the active users gets no row.
void TDmQORKontrahent::UstawUzytkownikowSklepu(const TMacSetOfIntegers& uzytkownicy)
{
    if (!CzySiecSklepow())
        return;
    TKMQuery& ds = PodajDSSklepUz();
    TMacSetOfIntegers obecni;
    for (int i = 0; i < ds.GetCount(); ++i) {
        ds.SetPosition(i);
        obecni.Add(ds.FieldByName(u"SUUzId"_s).GetAsInteger());
    }
    TKMQuery lista;
    PodajBazeDanych()->PowiazQuery(lista);
    // The users list as its chooser shows it: a deleted user is offered neither there nor here.
    lista.SetSQL(u"select UzId, Identyfikator from Uzytkownik where Aktywny <> 0 order by Identyfikator, UzId"_s);
    for (lista.Open(); !lista.GetEof(); lista.Next()) {
        const int uzId = lista.FieldByName(u"UzId"_s).GetAsInteger();
        if (!uzytkownicy.Contains(uzId) || obecni.Contains(uzId))
            continue;
        ds.Append();
        ds.FieldByName(u"SUUzId"_s).SetAsInteger(uzId);
        ds.FieldByName(u"SUNazwa"_s).SetAsString(lista.FieldByName(u"Identyfikator"_s).GetAsString());
        obecni.Add(uzId);
    }
    // Runs from the last row to the first, because a deletion moves the rows after it up and a
    // forward loop would skip one.
    for (int i = ds.GetCount() - 1; i >= 0; --i) {
        ds.SetPosition(i);
        if (!uzytkownicy.Contains(ds.FieldByName(u"SUUzId"_s).GetAsInteger()))
            ds.Delete();
    }
    ds.First();
}

// The chooser works on a local set, so a refusal leaves the rows as they were. True means the
// choice was accepted, even if it equals the old one.
bool TDmQORKontrahent::WybierzUzytkownikowSklepu()
{
    if (!CzySiecSklepow())
        return false;
    TMacSetOfIntegers wybrani;
    PodajUzytkownikowSklepu(wybrani);
    if (!TUslugiKontrahenta::Biezace().UzytkownicySklepu->WybierzUzytkownikow(Wykazy, wybrani, false))
        return false;
    UstawUzytkownikowSklepu(wybrani);
    return true;
}

// Removes the display row only. A row number out of range, or a row set not yet open, is ignored.
void TDmQORKontrahent::UsunUzytkownikaSklepu(int wiersz)
{
    if (!CzySiecSklepow() || wiersz < 0 || !FDSSklepUz || !FDSSklepUz->GetActive() ||
        wiersz >= FDSSklepUz->GetCount())
        return;
    FDSSklepUz->SetPosition(wiersz);
    FDSSklepUz->Delete();
}

// Reads nothing itself: before the users are first loaded the answer is 0.
int TDmQORKontrahent::PodajLiczbeUzytkownikowSklepu()
{
    return CzySiecSklepow() && FDSSklepUz && FDSSklepUz->GetActive() ? FDSSklepUz->GetCount() : 0;
}

QString TDmQORKontrahent::PodajNazweUzytkownikaSklepu(int wiersz)
{
    if (wiersz < 0 || wiersz >= PodajLiczbeUzytkownikowSklepu())
        return {};
    FDSSklepUz->SetPosition(wiersz);
    return FDSSklepUz->FieldByName(u"SUNazwa"_s).GetAsString().trimmed();
}

void TDmQORKontrahent::PodajZaladowanychUzytkownikowSklepu(TMacSetOfIntegers& uzytkownicy) const
{
    uzytkownicy = UzytkownicySklepu;
}

// Also marks the users as read, so that a later first use does not overwrite the set, and
// ZapiszUzytkownikowSklepu will store it.
void TDmQORKontrahent::UstawZaladowanychUzytkownikowSklepu(const TMacSetOfIntegers& uzytkownicy)
{
    UzytkownicySklepu = uzytkownicy;
    CzyWczytaniUzytkownicySklepu = true;
}

void TDmQORKontrahent::ZapiszUzytkownikowSklepu(int sklepId)
{
    // Users never read or set in this record are left as they are: an empty set that nobody confirmed
    // would otherwise take every user out of the shop on an unrelated save.
    if (!CzyWczytaniUzytkownicySklepu || !CzySiecSklepow())
        return;
    const TQORBazaDanych& baza = *PodajBazeDanych();
    // Read from the database: only the users the record took away or added, so one another program gave
    // the shop since the read stays active.
    std::vector<int> dodani = UzytkownicySklepu.Values();
    // With users 1 and 2 read and 2 and 3 now held, user 1 is made inactive, 3 is added and 2 is
    // not written. When the set was never read from the database there is nothing to compare with,
    // so the other branch withdraws every link and the loop below restores those in the set.
    if (UzytkownicySklepuZBazy) {
        const TZmianyZbioru zmiany(UzytkownicySklepuWczytani, UzytkownicySklepu);
        for (int uzId : zmiany.Usuniete)
            baza.ExecSQL(u"UPDATE PowiazanieSklep SET Aktywny=0,Zmiana=getDate() WHERE SklepId=:S AND Id=:U AND Typ=:Typ"_s,
                         {{u"S"_s, sklepId}, {u"U"_s, uzId}, {u"Typ"_s, TypUzytkownikaSklepu}});
        dodani = zmiany.Dodane;
        // A link to a user the users table no longer holds is never read nor shown, so nobody chose it: it
        // is withdrawn.
        baza.ExecSQL(u"UPDATE PowiazanieSklep SET Aktywny=0,Zmiana=getDate() WHERE SklepId=:S AND Typ=:Typ\r\n"
                     "AND Aktywny<>0 AND Id not in (select UzId from Uzytkownik)"_s,
                     {{u"S"_s, sklepId}, {u"Typ"_s, TypUzytkownikaSklepu}});
    } else {
        baza.ExecSQL(u"UPDATE PowiazanieSklep SET Aktywny=0,Zmiana=getDate() WHERE SklepId=:S AND Typ=:Typ"_s,
                     {{u"S"_s, sklepId}, {u"Typ"_s, TypUzytkownikaSklepu}});
    }
    // Links are switched off and not deleted, so a returning user may still have a row. The update
    // revives it, and only when it touches no row is a new one inserted; a plain insert would
    // leave two rows for one user.
    for (int uzId : dodani) {
        const QVariantMap p{{u"S"_s, sklepId}, {u"U"_s, uzId}, {u"Typ"_s, TypUzytkownikaSklepu}};
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"UPDATE PowiazanieSklep SET Aktywny=1,Zmiana=getdate() WHERE SklepId=:S AND Id=:U AND Typ=:Typ"_s);
        for (auto it = p.begin(); it != p.end(); ++it)
            q.ParamByName(it.key()).SetValue(it.value());
        if (q.ExecSQL() == 0)
            baza.ExecSQL(u"insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny, Zmiana) "
                         "values (:S, :U, :Typ, 1, getdate())"_s,
                         p);
    }
}

void TDmQORKontrahent::WczytajOpiekunow()
{
    // A new contractor's caretakers are never read, so once chosen they are not emptied again.
    if (CzyWczytaniUzytkownicy || CzyZmienieniUzytkownicy)
        return;
    Opiekunowie.Clear();
    if (CzyNowy())
        return;
    WczytajZbior(*PodajBazeDanych(), u"select UzId from PowiazanieUz where Id = :Id and RodzajPow = 2002 order by UzId"_s,
                 PodajId(), Opiekunowie);
    OpiekunowieWczytani = Opiekunowie;
    CzyWczytaniUzytkownicy = true;
}

int TDmQORKontrahent::PodajLiczbeOpiekunow()
{
    WczytajOpiekunow();
    return Opiekunowie.GetCount();
}

// The first read must come before the replacement, as it also sets OpiekunowieWczytani; compared
// with an empty copy, the save could not see which caretakers were removed. An equal set raises no
// change flag, and the save then skips the caretakers.
bool TDmQORKontrahent::UstawOpiekunow(const TMacSetOfIntegers& opiekunowie)
{
    WczytajOpiekunow();
    if (opiekunowie.Values() == Opiekunowie.Values())
        return false;
    Opiekunowie = opiekunowie;
    CzyZmienieniUzytkownicy = true;
    return true;
}

bool TDmQORKontrahent::WybierzOpiekunow()
{
    WczytajOpiekunow();
    // A copy goes to the chooser, so a cancelled choice leaves the record's caretakers alone.
    TMacSetOfIntegers wybrani = Opiekunowie;
    if (!TUslugiKontrahenta::Biezace().UzytkownicySklepu->WybierzUzytkownikow(Wykazy, wybrani, true))
        return false;
    return UstawOpiekunow(wybrani);
}

// None gives "<brak>", one gives that user's identifier, and three give "Wybrano: 3", where the
// labels are defaults that a translation may replace. A single caretaker missing from the users
// table gives an empty text.
QString TDmQORKontrahent::PodajOpisOpiekunow()
{
    const QString sekcja = u"QorWyDok_DQorKont"_s;
    const int liczba = PodajLiczbeOpiekunow();
    if (liczba >= 2)
        return TMLgTools::GetString(sekcja, u"TDmQORKoGetOpisOstr"_s, u"Wybrano: "_s) + QString::number(liczba);
    if (liczba == 1) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select Identyfikator from Uzytkownik where UzId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(Opiekunowie.Values().front());
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName(u"Identyfikator"_s).GetAsString().trimmed();
    }
    return TMLgTools::GetString(sekcja, u"TDmQORKoGetOpisOstr_00001"_s, u"<brak>"_s);
}

void TDmQORKontrahent::ZapiszOpiekunow(int kontrId)
{
    if (!CzyZmienieniUzytkownicy)
        return;
    // Only the caretakers the record took away or added: one another program gave the contractor since the
    // read stays.
    static const TQORZapisPowiazan powiazania(u"PowiazanieUz"_s, u"Id"_s, u"UzId"_s);
    powiazania.Zapisz(*PodajBazeDanych(), kontrId, PowiazanieOpiekun, TZmianyZbioru(OpiekunowieWczytani, Opiekunowie));
}

// Replaces the link on each save: the old one is deleted first, and an id of 0 or less leaves the
// contractor without one.
void TDmQORKontrahent::ZapiszPowiazanegoUzytkownika(int kontrId)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    UsunPowiazaniaUz(baza, kontrId, PowiazanieUzytkownik);
    if (PodajPowiazanyUzId() > 0)
        WstawPowiazanieUz(baza, PodajPowiazanyUzId(), kontrId, PowiazanieUzytkownik);
}

// Compares the role in the database with the one in the record, so it has to run before the save
// writes the role. A shop with no row yet gives false.
bool TDmQORKontrahent::CzyZmienionoRoleSklepu()
{
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select Rola from Sklep where SklepId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(PodajIdSklepu());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(u"Rola"_s).GetAsInteger() != PodajRola();
}
