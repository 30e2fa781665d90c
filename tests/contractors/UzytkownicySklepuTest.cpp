/*
 * Checks how a contractor record keeps its links to users, and two searches for shops. Shop users
 * are rows of `PowiazanieSklep` with `Typ` 1, which a removal turns inactive; caretakers and the
 * linked user are rows of `PowiazanieUz` of kinds 2002 and 2004, which a removal deletes. A
 * typical test saves through one record, then reads the table or loads a second record, and some
 * add rows over another connection to act as another program. The record has both a set to be
 * saved and a list of shown users, and the tests keep the two apart: a change to the shown rows
 * reaches the table only after it is handed back as the loaded set.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/SzukanieKontrahentow.h"
#include "platform/korvel/MCfgParam.h"
#include "tests/contractors/UslugiTestowe.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QList>
#include <gtest/gtest.h>
#include <QStringList>
#include <initializer_list>
#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

class UzytkownicySklepuTest : public KontrahentBazaTest
{
protected:
    // "user:active" for every user link of the shop, in user order.
    QStringList Powiazania(int sklepId)
    {
        QStringList wynik;
        // The order by `Id` makes the result comparable with a fixed list.
        auto q = Otworz(u"select Id, Aktywny from PowiazanieSklep where SklepId = :S and Typ = 1 order by Id"_s,
                        {{u"S"_s, sklepId}});
        for (; !q->GetEof(); q->Next())
            wynik << q->FieldByName(u"Id"_s).GetAsString() + u":"_s + q->FieldByName(u"Aktywny"_s).GetAsString();
        return wynik;
    }
    int DodajUzytkownika(const QString& identyfikator)
    {
        Baza().ExecSQL(u"insert into Uzytkownik (Identyfikator) values (:I)"_s, {{u"I"_s, identyfikator}});
        // Returns the id generated by the insert just above, so no other insert may come between
        // the two.
        return Baza().PobierzAutoId();
    }
    QStringList Pokazani(TDmQORKontrahent& k)
    {
        QStringList nazwy;
        // Keeps the record's own order, since the tests also check the order in which users are
        // shown.
        for (int i = 0; i < k.PodajLiczbeUzytkownikowSklepu(); ++i)
            nazwy << k.PodajNazweUzytkownikaSklepu(i);
        return nazwy;
    }
    int PowiazaniaUz(int kontrId, int rodzaj)
    {
        return Liczba(u"select count(*) from PowiazanieUz where Id = :K and RodzajPow = :R"_s,
                      {{u"K"_s, kontrId}, {u"R"_s, rodzaj}});
    }
};

TRELVO_NA_OBU_SILNIKACH(UzytkownicySklepuTest);

TEST_P(UzytkownicySklepuTest, RemovedShopUsersStayAsInactiveRows)
{
    UstawSiec(true, 3, 0);
    auto k = Nowy();
    k->UstawNazwa(u"Sklep Gdańsk"_s);
    // Ids are written as given: the test adds no users numbered 11 to 13.
    k->UstawZaladowanychUzytkownikowSklepu(Zbior({11, 12}));
    const int id = k->Zapisz();
    EXPECT_EQ(Powiazania(id), QStringList({u"11:1"_s, u"12:1"_s}));

    // Going from {11, 12} to {12, 13} turns 11 inactive, leaves 12 alone and inserts 13. The next
    // step, {11}, makes the old row of 11 active again instead of adding a second one.
    k->UstawZaladowanychUzytkownikowSklepu(Zbior({12, 13}));
    k->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id), QStringList({u"11:0"_s, u"12:1"_s, u"13:1"_s}));

    k->UstawZaladowanychUzytkownikowSklepu(Zbior({11}));
    k->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id), QStringList({u"11:1"_s, u"12:0"_s, u"13:0"_s}));

    // An empty set that was handed over withdraws everyone. It differs from a set that was never
    // read, which the record at the end of the test has.
    k->UstawZaladowanychUzytkownikowSklepu(TMacSetOfIntegers());
    k->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id), QStringList({u"11:0"_s, u"12:0"_s, u"13:0"_s}));

    // A record that never read its shop's users leaves them alone.
    auto inny = Nowy();
    inny->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id), QStringList({u"11:0"_s, u"12:0"_s, u"13:0"_s}));
}

// Another program gives the shop a user while its card is open: the card's save withdraws the user it took
// away and leaves the other program's active, the next save too.
TEST_P(UzytkownicySklepuTest, ASaveChangesOnlyTheShopUsersTheCardChanged)
{
    UstawSiec(true, 3, 0);
    const int u1 = DodajUzytkownika(u"U1"_s), u2 = DodajUzytkownika(u"U2"_s), u3 = DodajUzytkownika(u"U3"_s);
    auto k = Nowy();
    k->UstawNazwa(u"Sklep Kalisz"_s);
    k->UstawZaladowanychUzytkownikowSklepu(Zbior({u1, u2}));
    const int id = k->Zapisz();
    auto karta = Nowy();
    karta->Wczytaj(id);
    TMacSetOfIntegers wczytani;
    // This call reads the shop's users, and the set it reads is what the later save compares with.
    // It must come before the other connection's insert, or the card would know about `u3`.
    karta->PodajUzytkownikowSklepu(wczytani);
    ASSERT_EQ(wczytani.Values(), (std::vector<int>{u1, u2}));
    Db().NowePolaczenie()->ExecSQL(
        u"insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny, Zmiana) values (:S, :U, 1, 1, getdate())"_s,
        {{u"S"_s, id}, {u"U"_s, u3}});
    const auto link = [](int uzId, int aktywny) { return u"%1:%2"_s.arg(uzId).arg(aktywny); };
    // Against the read {u1, u2} only `u1` has gone, so only its row changes. `u3` is in neither
    // set and stays active.
    karta->UstawZaladowanychUzytkownikowSklepu(Zbior({u2}));
    karta->Zapisz();
    EXPECT_EQ(Powiazania(id), (QStringList{link(u1, 0), link(u2, 1), link(u3, 1)}));
    // The second save compares with {u2}, left by the first one, so `u1` is the only difference
    // and becomes active again.
    karta->UstawZaladowanychUzytkownikowSklepu(Zbior({u1, u2}));
    karta->Zapisz();
    EXPECT_EQ(Powiazania(id), (QStringList{link(u1, 1), link(u2, 1), link(u3, 1)}));
}

TEST_P(UzytkownicySklepuTest, ShopUsersOnlyAtHeadOfficeWithShops)
{
    // The cases are a shop network without a head office role and without shops, shop number 2 of
    // three, and a head office with no shops. The first element spells out `std::tuple` because
    // the type cannot be deduced from bare braces.
    for (auto [centrala, sklepy, numer] : {std::tuple{false, 0, 0}, {false, 3, 2}, {true, 0, 0}}) {
        UstawSiec(centrala, sklepy, numer);
        auto k = Nowy();
        k->UstawNazwa(u"Sklep Toruń"_s);
        k->UstawZaladowanychUzytkownikowSklepu(Zbior({11}));
        const int id = k->Zapisz();
        EXPECT_TRUE(Powiazania(id).isEmpty()) << centrala << sklepy << numer;
        // Uses the connection's own user instead of 11, since an id missing from the users list
        // would not be shown in any network and the count of 0 would prove nothing.
        k->UstawUzytkownikowSklepu(Zbior({Baza().GetUzId()}));
        TMacSetOfIntegers pokazani;
        k->PodajUzytkownikowSklepu(pokazani);
        EXPECT_EQ(pokazani.GetCount(), 0);
        EXPECT_EQ(k->PodajLiczbeUzytkownikowSklepu(), 0);
        EXPECT_FALSE(k->WybierzUzytkownikowSklepu());
    }
}

TEST_P(UzytkownicySklepuTest, CaretakersAndLinkedUser)
{
    auto k = Nowy();
    k->UstawNazwa(u"Sklep Płock"_s);
    // The result tells whether the set changed: true for {5, 6} on a new record, false below when
    // the same set is given to a record that has loaded it.
    EXPECT_TRUE(k->UstawOpiekunow(Zbior({5, 6})));
    k->UstawPowiazanyUzId(9);
    const int id = k->Zapisz();
    EXPECT_EQ(PowiazaniaUz(id, 2002), 2);
    EXPECT_EQ(PowiazaniaUz(id, 2004), 1);

    auto wczytany = Nowy();
    wczytany->Wczytaj(id);
    EXPECT_EQ(wczytany->PodajLiczbeOpiekunow(), 2);
    EXPECT_FALSE(wczytany->UstawOpiekunow(Zbior({5, 6})));
    // Another program gives the contractor caretaker 7 while the card is open: the card's save takes away
    // the one it took away, adds its own, and leaves 7.
    Db().NowePolaczenie()->ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (7, 2002, :K)"_s,
                                   {{u"K"_s, id}});
    // Nothing differs from the loaded {5, 6}, so nothing is written and the other program's 7
    // makes three rows.
    wczytany->ZapiszOpiekunow(id);
    EXPECT_EQ(PowiazaniaUz(id, 2002), 3);
    // From {5, 6} to {5, 8} the save deletes 6 and inserts 8. With the untouched 5 and 7 the table
    // holds 5, 7 and 8.
    EXPECT_TRUE(wczytany->UstawOpiekunow(Zbior({5, 8})));
    wczytany->Zapisz();
    const auto opiekunowie = [&] {
        QList<int> w;
        for (auto q = Otworz(u"select UzId from PowiazanieUz where Id = :K and RodzajPow = 2002 order by UzId"_s,
                             {{u"K"_s, id}});
             !q->GetEof(); q->Next())
            w << q->GetFields().GetField(0)->GetAsInteger();
        return w;
    };
    EXPECT_EQ(opiekunowie(), (QList<int>{5, 7, 8}));
    // Saved again without a read: what the first save wrote is what this one compares with.
    EXPECT_TRUE(wczytany->UstawOpiekunow(Zbior({5})));
    wczytany->Zapisz();
    EXPECT_EQ(opiekunowie(), (QList<int>{5, 7}));

    // An id of -1 stands for no linked user, and the save then removes the row.
    wczytany->UstawPowiazanyUzId(-1);
    wczytany->ZapiszPowiazanegoUzytkownika(id);
    EXPECT_EQ(PowiazaniaUz(id, 2004), 0);
}

TEST_P(UzytkownicySklepuTest, ShopSerialNumberAndRoleChecks)
{
    auto sklep = Nowy();
    sklep->UstawNazwa(u"Sklep Łódź"_s);
    const int id = sklep->Zapisz();
    Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu, NrSeryjny, Rola) values (:Id, 1, 'X7', 2)"_s,
                   {{u"Id"_s, id}});
    auto inny = Nowy();
    inny->UstawNazwa(u"Sklep Opole"_s);
    const int innyId = inny->Zapisz();

    QString komunikat;
    // The last id passed in is the shop left out of the search. Asked on behalf of the other shop,
    // X7 is found; asked on behalf of its owner, it is not, and the message of the earlier call is
    // cleared.
    EXPECT_TRUE(CzyIstniejeSklepONrSeryjnym(Wykazy(), u"X7"_s, innyId, komunikat));
    EXPECT_EQ(komunikat, u"Nazwa: Sklep Łódź\r\nNr seryjny bazy sklepu: X7"_s);
    EXPECT_FALSE(CzyIstniejeSklepONrSeryjnym(Wykazy(), u"X7"_s, id, komunikat));
    EXPECT_TRUE(komunikat.isEmpty());

    auto wczytany = Nowy();
    wczytany->Wczytaj(id);
    EXPECT_FALSE(wczytany->CzyZmienionoRoleSklepu());
    // The loaded role is 2, so 3 counts as a change. The other record had no role set after its
    // save and reports none.
    wczytany->UstawRola(3);
    EXPECT_TRUE(wczytany->CzyZmienionoRoleSklepu());
    EXPECT_FALSE(inny->CzyZmienionoRoleSklepu());
}

// The card's users field counts what the record gives: from its first read, the users the rows show, never a
// deleted user the shop is still linked to.
TEST_P(UzytkownicySklepuTest, TheShopUsersGivenAreTheShownRowsFromTheFirstRead)
{
    UstawSiec(true, 3, 0);
    const int ewa = DodajUzytkownika(u"ewa"_s);
    const int jan = DodajUzytkownika(u"jan"_s);
    // Only the user is marked as deleted. The save below still writes a link for him, and the read
    // has to leave him out.
    Baza().ExecSQL(u"update Uzytkownik set Aktywny = 0 where UzId = :U"_s, {{u"U"_s, jan}});
    auto k = Nowy();
    k->UstawNazwa(u"Sklep Sopot"_s);
    k->UstawZaladowanychUzytkownikowSklepu(Zbior({ewa, jan}));
    const int id = k->Zapisz();

    auto w = Nowy();
    w->Wczytaj(id);
    TMacSetOfIntegers ids;
    w->PodajUzytkownikowSklepu(ids);
    EXPECT_EQ(ids.Values(), Zbior({ewa}).Values());
    EXPECT_EQ(Pokazani(*w), QStringList({u"ewa"_s}));
    // Asked twice because the first call reads from the database and the second gives what is
    // already held; both must leave jan out.
    w->PodajUzytkownikowSklepu(ids);
    EXPECT_EQ(ids.Values(), Zbior({ewa}).Values());
}

TEST_P(UzytkownicySklepuTest, ShownShopUsersAreWrittenOnlyOnceConfirmed)
{
    UstawSiec(true, 3, 0);
    const int ewa = DodajUzytkownika(u"ewa"_s);
    const int adam = DodajUzytkownika(u"adam"_s);
    const int olek = DodajUzytkownika(u"olek"_s);
    auto k = Nowy();
    k->UstawNazwa(u"Sklep Kraków"_s);
    // A link to a user who no longer exists is not read.
    k->UstawZaladowanychUzytkownikowSklepu(Zbior({ewa, adam, 99999}));
    const int id = k->Zapisz();

    auto w = Nowy();
    w->Wczytaj(id);
    TMacSetOfIntegers ids;
    w->PodajUzytkownikowSklepu(ids);
    EXPECT_EQ(ids.Values(), Zbior({ewa, adam}).Values());
    // The names come in alphabetical order although ewa was added first. Positions outside 0 to 1
    // give an empty name.
    EXPECT_EQ(Pokazani(*w), QStringList({u"adam"_s, u"ewa"_s}));
    EXPECT_EQ(w->PodajNazweUzytkownikaSklepu(-1), QString());
    EXPECT_EQ(w->PodajNazweUzytkownikaSklepu(2), QString());

    // Users the users list does not hold (one that does not exist, one deleted) are not shown; the list's
    // order holds.
    const int zenon = DodajUzytkownika(u"zenon"_s);
    Baza().ExecSQL(u"update Uzytkownik set Aktywny = 0 where UzId = :U"_s, {{u"U"_s, zenon}});
    // Of the four ids only adam and olek are left. Removing position 5 is then ignored, and
    // removing position 0 takes adam away.
    w->UstawUzytkownikowSklepu(Zbior({olek, adam, 12345, zenon}));
    EXPECT_EQ(Pokazani(*w), QStringList({u"adam"_s, u"olek"_s}));
    w->UsunUzytkownikaSklepu(5);
    w->UsunUzytkownikaSklepu(0);
    EXPECT_EQ(Pokazani(*w), QStringList({u"olek"_s}));

    // The shown list now has just olek, but it was not handed back as the loaded set, so this save
    // gives him no row: there are still three rows, two of them active.
    w->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id).size(), 3);
    EXPECT_EQ(Powiazania(id).filter(u":1"_s).size(), 2);
    w->PodajUzytkownikowSklepu(ids);
    // Handing the shown set back is the confirmation. The next save makes olek the only active
    // user.
    w->UstawZaladowanychUzytkownikowSklepu(ids);
    w->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id).filter(u":1"_s), QStringList({QString::number(olek) + u":1"_s}));

    auto uslugi = TUslugiTestowe::Zainstaluj();
    // The installed services answer the choice with `Wybrani`, so no window opens. Emptying it
    // further down acts as the operator's cancel, which returns false and keeps the shown users.
    uslugi->Wybrani = Zbior({ewa});
    EXPECT_TRUE(w->WybierzUzytkownikowSklepu());
    EXPECT_EQ(uslugi->TylkoOpiekunowie, false) << "the shop's users are chosen among all users";
    EXPECT_EQ(Pokazani(*w), QStringList({u"ewa"_s}));
    uslugi->Wybrani.reset();
    EXPECT_FALSE(w->WybierzUzytkownikowSklepu());
    EXPECT_EQ(Pokazani(*w), QStringList({u"ewa"_s}));
}

TEST_P(UzytkownicySklepuTest, CaretakersChosenAndDescribed)
{
    const int ewa = DodajUzytkownika(u"ewa"_s);
    const int adam = DodajUzytkownika(u"adam"_s);
    auto k = Nowy();
    k->UstawNazwa(u"Sklep Sopot"_s);
    // The description has three forms: a fixed text for nobody, the name for one caretaker, and
    // the count for several.
    EXPECT_EQ(k->PodajOpisOpiekunow(), u"<brak>"_s);
    auto uslugi = TUslugiTestowe::Zainstaluj();
    uslugi->Wybrani = Zbior({ewa});
    EXPECT_TRUE(k->WybierzOpiekunow());
    EXPECT_EQ(uslugi->TylkoOpiekunowie, true) << "caretakers are chosen among the users marked so";
    EXPECT_EQ(k->PodajOpisOpiekunow(), u"ewa"_s);
    // The same choice made again is not cancelled but changes nothing, so the result is false here
    // as well.
    EXPECT_FALSE(k->WybierzOpiekunow());
    uslugi->Wybrani = Zbior({ewa, adam});
    EXPECT_TRUE(k->WybierzOpiekunow());
    EXPECT_EQ(k->PodajOpisOpiekunow(), u"Wybrano: 2"_s);
    uslugi->Wybrani.reset();
    EXPECT_FALSE(k->WybierzOpiekunow());
    EXPECT_EQ(k->PodajLiczbeOpiekunow(), 2);
}

TEST_P(UzytkownicySklepuTest, ShopsByTheUsersWarehouses)
{
    // Shop 501 has warehouse 3, shop 502 warehouse 4, and 503 none; the 0 is stored as null.
    for (auto [sklep, mag] : {std::pair{501, 3}, {502, 4}, {503, 0}})
        Baza().ExecSQL(u"insert into Sklep (SklepId, NrSklepu, MagId) values (:S, :S, :M)"_s,
                       {{u"S"_s, sklep}, {u"M"_s, mag == 0 ? QVariant() : QVariant(mag)}});
    // Starts with an id in the set to show that the call empties it even when it returns false,
    // which it does while parameter 58 is "0".
    TMacSetOfIntegers wynik = Zbior({1});
    Wykazy()->PodajParametr(58)->SetValue(u"0"_s);
    EXPECT_FALSE(PobierzSklepyWgDostepuDoMagazynow(Wykazy(), wynik, nullptr, true));
    EXPECT_EQ(wynik.GetCount(), 0);

    // A user without warehouses may use none.
    Wykazy()->PodajParametr(58)->SetValue(u"1"_s);
    // The last argument picks the side: true asks for the shops the user may use, false for the
    // ones he may not. With no warehouses assigned, false gives all three.
    EXPECT_TRUE(PobierzSklepyWgDostepuDoMagazynow(Wykazy(), wynik, nullptr, false));
    EXPECT_EQ(wynik.Values(), Zbior({501, 502, 503}).Values());

    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2000, 3)"_s,
                   {{u"U"_s, Baza().GetUzId()}});
    // The user's warehouses are read at log-in.
    auto polaczenie = Db().NowePolaczenie();
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, polaczenie.get());
    // The parameter is set again because the lists object is a new one, made on the new
    // connection.
    wykazy->PodajParametr(58)->SetValue(u"1"_s);
    EXPECT_TRUE(PobierzSklepyWgDostepuDoMagazynow(wykazy.get(), wynik, nullptr, true));
    EXPECT_EQ(wynik.Values(), Zbior({501}).Values());
    // A given set narrows the answer. Of 501 and 503 the user has the warehouse of 501, and 503,
    // having none, counts as out of reach.
    const TMacSetOfIntegers dwa = Zbior({501, 503});
    EXPECT_TRUE(PobierzSklepyWgDostepuDoMagazynow(wykazy.get(), wynik, &dwa, false));
    EXPECT_EQ(wynik.Values(), Zbior({503}).Values());
    TMacSetOfIntegers duzo;
    // Ids 400 to 699 include all three shops, so a set of 300 must filter as the small one does
    // and give 502 and 503.
    for (int i = 0; i < 300; ++i)
        duzo.Add(400 + i);
    EXPECT_TRUE(PobierzSklepyWgDostepuDoMagazynow(wykazy.get(), wynik, &duzo, false));
    EXPECT_EQ(wynik.Values(), Zbior({502, 503}).Values());
}

} // namespace
