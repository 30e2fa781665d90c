/*
 * Switches roles off and on, finds default roles and brings users' permission rows into line with
 * a role. Switching a role off moves its users to the default role of the same type and, if that
 * role dictates permissions, rewrites theirs through PrzepiszUprawnieniaRoliUzytkownikom. That
 * function gathers each user's codes and has Wyrownaj write only the differences. Back-office and
 * shop users go through the same code, told apart by the table names and numbers in Biuro and
 * Sklepy.
 */
#include "users/RoleUzytkownikow.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

namespace RoleUzytkownikow_detail
{

constexpr int TabelaRol = 27;
constexpr int ZmianaRolaDezaktywowana = 282;
constexpr int ZmianaRolaAktywna = 283;

struct TTabeleUzytkownikow {
    // The names are inserted into SQL text, so they must stay constants like the two sets below.
    const char* Uzytkownicy;
    const char* Klucz;
    const char* Uprawnienia;
    int Zmiana;
    int Tabela;
};

constexpr TTabeleUzytkownikow Biuro{"Uzytkownik", "UzId", "Uprawnienie", 134, 2};
constexpr TTabeleUzytkownikow Sklepy{"UzNaSklep", "UzNSId", "UprawnienieNaSklep", 139, 26};

// The codes a user holds and is to hold, both as written.
// A changed user joins `zmienieni`, whose Zmiana is stamped afterwards in a few statements for all.
void Wyrownaj(const TQORBazaDanych& baza, const TTabeleUzytkownikow& t, int id, const QString& identyfikator,
              const TQORUprawnienia& ma, const TQORUprawnienia& wzor, TMacSetOfIntegers& zmienieni)
{
    const QString klucz = QString::fromLatin1(t.Klucz);
    const QString tabela = QString::fromLatin1(t.Uprawnienia);
    bool zmieniony = false;
    for (int kod = 0; kod <= TQORUprawnienia::NajwyzszyKod; ++kod) {
        // Only codes on which the two sets differ cause a statement: held {3, 5} against wanted
        // {5, 8} deletes 3, inserts 8 and leaves 5 alone. Rows with codes outside the loop's range
        // stay as they are.
        if (wzor.Contains(kod) == ma.Contains(kod))
            continue;
        zmieniony = true;
        if (wzor.Contains(kod))
            baza.ExecSQLWKolejce(u"insert into %1 (%2, Rodzaj) values (:Id, :Kod)"_s.arg(tabela, klucz),
                                 {{u"Id"_s, id}, {u"Kod"_s, kod}});
        else
            baza.ExecSQLWKolejce(u"delete from %1 where %2 = :Id and Rodzaj = :Kod"_s.arg(tabela, klucz),
                                 {{u"Id"_s, id}, {u"Kod"_s, kod}});
    }
    if (!zmieniony)
        return;
    // Reached only after a real difference, so an unchanged user is neither stamped nor logged.
    zmienieni.Add(id);
    baza.RejestrujZmiane(t.Zmiana, identyfikator, t.Tabela, id, -1, QString());
}

} // namespace RoleUzytkownikow_detail

using namespace RoleUzytkownikow_detail;

// Among several defaults of a type the lowest RolaId wins. With none, type 1 falls back to role 5
// and any other type to role 1, and the flag, if asked for, is false.
int PodajDomyslnaRole(const TQORBazaDanych& baza, int typ, bool* uprawnieniaZRoli)
{
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
        u"select R.RolaId, UprawnieniaZRoli from Rola R where Typ = :Typ and Domyslna = 1 "
        "order by R.RolaId limit 1"_s,
        {{u"Typ"_s, typ}});
    if (uprawnieniaZRoli)
        *uprawnieniaZRoli = !wiersz.isEmpty() && wiersz.value(1).toInt() != 0;
    if (wiersz.isEmpty())
        return typ == 1 ? 5 : 1;
    return wiersz.value(0).toInt();
}

int PodajDomyslnaRole(const TDmQORWDWykazy* wykazy, int typ, bool* uprawnieniaZRoli)
{
    return PodajDomyslnaRole(*wykazy->PodajBazeDanych(), typ, uprawnieniaZRoli);
}

