/*
 * Changes a user's passwords, switches users on and off, and finds cashiers by number or code.
 * Both password changes end in ZapiszHaslo, which updates the row and registers the change in one
 * transaction. Switching a user on or off works the same way through ZmienAktywnosc, but takes a
 * database and an id instead of the loaded user. The cashier queries start from one select built
 * by Kasjerzy, to which each adds its own ending and parameters.
 */
#include "config/DmQORWDWykazy.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "platform/qordb/QORTransakcja.h"
#include "users/DmQORUzytkownik.h"

#include <QVariantList>
#include <set>

using namespace Qt::StringLiterals;

namespace DmQORUzytkownik_Hasla_detail
{

// What a shop user's password changes register (table 26).
constexpr int ZmianaUzytkownikaSklepu = 139;
constexpr int ZmianaHaslaPrepaidUzytkownikaSklepu = 150;

// The update and its registration share one transaction, so a failure in either leaves neither
// behind. Zatwierdz has to stay the last step.
void ZmienAktywnosc(TQORBazaDanych& baza, int uzId, bool aktywny)
{
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update Uzytkownik set Aktywny = :Aktywny, Zmiana = getDate() where UzId = :Id"_s,
                 {{u"Aktywny"_s, aktywny ? 1 : 0}, {u"Id"_s, uzId}});
    baza.RejestrujZmiane(aktywny ? TDmQORUzytkownik::ZmianaAktywowany : TDmQORUzytkownik::ZmianaDezaktywowany,
                         QString(), TDmQORUzytkownik::TabelaZmian, uzId, -1, QString());
    transakcja.Zatwierdz();
}

// Users who serve at the tills, other than the one left out.
QString Kasjerzy(const QString& kolumny, int pominUzId)
{
    // The text ends inside the where clause, so a caller may append further "and" conditions or an
    // "order by". With pominUzId below zero the :Pomin condition is left out, and the caller must
    // then not set that parameter.
    return u"select %1\r\nfrom Uzytkownik U\r\nwhere exists (select UzId from Uprawnienie\r\n"
           "              where UzId = U.UzId and Rodzaj = %2)\r\n%3"_s.arg(kolumny)
               .arg(Uprawnienie::ObslugaNaKasach)
               .arg(pominUzId >= 0 ? u"and   UzId <> :Pomin\r\n"_s : QString());
}

} // namespace DmQORUzytkownik_Hasla_detail

using namespace DmQORUzytkownik_Hasla_detail;

// The argument kolumny is pasted into the statement as SQL and must contain :Haslo, so pass only
// fixed fragments there. The password value itself travels as a parameter.
void TDmQORUzytkownik::ZapiszHaslo(const QString& kolumny, const QString& wartosc, int zmiana)
{
    // A shop copy or a user not yet saved is turned away before any SQL is sent.
    if (CzyKopiaSklepu() || CzyNowy())
        throw EQORPrzerwanie();
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int id = PodajId();
    TQORTransakcja transakcja(baza);
    const QString tabela = TabelaUzytkownikow(), klucz = KolumnaId();
    // An update that matches no row would pass silently, and the change would then be registered
    // for a user who is gone. Looking for the row first turns that into error 2001.
    if (baza.GetPolaczenie()
            .PierwszyWiersz(u"select %1 from %2 where %1 = :Id"_s.arg(klucz, tabela), {{u"Id"_s, id}})
            .isEmpty())
        throw EQORWDError(2001);
    baza.ExecSQL(
        u"update %1\r\nset %2,\r\nZmiana = getDate()\r\nwhere %3 = :Id"_s.arg(tabela, kolumny, klucz),
        {{u"Haslo"_s, wartosc}, {u"Id"_s, id}});
    baza.RejestrujZmiane(zmiana, QString(), TabelaRejestracji(), id, -1, QString());
    transakcja.Zatwierdz();
}

void TDmQORUzytkownik::ZmienHaslo(const QString& noweHaslo)
{
    // The hash does not depend on the identifier, so the stored identifier is not needed for it. A shop user
    // keeps no time of its last change; the change of its row goes to its shop.
    const bool sklepu = CzyUzytkownikSklepu();
    // Arguments are evaluated before the call, so the hash is skipped for a new user, whom
    // ZapiszHaslo refuses anyway.
    ZapiszHaslo(sklepu ? u"HasloSkrot = :Haslo"_s : u"OstZmianaHasla = getdate(), HasloSkrot = :Haslo"_s,
                CzyNowy() ? QString() : TQORSkrotHasla::Utworz(noweHaslo),
                sklepu ? ZmianaUzytkownikaSklepu : ZmianaHasla);
}

void TDmQORUzytkownik::ZmienHasloPrepaid(const QString& noweHaslo)
{
    // The check gets its own copy, so whatever it does to its argument, the password encrypted
    // below is the one passed in.
    QString sprawdzane = noweHaslo;
    OdrzucZaDlugieHasloPrepaid(sprawdzane);
    ZapiszHaslo(u"HasloPrepaid = :Haslo"_s,
                CzyNowy() ? QString() : ZaszyfrujHasloPrepaid(PodajId(), noweHaslo),
                CzyUzytkownikSklepu() ? ZmianaHaslaPrepaidUzytkownikaSklepu : ZmianaHaslaPrepaid);
}

