// The role list and the role conversion it runs before opening, on both engines: users carrying their roles
// only as marker codes get role columns, the standard roles appear once with the parameters' names, and the
// list shows one type with its activity filter and default flag.

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/users/UzytkownikBazaTest.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORRola.h"
#include "users/KonwersjaRol.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{

class ListaRolTest : public UzytkownikBazaTest
{
protected:
    void SetUp() override
    {
        UzytkownikBazaTest::SetUp();
        if (IsSkipped())
            return;
        // The log-in user of the fixture is left out of the checks: its roles are the fixture's.
        Baza().ExecSQL(u"update Uzytkownik set Rola = 1, RolaKasjera = 5"_s);
    }
    // A user as an old database holds it: marker codes and the role columns given (-1 null).
    int Stary(const QString& ident, std::initializer_list<int> kody, int rola = -1, int rolaKasjera = -1)
    {
        std::lock_guard<std::recursive_mutex> blokada(Baza().GetBlokada());
        Baza().ExecSQL(
            u"insert into Uzytkownik (Identyfikator, Aktywny, Rola, RolaKasjera) values (:I, 1, :R, :K)"_s,
            {{u"I"_s, ident},
             {u"R"_s, rola < 0 ? QVariant() : QVariant(rola)},
             {u"K"_s, rolaKasjera < 0 ? QVariant() : QVariant(rolaKasjera)}});
        const int id = Baza().PobierzAutoId();
        for (int k : kody)
            Baza().ExecSQL(u"insert into Uprawnienie (UzId, Rodzaj) values (:U, :K)"_s,
                           {{u"U"_s, id}, {u"K"_s, k}});
        return id;
    }
    void Rola(int id, int typ, const QString& nazwa, int domyslna = 0, int aktywna = 1)
    {
        Baza().ExecSQL(
            u"insert into Rola (RolaId, Typ, Nazwa, Domyslna, Aktywna) values (:Id, :T, :N, :D, :A)"_s,
            {{u"Id"_s, id}, {u"T"_s, typ}, {u"N"_s, nazwa}, {u"D"_s, domyslna}, {u"A"_s, aktywna}});
    }
    // "rola/rolaKasjera" of a user.
    QString Role(int uzId)
    {
        auto q = Otworz(u"select Rola, RolaKasjera from Uzytkownik where UzId = :U"_s, {{u"U"_s, uzId}});
        return q->FieldByName(u"Rola"_s).GetAsString() + u'/' +
               q->FieldByName(u"RolaKasjera"_s).GetAsString();
    }
    // "id:type:name:default" of every role.
    QStringList Role()
    {
        QStringList w;
        for (auto q = Otworz(u"select RolaId, Typ, Nazwa, Domyslna from Rola order by RolaId"_s);
             !q->GetEof(); q->Next())
            w << u"%1:%2:%3:%4"_s.arg(q->FieldByName(u"RolaId"_s).GetAsString(),
                                      q->FieldByName(u"Typ"_s).GetAsString(),
                                      q->FieldByName(u"Nazwa"_s).GetAsString().trimmed(),
                                      q->FieldByName(u"Domyslna"_s).GetAsString());
        return w;
    }
    QStringList Wiersze(TDmQORListaRol& lista)
    {
        lista.Wczytaj();
        QStringList w;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            w << lista.PodajNazwe() + u':' + lista.Query->FieldByName(u"Domyslna"_s).GetDisplayText();
        }
        return w;
    }
};