void PrzepiszUprawnieniaRoliUzytkownikom(const TQORBazaDanych& baza, int rolaId, bool uzytkownicySklepow,
                                         const TQORUprawnienia& uprawnienia)
{
    const TTabeleUzytkownikow& t = uzytkownicySklepow ? Sklepy : Biuro;
    const QString klucz = QString::fromLatin1(t.Klucz);
    // Users are found through their permission rows: a member who holds none keeps his empty set.
    TKMQuery q;
    baza.PowiazQuery(q);
    // The order by user is essential: the loop below treats a change of UzId as the end of one
    // user's codes.
    q.SetSQL(u"select U.Rodzaj, Uz.Identyfikator \r\n, U.%1 as UzId from %3 U, %2 Uz where Uz.%1 = U.%1 \r\n"
             " and Uz.Rola = :Rola \r\norder by U.%1, U.Rodzaj \r\n"_s.arg(
                 klucz, QString::fromLatin1(t.Uzytkownicy), QString::fromLatin1(t.Uprawnienia)));
    q.ParamByName(u"Rola"_s).SetAsInteger(rolaId);
    q.Open();
    int id = -1;
    QString identyfikator;
    TQORUprawnienia ma;
    TMacSetOfIntegers zmienieni;
    for (; !q.GetEof(); q.Next()) {
        const int uzId = q.FieldByName(u"UzId"_s).GetAsInteger();
        // Rows (4, 2), (4, 9), (7, 2) settle user 4 with {2, 9} when 7 appears. The last user has
        // no successor, so he is settled after the loop.
        if (uzId != id) {
            if (id >= 0)
                Wyrownaj(baza, t, id, identyfikator, ma, uprawnienia, zmienieni);
            id = uzId;
            identyfikator = q.FieldByName(u"Identyfikator"_s).GetAsString();
            ma.Clear();
        }
        ma << q.FieldByName(u"Rodzaj"_s).GetAsInteger();
    }
    if (id >= 0)
        Wyrownaj(baza, t, id, identyfikator, ma, uprawnienia, zmienieni);
    // Ids read from the table, written as digits.
    if (!zmienieni.GetIsEmpty())
        baza.ExecSQLWKolejce(
            u"update %1 set Zmiana = getDate() where "_s.arg(QString::fromLatin1(t.Uzytkownicy)) +
            FormatujWarunekListyLiczb(klucz, zmienieni, 0, 16, 500, 500));
}

void DezaktywujRole(const TQORBazaDanych& baza, int rolaId)
{
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
        u"select Typ from Rola where RolaId = :Id"_s, {{u"Id"_s, rolaId}});
    // A missing role counts as type 0.
    const int typ = wiersz.isEmpty() ? 0 : wiersz.value(0).toInt();
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update Rola set Aktywna = 0, Zmiana = getDate() where RolaId = :Id"_s,
                 {{u"Id"_s, rolaId}});
    baza.RejestrujZmiane(ZmianaRolaDezaktywowana, QString(), TabelaRol, rolaId, -1, QString());
    bool dyktuje = false;
    const int domyslna = PodajDomyslnaRole(baza, typ, &dyktuje);
    // Type 0 is held in Rola and type 1 in RolaKasjera; for any other type no user is moved.
    if (typ == 0) {
        TQORUprawnienia uprawnienia;
        if (dyktuje)
            baza.WczytajUprawnieniaRoliUzytkownika(uprawnienia, -1, domyslna);
        for (bool sklepy : {false, true}) {
            // Must precede the rewriting of permissions, which finds users by the default role and
            // would otherwise miss those just moved. It also covers users who had that role
            // before.
            baza.ExecSQL(u"update %1 set Zmiana = getDate(), Rola = :Domyslna where Rola = :Id"_s.arg(
                             sklepy ? u"UzNaSklep"_s : u"Uzytkownik"_s),
                         {{u"Domyslna"_s, domyslna}, {u"Id"_s, rolaId}});
            if (dyktuje)
                PrzepiszUprawnieniaRoliUzytkownikom(baza, domyslna, sklepy, uprawnienia);
        }
    } else if (typ == 1) {
        for (const QString& tabela : {u"Uzytkownik"_s, u"UzNaSklep"_s})
            baza.ExecSQL(
                u"update %1 set Zmiana = getDate(), RolaKasjera = :Domyslna where RolaKasjera = :Id"_s.arg(
                    tabela),
                {{u"Domyslna"_s, domyslna}, {u"Id"_s, rolaId}});
    }
    transakcja.Zatwierdz();
}

// Only the role itself comes back: users moved away by DezaktywujRole keep the role they were
// given.
void PrzywrocRole(const TQORBazaDanych& baza, int rolaId)
{
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update Rola set Aktywna = 1, Zmiana = getDate() where RolaId = :Id"_s,
                 {{u"Id"_s, rolaId}});
    baza.RejestrujZmiane(ZmianaRolaAktywna, QString(), TabelaRol, rolaId, -1, QString());
    transakcja.Zatwierdz();
}

int PodajCentralnaRoleUzytkownikaSklepu(const TDmQORWDWykazy* wykazy, int sklepId, int sklepUzId, int typ)
{
    const TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    // The shop's user row names a role of that shop, and SklepRola translates it to a central one.
    // Both are matched by SklepId as well, since the numbers belong to a shop.
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
        u"select R.CentrRolaId from SklepRola R, SklepUzytkownik U where R.SklepId = U.SklepId \r\n"
        "and R.SklepRolaId = U.%1 \r\n and U.SklepUzId = :Uz\r\n and U.SklepId = :Sklep\r\nlimit 1"_s.arg(
            typ == 1 ? u"RolaKasjera"_s : u"Rola"_s),
        {{u"Uz"_s, sklepUzId}, {u"Sklep"_s, sklepId}});
    // No row, a null and a zero all come out as 0 and lead to the default role of the type.
    const int centralna = wiersz.isEmpty() ? 0 : wiersz.value(0).toInt();
    return centralna > 0 ? centralna : PodajDomyslnaRole(baza, typ);
}
