/*
 * Holds one role for editing, checks it and saves it with its set of permissions. The plain
 * columns live in the query's fields, while the permissions are kept in two sets: the one loaded
 * and the one being edited. Dodaj and Aktualizuj both start with Sprawdz, write the role row, then
 * the permissions if the role dictates them, and end with a register entry. Saving the permissions
 * also copies them to the users of the role. The free functions at the end find roles by name,
 * pick a free id and give texts.
 */
#include "users/DmQORRola.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/RoleUzytkownikow.h"

#include <QVariantList>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace DmQORRola_detail
{

// Gives -1 both when the user has no row and when his role is null, so the result matches no
// stored role id.
int RolaZalogowanego(const TQORBazaDanych& baza)
{
    const QVariantList rola = baza.GetPolaczenie().PierwszyWiersz(
        u"select Rola from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, baza.GetUzId()}});
    return rola.isEmpty() || rola.value(0).isNull() ? -1 : rola.value(0).toInt();
}

} // namespace DmQORRola_detail

using DmQORRola_detail::RolaZalogowanego;

TDmQORRola::TDmQORRola(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    TMFields& pola = Query->GetFields();
    pola.Add(u"RolaId"_s, ftInteger);
    pola.Add(u"Typ"_s, ftInteger);
    pola.Add(u"Aktywna"_s, ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
    pola.Add(u"Domyslna"_s, ftInteger);
    pola.Add(u"UprawnieniaZRoli"_s, ftInteger);
}

TMField& TDmQORRola::Pole(const QString& nazwa)
{
    return Query->FieldByName(nazwa);
}

QString TDmQORRola::PodajNazwePolaId()
{
    return u"RolaId"_s;
}

bool TDmQORRola::CzySaZmiany()
{
    // The permissions are not a field of the query, so the base class cannot see them change. A
    // new role starts with log-in against an empty loaded set, so it can count as changed from the
    // start.
    return Uprawnienia != UprawnieniaWczytane || TDmQORElement::CzySaZmiany();
}

void TDmQORRola::PrzygotujZapytanie(int id)
{
    Query->SetSQL(
        u"select RolaId, Typ, Nazwa, Domyslna, Aktywna, UprawnieniaZRoli from Rola where RolaId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORRola::PoOtwarciu(bool nowy, int id)
{
    // A new role starts active, without a name, as a user role that does not dictate permissions,
    // with log-in already in its set.
    if (nowy) {
        UstawNazwe(QString());
        UstawDomyslna(false);
        UstawAktywna(true);
        UstawUprawnieniaZRoli(false);
        UstawTyp(0);
        UprawnieniaWczytane.Clear();
        Uprawnienia.Clear();
        Uprawnienia << Uprawnienie::LogowanieDoProgramow;
    } else {
        PodajBazeDanych()->WczytajUprawnieniaRoliUzytkownika(UprawnieniaWczytane, -1, id);
        // The loaded set stays as the point of comparison for CzySaZmiany and MoznaNadac; edits go
        // to the copy.
        Uprawnienia = UprawnieniaWczytane;
    }
    // Remembered at opening, because the editor may switch the flag afterwards and MoznaNadac
    // needs the state from before.
    FUprawnieniaWMocy = !nowy && CzyUprawnieniaZRoli();
    LogiczniePoprawUprawnienia(Uprawnienia);
    TylkoUprawnieniaKasowe = false;
}

QString TDmQORRola::PodajNazwe()
{
    return Pole(u"Nazwa"_s).GetAsString();
}

void TDmQORRola::UstawNazwe(const QString& nazwa)
{
    // Trimmed here because ZnajdzRolePoNazwie trims the name it looks for; a stored name with
    // leading spaces would escape the check for duplicates.
    Pole(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

int TDmQORRola::PodajTyp()
{
    return Pole(u"Typ"_s).GetAsInteger();
}

void TDmQORRola::UstawTyp(int typ)
{
    Pole(u"Typ"_s).SetAsInteger(typ);
}

bool TDmQORRola::CzyAktywna()
{
    return Pole(u"Aktywna"_s).GetAsInteger() != 0;
}

void TDmQORRola::UstawAktywna(bool aktywna)
{
    Pole(u"Aktywna"_s).SetAsInteger(aktywna ? 1 : 0);
}

bool TDmQORRola::CzyDomyslna()
{
    return Pole(u"Domyslna"_s).GetAsInteger() != 0;
}

void TDmQORRola::UstawDomyslna(bool domyslna)
{
    Pole(u"Domyslna"_s).SetAsInteger(domyslna ? 1 : 0);
}

bool TDmQORRola::CzyUprawnieniaZRoli()
{
    return Pole(u"UprawnieniaZRoli"_s).GetAsInteger() != 0;
}

void TDmQORRola::UstawUprawnieniaZRoli(bool zRoli)
{
    Pole(u"UprawnieniaZRoli"_s).SetAsInteger(zRoli ? 1 : 0);
}

bool TDmQORRola::CzyUprawnieniaZRoli(TDmQORWDWykazy* wykazy, int rolaId)
{
    // Asks the database about a role by id, with no need to open an element. A missing role and a
    // null column both give false.
    const QVariantList wiersz = wykazy->PodajBazeDanych()->GetPolaczenie().PierwszyWiersz(
        u"select UprawnieniaZRoli from Rola where RolaId = :Id"_s, {{u"Id"_s, rolaId}});
    return !wiersz.isEmpty() && wiersz.value(0).toInt() != 0;
}

// Throws on the first broken rule, before anything is written. The id is the role's own, so that
// it is not taken for its own duplicate; -1 for a new role excludes nothing.
void TDmQORRola::Sprawdz(int id)
{
    if (PodajNazwe().trimmed().isEmpty())
        throw EQORWDError(2958);
    // Only active roles of the same type are compared, so the name of a deactivated role may be
    // used again, and a user role may share a name with a cashier role.
    if (ZnajdzRolePoNazwie(Wykazy, PodajNazwe(), PodajTyp(), id, true) >= 0)
        throw EQORWDError(2959);
    // A role that dictates permissions must let its users in somewhere, to the programs or to the
    // tills. With TylkoUprawnieniaKasowe set, log-in does not count, so till service is then
    // required.
    const bool logowanie = Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow) && !TylkoUprawnieniaKasowe;
    if (CzyUprawnieniaZRoli() && !logowanie && !Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach))
        throw EQORWDError(2917);
    // The role's users get its set: a right its editor does not hold would be his to give himself.
    if (CzyUprawnieniaZRoli())
        for (int kod : Uprawnienia.GetKody())
            if (!MoznaNadac(kod))
                throw EQORWDError(2801, nullptr, NazwaUprawnienia(kod));
}

// A code may be given if the role already had it in force, if the logged-in user holds it, or if
// it is a marker code. Markers pass whatever the editor holds, so a loaded set that contains them
// does not stop the saving.
bool TDmQORRola::MoznaNadac(int kod)
{
    constexpr int znaczniki[] = {Uprawnienie::ZnacznikKasjera1, Uprawnienie::ZnacznikKasjera2,
                                 Uprawnienie::ZnacznikRoli1, Uprawnienie::ZnacznikRoli2};
    // The role's rows count only while it gave them to its users: a role that stopped dictating keeps its old
    // rows, and switching it on again must not hand them out anew.
    return (FUprawnieniaWMocy && UprawnieniaWczytane.Contains(kod)) ||
           PodajBazeDanych()->GetUprawnienia().Contains(kod) ||
           std::find(std::begin(znaczniki), std::end(znaczniki), kod) != std::end(znaczniki);
}

// Uses the same test as Sprawdz, so after this call a role that dictates permissions is not
// refused for a code its editor may not give.
void TDmQORRola::UsunNienadawalne()
{
    for (int kod : Uprawnienia.GetKody())
        if (!MoznaNadac(kod))
            Uprawnienia >> kod;
}

void TDmQORRola::UsunInneDomyslne(int id)
{
    // Keeps at most one default role in each type: the flag is cleared on the others of this
    // role's type, while the role with the given id is left alone.
    PodajBazeDanych()->ExecSQL(
        u"update Rola set Domyslna = 0, Zmiana = getDate() where Typ = :Typ and Domyslna = 1 and RolaId <> :Id"_s,
        {{u"Typ"_s, PodajTyp()}, {u"Id"_s, id}});
}

bool TDmQORRola::CzyRolaZalogowanego()
{
    return !CzyNowy() && RolaZalogowanego(*PodajBazeDanych()) == PodajId();
}

// Replaces the stored permissions of the role and hands the set on to its users. The edited set
// itself changes on the way, as the role number and the kept rights are put into it.
void TDmQORRola::ZapiszUprawnienia(int id, bool zalogowanego)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    int numer = id;
    // The number coded into the set must not exceed 8. A role with id 12 borrows the number of the
    // default role of its type, say 3; if that one is 10, the number 1 is used.
    if (numer > 8) {
        numer = PodajDomyslnaRole(baza, PodajTyp());
        if (numer > 8)
            numer = 1;
    }
    ZakodujRoleUzytkownikaDoUprawnien(Uprawnienia, numer);
    // The own role keeps log-in and user administration, but only those of them its editor holds: the role
    // passes them on to him as well.
    if (zalogowanego)
        for (int kod : {Uprawnienie::AdministracjaUzytkownikow, Uprawnienie::LogowanieDoProgramow})
            if (baza.GetUprawnienia().Contains(kod))
                Uprawnienia << kod;
    // The delete has to go before the inserts, or it would remove the new rows as well.
    baza.ExecSQLWKolejce(u"delete from RolaUprawnienie where RolaId = :Id"_s, {{u"Id"_s, id}});
    for (int kod = 0; kod <= TQORUprawnienia::NajwyzszyKod; ++kod) {
        bool zapisac = Uprawnienia.Contains(kod);
        // In till-only mode the other codes are left out of the table, but not for the editor's
        // own role, where that could take away the log-in kept above.
        if (!zalogowanego && TylkoUprawnieniaKasowe && !CzyToJestUprawnienieKasowe(kod))
            zapisac = false;
        if (zapisac)
            baza.ExecSQLWKolejce(u"insert into RolaUprawnienie (RolaId, Rodzaj) values (:Id, :Kod)"_s,
                                 {{u"Id"_s, id}, {u"Kod"_s, kod}});
    }
    PrzepiszUprawnieniaRoliUzytkownikom(baza, id, false, Uprawnienia);
    // The second pass runs only at head office; a null Wykazy skips it.
    if (Wykazy && Wykazy->CzyCentrala(false))
        PrzepiszUprawnieniaRoliUzytkownikom(baza, id, true, Uprawnienia);
}

int TDmQORRola::Dodaj()
{
    Sprawdz(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Another program adding a role at once may take the free id meanwhile: the next free one is taken then.
    const int id = baza.WstawPodNastepnymNumerem(
        u"insert into Rola (RolaId, Nazwa, Typ, Domyslna, Aktywna, UprawnieniaZRoli, Zmiana)\r\n"
        "values (:Id, :Nazwa, :Typ, :Domyslna, :Aktywna, :ZRoli, getDate() )"_s,
        {{u"Nazwa"_s, PodajNazwe()},
         {u"Typ"_s, PodajTyp()},
         {u"Domyslna"_s, CzyDomyslna() ? 1 : 0},
         {u"Aktywna"_s, CzyAktywna() ? 1 : 0},
         {u"ZRoli"_s, CzyUprawnieniaZRoli() ? 1 : 0}},
        [this](QVariantMap& wartosci) {
            // The number is put into the parameters and returned as well, so the inserted row and
            // the id used by the later steps agree.
            const int wolne = PodajWolneIdRoli(Wykazy);
            wartosci.insert(u"Id"_s, wolne);
            return wolne;
        });
    // Done after the insert, because the id to be spared is known only then.
    if (CzyDomyslna())
        UsunInneDomyslne(id);
    // The permissions are stored only for a role that dictates them. The second argument is false,
    // since a role just created is not yet the logged-in user's.
    if (CzyUprawnieniaZRoli())
        ZapiszUprawnienia(id, false);
    baza.RejestrujZmiane(
        ZmianaDodana,
        OpisRoliDoRejestru(PodajNazwe(), PodajTyp(), CzyAktywna(), CzyDomyslna(), CzyUprawnieniaZRoli()),
        TabelaZmian, id, -1, QString());
    return id;
}

void TDmQORRola::Aktualizuj(int id)
{
    Sprawdz(id);
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Other defaults are cleared only when the flag has just been switched on, which the value
    // from before the edit shows.
    if (CzyDomyslna() && Pole(u"Domyslna"_s).GetPreviousInteger() == 0)
        UsunInneDomyslne(id);
    const bool bylaAktywna = Pole(u"Aktywna"_s).GetPreviousInteger() != 0;
    // A change of activity gets a register entry of its own, besides the general entry written at
    // the end for every save.
    if (bylaAktywna != CzyAktywna())
        baza.RejestrujZmiane(CzyAktywna() ? ZmianaAktywna : ZmianaDezaktywowana, QString(), TabelaZmian, id,
                             -1, QString());
    const bool nowaNazwa = PodajNazwe() != Pole(u"Nazwa"_s).GetPreviousString();
    baza.ExecSQL(u"update Rola\r\nset Nazwa = :Nazwa,\r\n    Typ = :Typ,\r\n    Domyslna = :Domyslna,\r\n"
                 "    UprawnieniaZRoli = :ZRoli,\r\n    Aktywna = :Aktywna,\r\n    Zmiana = getDate() \r\n"
                 "where RolaId = :Id"_s,
                 {{u"Nazwa"_s, PodajNazwe()},
                  {u"Typ"_s, PodajTyp()},
                  {u"Domyslna"_s, CzyDomyslna() ? 1 : 0},
                  {u"ZRoli"_s, CzyUprawnieniaZRoli() ? 1 : 0},
                  {u"Aktywna"_s, CzyAktywna() ? 1 : 0},
                  {u"Id"_s, id}});
    const bool zalogowanego = RolaZalogowanego(baza) == id;
    // When the role does not dictate permissions, its old rows are left as they are and its users'
    // rights are not touched.
    if (CzyUprawnieniaZRoli())
        ZapiszUprawnienia(id, zalogowanego);
    // The names of roles 1 to 8 are also kept in the configuration and must follow a rename. Id 3
    // goes to RolaUzytkownika3 in Wykazy, and id 6 to SprzedazRolaKasjera2 in Sprzedaz, as 6 - 4 =
    // 2.
    if (nowaNazwa && id >= 1 && id <= 8) {
        const QString grupa = id <= 4 ? u"Wykazy"_s : u"Sprzedaz"_s;
        const QString klucz =
            id <= 4 ? u"RolaUzytkownika%1"_s.arg(id) : u"SprzedazRolaKasjera%1"_s.arg(id - 4);
        baza.ZapiszWartoscKonfiguracji(grupa, klucz, PodajNazwe());
        ZapiszCzasZmianyParametrow(baza);
    }
    baza.RejestrujZmiane(
        ZmianaZmieniona,
        OpisRoliDoRejestru(PodajNazwe(), PodajTyp(), CzyAktywna(), CzyDomyslna(), CzyUprawnieniaZRoli()),
        TabelaZmian, id, -1, QString());
    // Comes last, so the refresh of the logged-in user's data follows the writing of the new
    // permissions.
    if (zalogowanego)
        baza.OdswiezDaneUzytkownika(false);
}

// Returns the lowest matching id, or -1 when there is none. A negative pominId excludes nothing,
// while 0 and above leaves that role out.
int ZnajdzRolePoNazwie(TDmQORWDWykazy* wykazy, const QString& nazwa, int typ, int pominId, bool tylkoAktywne)
{
    QString sql = u"select RolaId from Rola where Nazwa = :Nazwa\r\nand Typ = :Typ\r\n"_s;
    if (pominId >= 0)
        sql += u"and RolaId <> :Pomin\r\n"_s;
    if (tylkoAktywne)
        sql += u"and Aktywna <> 0 \r\n"_s;
    sql += u"order by RolaId"_s;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(sql);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
    q.ParamByName(u"Typ"_s).SetAsInteger(typ);
    // The parameter exists only if the condition was added above, so both tests must stay the
    // same.
    if (pominId >= 0)
        q.ParamByName(u"Pomin"_s).SetAsInteger(pominId);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName(u"RolaId"_s).GetAsInteger();
}

int PodajWolneIdRoli(TDmQORWDWykazy* wykazy)
{
    // The lowest id whose successor is free: with ids 2 and 3 that is 4, as roles are numbered upwards.
    const QVariantList wiersz = wykazy->PodajBazeDanych()->GetPolaczenie().PierwszyWiersz(
        u"select min(R.RolaId) as RolaId from Rola R where not exists (select 1 from Rola R1 "
        "where R1.RolaId = R.RolaId + 1)"_s,
        {});
    // On an empty table min gives null and numbering starts at 1. A gap is filled from below: with
    // ids 1, 2 and 5 the minimum is 2 and the result 3.
    return wiersz.isEmpty() || wiersz.value(0).isNull() ? 1 : wiersz.value(0).toInt() + 1;
}

QString OpisRoliDoRejestru(const QString& nazwa, int typ, bool aktywna, bool domyslna, bool zRoli)
{
    auto flaga = [](bool f) { return f ? u"1"_s : u"0"_s; };
    // An active, non-default user role "Biuro" that dictates permissions gives "Biuro/0/1/0/1".
    // The texts are put in by one arg call, so a "%2" inside the name is not replaced.
    return u"%1/%2/%3/%4/%5"_s.arg(nazwa, QString::number(typ), flaga(aktywna), flaga(domyslna),
                                   flaga(zRoli));
}

QString NazwaTypuRoli(int typ)
{
    // Every type other than 1 is named as a user role.
    return typ == 1 ? TMLgTools::GetString(u"QorWyDok_DQorRola"_s, u"NazwaTypuRoli_Kasjera"_s, u"Kasjera"_s)
                    : TMLgTools::GetString(u"QorWyDok_DQorRola"_s, u"NazwaTypuRoli_Uzytkownika"_s,
                                           u"Użytkownika"_s);
}