TEST_P(ListaRolTest, KonwersjaZZnacznikow)
{
    const int bez = Stary(u"BEZ"_s, {60});
    const int k58 = Stary(u"K58"_s, {58});
    const int k59 = Stary(u"K59"_s, {59});
    const int oba = Stary(u"OBA"_s, {58, 59, 72, 73}, -1, 3);
    const int juz = Stary(u"JUZ"_s, {58, 59}, -1, 6);
    const int r72 = Stary(u"R72"_s, {72});
    const int r73 = Stary(u"R73"_s, {73}, 2);
    // Its markers are gone: the user role it has stays.
    const int bylo = Stary(u"BYLO"_s, {}, 3);
    const QString przed = Tekst(u"select count(*) from Uzytkownik where Zmiana is null"_s);
    EXPECT_NE(przed, u"0"_s);

    KonwertujRole(Wykazy.get(), true);
    const QList<std::pair<int, QString>> oczekiwane{{bez, u"1/5"_s}, {k58, u"1/6"_s}, {k59, u"1/7"_s},
                                                    {oba, u"4/8"_s}, {juz, u"1/6"_s}, {r72, u"2/5"_s},
                                                    {r73, u"3/5"_s}, {bylo, u"3/5"_s}};
    for (const auto& [id, role] : oczekiwane)
        EXPECT_EQ(Role(id), role) << id;
    EXPECT_EQ(Role(),
              (QStringList{u"1:0:KASJER:1"_s, u"2:0:NADZÓR:0"_s, u"3:0:MENADŻER:0"_s, u"4:0:SERWIS:0"_s,
                           u"5:1:KASJER:1"_s, u"6:1:NADZÓR:0"_s, u"7:1:MENADŻER:0"_s, u"8:1:SERWIS:0"_s}));
    EXPECT_EQ(Tekst(u"select count(*) from Uzytkownik where Zmiana is null"_s), u"0"_s);
    EXPECT_EQ(Tekst(u"select count(*) from Rola where Zmiana is null"_s), u"0"_s);

    // A second run stops after the cashier roles: a user role left empty stays empty.
    const int pozniej = Stary(u"POZNIEJ"_s, {59});
    KonwertujRole(Wykazy.get(), true);
    EXPECT_EQ(Role(pozniej), u"/7"_s);
    EXPECT_EQ(Role().size(), 8);
    // Without the flag the rest runs again.
    KonwertujRole(Wykazy.get(), false);
    EXPECT_EQ(Role(pozniej), u"1/7"_s);
}

TEST_P(ListaRolTest, KonwersjaPrzyObcychRolachIDomyslnych)
{
    // Eight rows already, though not the standard ids: nothing is created, user roles are left alone.
    for (int id : {1, 2, 3, 4, 9, 10, 11, 12})
        Rola(id, id <= 4 ? 0 : 1, u"R%1"_s.arg(id));
    const int u = Stary(u"U"_s, {72, 58});
    KonwertujRole(Wykazy.get(), true);
    EXPECT_EQ(Role(u), u"/6"_s);
    EXPECT_EQ(Role().size(), 8);

    // A default user role and none for cashiers: only role 5 becomes a default.
    Baza().ExecSQL(u"delete from Rola"_s);
    Rola(2, 0, u"DOMYSLNA"_s, 1);
    KonwertujRole(Wykazy.get(), true);
    const QStringList role = Role();
    ASSERT_EQ(role.size(), 8);
    EXPECT_EQ(role[0], u"1:0:KASJER:0"_s);
    EXPECT_EQ(role[1], u"2:0:DOMYSLNA:1"_s);
    EXPECT_EQ(role[4], u"5:1:KASJER:1"_s);
}

TEST_P(ListaRolTest, KonwersjaWJednejTransakcji)
{
    const int u = Stary(u"U"_s, {58});
    // The second standard role cannot be created: its name is taken under a unique index.
    Baza().ExecSQL(u"create unique index RolaNazwaUnikalna on Rola (Nazwa)"_s);
    Rola(20, 0, u"NADZÓR"_s);
    EXPECT_ANY_THROW(KonwertujRole(Wykazy.get(), true));
    // Nothing of the run stays, neither the cashier role set first nor the first standard role.
    EXPECT_EQ(Role(u), u"/"_s);
    EXPECT_EQ(Role(), QStringList{u"20:0:NADZÓR:0"_s});
}

