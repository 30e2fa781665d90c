#include "tests/contractors/KontrahentTest.h"

#include "contractors/SzukanieKontrahentow.h"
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
        auto q = Otworz(u"select Id, Aktywny from PowiazanieSklep where SklepId = :S and Typ = 1 order by Id"_s,
                        {{u"S"_s, sklepId}});
        for (; !q->GetEof(); q->Next())
            wynik << q->FieldByName(u"Id"_s).GetAsString() + u":"_s + q->FieldByName(u"Aktywny"_s).GetAsString();
        return wynik;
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
    k->UstawZaladowanychUzytkownikowSklepu(Zbior({11, 12}));
    const int id = k->Zapisz();
    EXPECT_EQ(Powiazania(id), QStringList({u"11:1"_s, u"12:1"_s}));

    k->UstawZaladowanychUzytkownikowSklepu(Zbior({12, 13}));
    k->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id), QStringList({u"11:0"_s, u"12:1"_s, u"13:1"_s}));

    k->UstawZaladowanychUzytkownikowSklepu(Zbior({11}));
    k->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id), QStringList({u"11:1"_s, u"12:0"_s, u"13:0"_s}));

    k->UstawZaladowanychUzytkownikowSklepu(TMacSetOfIntegers());
    k->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id), QStringList({u"11:0"_s, u"12:0"_s, u"13:0"_s}));

    // A record that never read its shop's users leaves them alone.
    auto inny = Nowy();
    inny->ZapiszUzytkownikowSklepu(id);
    EXPECT_EQ(Powiazania(id), QStringList({u"11:0"_s, u"12:0"_s, u"13:0"_s}));
}

TEST_P(UzytkownicySklepuTest, ShopUsersOnlyAtHeadOfficeWithShops)
{
    for (auto [centrala, sklepy, numer] : {std::tuple{false, 0, 0}, {false, 3, 2}, {true, 0, 0}}) {
        UstawSiec(centrala, sklepy, numer);
        auto k = Nowy();
        k->UstawNazwa(u"Sklep Toruń"_s);
        k->UstawZaladowanychUzytkownikowSklepu(Zbior({11}));
        const int id = k->Zapisz();
        EXPECT_TRUE(Powiazania(id).isEmpty()) << centrala << sklepy << numer;
    }
}

TEST_P(UzytkownicySklepuTest, CaretakersAndLinkedUser)
{
    auto k = Nowy();
    k->UstawNazwa(u"Sklep Płock"_s);
    EXPECT_TRUE(k->UstawOpiekunow(Zbior({5, 6})));
    k->UstawPowiazanyUzId(9);
    const int id = k->Zapisz();
    EXPECT_EQ(PowiazaniaUz(id, 2002), 2);
    EXPECT_EQ(PowiazaniaUz(id, 2004), 1);

    auto wczytany = Nowy();
    wczytany->Wczytaj(id);
    EXPECT_EQ(wczytany->PodajLiczbeOpiekunow(), 2);
    EXPECT_FALSE(wczytany->UstawOpiekunow(Zbior({5, 6})));
    Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (7, 2002, :K)"_s, {{u"K"_s, id}});
    wczytany->ZapiszOpiekunow(id);
    EXPECT_EQ(PowiazaniaUz(id, 2002), 3);
    EXPECT_TRUE(wczytany->UstawOpiekunow(Zbior({5, 8})));
    wczytany->ZapiszOpiekunow(id);
    EXPECT_EQ(Liczba(u"select sum(UzId) from PowiazanieUz where Id = :K and RodzajPow = 2002"_s, {{u"K"_s, id}}), 13);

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
    EXPECT_TRUE(CzyIstniejeSklepONrSeryjnym(Wykazy(), u"X7"_s, innyId, komunikat));
    EXPECT_EQ(komunikat, u"Nazwa: Sklep Łódź\r\nNr seryjny bazy sklepu: X7"_s);
    EXPECT_FALSE(CzyIstniejeSklepONrSeryjnym(Wykazy(), u"X7"_s, id, komunikat));
    EXPECT_TRUE(komunikat.isEmpty());

    auto wczytany = Nowy();
    wczytany->Wczytaj(id);
    EXPECT_FALSE(wczytany->CzyZmienionoRoleSklepu());
    wczytany->UstawRola(3);
    EXPECT_TRUE(wczytany->CzyZmienionoRoleSklepu());
    EXPECT_FALSE(inny->CzyZmienionoRoleSklepu());
}

} // namespace