void TDmQORUzytkownik::WymusZmianeHasla()
{
    // A new user has no row to update yet, so the demand is kept in the object only.
    if (CzyNowy()) {
        WymuszonaZmianaHasla = true;
        return;
    }
    PodajBazeDanych()->ExecSQL(
        u"Update %1 set WymusZmianeHasla = getDate(), Zmiana = getDate() where %2 = :Id"_s.arg(
            TabelaUzytkownikow(), KolumnaId()),
        {{u"Id"_s, PodajId()}});
}

void TDmQORUzytkownik::Aktywuj(TQORBazaDanych& baza, int uzId)
{
    ZmienAktywnosc(baza, uzId, true);
}

void TDmQORUzytkownik::Dezaktywuj(TQORBazaDanych& baza, int uzId)
{
    // The user the database object is working for cannot switch himself off; this ends in error
    // 2804 before anything is written.
    if (uzId == baza.GetUzId())
        throw EQORWDError(2804);
    ZmienAktywnosc(baza, uzId, false);
}

// The condition in warunek follows the where clause of Kasjerzy, so it must begin with "and" and
// must use :Wartosc, which is set in every case.
bool TDmQORUzytkownik::ZnajdzKasjera(TDmQORWDWykazy* wykazy, int& uzId, QString& identyfikator,
                                     QString& nazwisko, bool& aktywny, const QString& warunek,
                                     const QVariant& wartosc, int pominUzId)
{
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(Kasjerzy(u"UzId, Identyfikator, Nazwisko, Aktywny"_s, pominUzId) + warunek);
    if (pominUzId >= 0)
        q.ParamByName(u"Pomin"_s).SetAsInteger(pominUzId);
    q.ParamByName(u"Wartosc"_s).SetValue(wartosc);
    return CzytajKasjerow(q, u"UzId"_s, uzId, identyfikator, nazwisko, aktywny);
}

// Stops at the first active row; if there is none, the last row read stays in the results. Rows 4
// (inactive), 7 (active), 9 give 7 and active, while inactive 4 and 9 give 9 and not active. The
// result is true in both cases, so the caller must look at aktywny as well. With no rows id stays
// -1 and the result is false.
bool TDmQORUzytkownik::CzytajKasjerow(TKMQuery& q, const QString& klucz, int& id, QString& identyfikator,
                                      QString& nazwisko, bool& aktywny)
{
    id = -1;
    identyfikator.clear();
    nazwisko.clear();
    aktywny = false;
    for (q.Open(); !q.GetEof(); q.Next()) {
        id = q.FieldByName(klucz).GetAsInteger();
        identyfikator = q.FieldByName(u"Identyfikator"_s).GetAsString().trimmed();
        nazwisko = q.FieldByName(u"Nazwisko"_s).GetAsString().trimmed();
        if (q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0) {
            aktywny = true;
            break;
        }
    }
    return id >= 0;
}

bool TDmQORUzytkownik::ZnajdzKasjeraWgNumeru(TDmQORWDWykazy* wykazy, int& uzId, QString& identyfikator,
                                             QString& nazwisko, bool& aktywny, int numer, int pominUzId)
{
    return ZnajdzKasjera(wykazy, uzId, identyfikator, nazwisko, aktywny, u"and   NrKasjera = :Wartosc\r\n"_s,
                         numer, pominUzId);
}

bool TDmQORUzytkownik::ZnajdzKasjeraWgKodu(TDmQORWDWykazy* wykazy, int& uzId, QString& identyfikator,
                                           QString& nazwisko, bool& aktywny, const QString& kod,
                                           int pominUzId)
{
    // The code is trimmed, so spaces around a typed or scanned code do not spoil the match.
    return ZnajdzKasjera(wykazy, uzId, identyfikator, nazwisko, aktywny, u"and   KodKasjera = :Wartosc\r\n"_s,
                         kod.trimmed(), pominUzId);
}

// Returns the lowest number from 1 to 999 that no other cashier holds: with 1, 2 and 4 taken it
// gives 3. Stored numbers outside that range do no harm, as the search never reaches them.
int TDmQORUzytkownik::PodajWolnyNrKasjera(TDmQORWDWykazy* wykazy, int pominUzId)
{
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(Kasjerzy(u"NrKasjera"_s, pominUzId) + u"order by UzId"_s);
    if (pominUzId >= 0)
        q.ParamByName(u"Pomin"_s).SetAsInteger(pominUzId);
    std::set<int> zajete;
    for (q.Open(); !q.GetEof(); q.Next())
        zajete.insert(q.FieldByName(u"NrKasjera"_s).GetAsInteger());
    for (int numer = 1; numer <= 999; ++numer)
        if (!zajete.count(numer))
            return numer;
    // Handing out a number in use would give two cashiers one number: the caller says none is free.
    return 0;
}