TEST_P(ListaRolTest, ListaJednegoTypu)
{
    Rola(1, 0, u"ADMIN"_s, 1);
    Rola(2, 0, u"STARA"_s, 0, 0);
    Rola(5, 1, u"KASJER"_s, 1);
    Rola(6, 1, u"ZMIANOWY"_s);
    Rola(7, 1, u"BYLY"_s, 0, 0);
    Rola(8, 1, u"ALFA"_s);
    Rola(3, 0, u"C"_s);
    Rola(4, 0, u"D"_s);

    auto kasjerzy = TDmQORWDBase::Utworz<TDmQORListaRol>(nullptr, Wykazy.get(), 1);
    EXPECT_EQ(Wiersze(*kasjerzy), (QStringList{u"KASJER:TAK"_s, u"ZMIANOWY:NIE"_s, u"ALFA:NIE"_s}));
    kasjerzy->FiltrAktywne = 2;
    kasjerzy->UstawPoleSortowania(u"nazwa"_s);
    EXPECT_EQ(kasjerzy->PoleSortowania, u"Nazwa"_s);
    EXPECT_EQ(Wiersze(*kasjerzy),
              (QStringList{u"ALFA:NIE"_s, u"BYLY:NIE"_s, u"KASJER:TAK"_s, u"ZMIANOWY:NIE"_s}));
    kasjerzy->FiltrAktywne = 1;
    kasjerzy->UstawKierunekSortowania(false);
    EXPECT_EQ(Wiersze(*kasjerzy), QStringList{u"BYLY:NIE"_s});

    // The template's type wins over the list's.
    auto uzytkownikow = TDmQORWDBase::Utworz<TDmQORListaRol>(nullptr, Wykazy.get(), 0);
    auto wzor = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, Wykazy.get());
    wzor->Wczytaj(6);
    auto nowa = uzytkownikow->UtworzElement(wzor.get());
    EXPECT_EQ(static_cast<TDmQORRola&>(*nowa).PodajTyp(), 1);
    EXPECT_EQ(static_cast<TDmQORRola&>(*uzytkownikow->UtworzElement(nullptr)).PodajTyp(), 0);

    // No shop of a chain: head office imposes nothing, and the answer is kept.
    EXPECT_FALSE(uzytkownikow->CzyRoleNarzucone());
    EXPECT_TRUE(uzytkownikow->RoleNarzuconeSprawdzone);
    uzytkownikow->RoleNarzucone = true;
    EXPECT_TRUE(uzytkownikow->CzyRoleNarzucone());
    EXPECT_FALSE(TDmQORListaRol::CzyRoleNarzuconeZCentrali(Wykazy.get(), 1));

    uzytkownikow->UsunElement(3);
    EXPECT_EQ(Tekst(u"select Aktywna from Rola where RolaId = 3"_s), u"0"_s);
    uzytkownikow->PrzywrocElement(3);
    EXPECT_EQ(Tekst(u"select Aktywna from Rola where RolaId = 3"_s), u"1"_s);
}

TEST_P(ListaRolTest, NumeryKasjerowRoli)
{
    Rola(10, 0, u"SPRZEDAWCY"_s);
    auto rola = TDmQORWDBase::Utworz<TDmQORRola>(nullptr, Wykazy.get());
    QString konflikty = u"stare"_s;
    EXPECT_TRUE(SprawdzNumeryKasjerowRoli(*rola, konflikty)) << "a new role has no users";
    EXPECT_TRUE(konflikty.isEmpty());
    rola->Wczytaj(10);
    const int bez = Stary(u"BEZ"_s, {57}, 10);
    Baza().ExecSQL(u"update Uzytkownik set NrKasjera = 0 where UzId = :U"_s, {{u"U"_s, bez}});
    EXPECT_TRUE(SprawdzNumeryKasjerowRoli(*rola, konflikty));

    const int a = Stary(u"A"_s, {57}, 10);
    const int b = Stary(u"B"_s, {57}, 10);
    Stary(u"C"_s, {57}, 1);
    Baza().ExecSQL(u"update Uzytkownik set NrKasjera = 5 where UzId in (:A, :B)"_s,
                   {{u"A"_s, a}, {u"B"_s, b}});
    Baza().ExecSQL(u"update Uzytkownik set KodKasjera = 'K7' where Identyfikator in ('A', 'C')"_s);
    EXPECT_FALSE(SprawdzNumeryKasjerowRoli(*rola, konflikty));
    EXPECT_EQ(konflikty, u"A [Id: %1] - nr kasjera: 5 używany przez użytkownika: B\r\n"
                         "A [Id: %1] - kod kasjera: K7 używany przez użytkownika: C\r\n"
                         "B [Id: %2] - nr kasjera: 5 używany przez użytkownika: A\r\n"_s.arg(a)
                             .arg(b));
}

} // namespace

TRELVO_NA_OBU_SILNIKACH(ListaRolTest);
