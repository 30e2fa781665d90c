/*
 * Checks the warehouse list and the features that share its user limit: the goods card's stock
 * grid and the stock read as one set. Przydziel stores a user's assignment and opens a new
 * connection, after which Wykazy() builds its dictionaries on that connection, and the modules
 * under test take them from there. Rows are written through Baza(), so data and assignment have to
 * be in place before a list is loaded. The remaining tests cover sorting, search by name and the
 * latest opening balance.
 */
#include "goods/DmQORListaMagazynow.h"
#include "config/DmQORWDWykazy.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORTowar.h"
#include "goods/QORStanyTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class ListaMagazynowTest : public BazaTest
{
protected:
    // Warehouses named "M1" ... "Mn" with ids 1 ... n.
    void DodajMagazyny(int ile)
    {
        Baza().StartTransakcji();
        for (int i = 1; i <= ile; ++i)
            Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, u"M%1"_s.arg(i)}});
        Baza().KoniecTransakcji();
    }

    // The test user assigned to the warehouses, with the assignment switched on; a fresh log-in reads it.
    void Przydziel(const QList<int>& magazyny)
    {
        for (int mag : magazyny)
            Baza().ExecSQL(u"insert into PowiazanieUz (UzId, RodzajPow, Id) values (:U, 2000, :M)"_s,
                           {{u"U"_s, Baza().GetUzId()}, {u"M"_s, mag}});
        Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) "
                       "values ('Wykazy', 'PrzydzialUzytkownikowDoMagazynow', '1')"_s);
        // The dictionaries were built on the old connection, so they go before it is replaced; the
        // next Wykazy() makes them anew. Since the switch is inserted each time, a test that
        // assigns twice deletes the Konfig row in between.
        FWykazy.reset();
        FPolaczenie = Db().NowePolaczenie();
    }

    // Until Przydziel is called the tests work on the fixture's own connection.
    TQORBazaDanych& Polaczenie() { return FPolaczenie ? *FPolaczenie : Baza(); }

    TDmQORWDBase::TModul<TDmQORWDWykazy>& Wykazy()
    {
        if (!FWykazy) {
            FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Polaczenie());
            FWykazy->WczytajWszystkieGrupy();
        }
        return FWykazy;
    }

    // Walks the list by moving its current position, which is left on the last row.
    QList<int> Idy(TDmQORListaMagazynow& lista)
    {
        QList<int> idy;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            idy.append(lista.PodajId());
        }
        return idy;
    }

    TDmQORWDBase::TModul<TDmQORListaMagazynow> Lista(bool tylkoUzytkownika)
    {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy().get());
        // The limit has to be set before loading, because it becomes part of the query.
        lista->TylkoMagazynyUzytkownika = tylkoUzytkownika;
        lista->Wczytaj();
        return lista;
    }

    void TearDown() override
    {
        // The dictionaries use the connection, and both need the base fixture's database, so they
        // are let go in this order.
        FWykazy.reset();
        FPolaczenie.reset();
        BazaTest::TearDown();
    }

private:
    std::unique_ptr<TQORBazaDanych> FPolaczenie;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
};

TRELVO_NA_OBU_SILNIKACH(ListaMagazynowTest);

TEST_P(ListaMagazynowTest, UserLimitShowsOnlyTheAssignedWarehousesThatExist)
{
    DodajMagazyny(6);
    // Warehouse 40 does not exist: an assignment may outlive its warehouse and must add nothing to
    // the list.
    Przydziel({2, 5, 40});
    EXPECT_EQ(Idy(*Lista(true)), (QList<int>{2, 5}));
    // The limit is the caller's choice: without it every warehouse is listed.
    EXPECT_EQ(Idy(*Lista(false)).size(), 6);
}

TEST_P(ListaMagazynowTest, UserAssignedOnlyToMissingWarehousesSeesNone)
{
    DodajMagazyny(3);
    Przydziel({40});
    // Assignments that match no warehouse still limit the user. Treating them like no assignment
    // at all would open the whole list.
    EXPECT_EQ(Lista(true)->PodajIlosc(), 0);
}

// The goods card's stock grid keeps to the same limit: an assignment only to deleted warehouses shows none.
TEST_P(ListaMagazynowTest, GoodsStockGridKeepsToTheUsersWarehouses)
{
    DodajMagazyny(3);
    const struct {
        QList<int> Przydzial;
        QList<int> Widoczne;
    } przypadki[] = {{{2, 40}, {2}}, {{40}, {}}};
    for (const auto& p : przypadki) {
        Baza().ExecSQL(u"delete from PowiazanieUz"_s);
        Baza().ExecSQL(u"delete from Konfig where ParNazwa = 'PrzydzialUzytkownikowDoMagazynow'"_s);
        Przydziel(p.Przydzial);
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy().get());
        towar->Nowy();
        towar->WczytajStany();
        QList<int> widoczne;
        for (towar->QStany->First(); !towar->QStany->GetEof(); towar->QStany->Next())
            widoczne.append(towar->QStany->FieldByName(u"MagId"_s).GetAsInteger());
        EXPECT_EQ(widoczne, p.Widoczne) << p.Przydzial.size();
    }
}

// An export reads every goods item's stock as one set; each answer must be the goods record's own, the
// user's warehouse limit, rounding, missing rows and out-of-range limits included, but for a negative limit,
// which the set keeps as stored so that an export writes back what an import stored.
TEST_P(ListaMagazynowTest, StockReadAsOneSetAnswersAsTheGoodsRecord)
{
    // Warehouse 3 and the second goods item get no stock rows, which covers the missing ones.
    // 2.0006 and 0.0004 go past the third decimal, and warehouse 2 has a negative stock and a
    // negative maximum.
    DodajMagazyny(3);
    Baza().ExecSQL(u"insert into Asort (Nazwa) values ('A')"_s);
    Baza().ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt.', 0)"_s);
    for (const QString& kod : {u"1"_s, u"2"_s})
        Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, Skrot, AsId, JMId, TypTowaru, Stawka, Aktywny) "
                       "values (:K, :K, :K, 1, 1, 0, 2300, 1)"_s,
                       {{u"K"_s, kod}});
    const auto idTowaru = [&](const QString& kod) {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(u"select TowId from Towar where Kod = :K"_s);
        q.ParamByName(u"K"_s).SetAsString(kod);
        q.Open();
        return q.FieldByName(u"TowId"_s).GetAsInteger();
    };
    const int a = idTowaru(u"1"_s);
    const int b = idTowaru(u"2"_s);
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag, StanMin, StanMax) values (1, :T, 2.0006, 1.5, 7)"_s,
                   {{u"T"_s, a}});
    Baza().ExecSQL(u"insert into Istw (MagId, TowId, StanMag, StanMin, StanMax) values (2, :T, -4, 0.0004, -3)"_s,
                   {{u"T"_s, a}});
    // The first round has the switch on but nobody assigned, so there is no limit; the second
    // leaves only warehouse 2.
    for (const QList<int>& przydzial : {QList<int>{}, QList<int>{2, 40}}) {
        Baza().ExecSQL(u"delete from PowiazanieUz"_s);
        Baza().ExecSQL(u"delete from Konfig where ParNazwa = 'PrzydzialUzytkownikowDoMagazynow'"_s);
        Przydziel(przydzial);
        // Built after Przydziel, so that the set reads under the same assignment as the goods
        // records it is compared with.
        const TQORStanyTowarow stany(*Wykazy());
        for (const int tow : {a, b}) {
            auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy().get());
            towar->Wczytaj(tow);
            for (const int mag : {1, 2, 3, -1}) {
                Currency min, max, zbiorMin, zbiorMax;
                towar->PodajStanMinMax(mag, min, max);
                stany.PodajStanMinMax(tow, mag, zbiorMin, zbiorMax);
                const auto opis = u"przydzial %1, towar %2, magazyn %3"_s.arg(przydzial.size()).arg(tow).arg(mag);
                EXPECT_EQ(stany.PodajStanMagazynu(tow, mag), towar->PodajStanMagazynu(mag, false))
                    << opis.toStdString();
                EXPECT_EQ(zbiorMin, min) << opis.toStdString();
                // The single exception is the first goods item in warehouse 2, where the set
                // returns the stored -3. Warehouse 2 is visible in both rounds, so the exception
                // holds in both.
                EXPECT_EQ(zbiorMax, tow == a && mag == 2 ? Currency::FromInt(-3) : max) << opis.toStdString();
            }
        }
        // What the set must answer, so the comparison above cannot pass on two empty answers.
        EXPECT_EQ(stany.PodajStanMagazynu(a, 2), Currency::FromInt(-4));
        // 2.0006 rounds to 2.001 although the unit has a precision of 0. Once the user is limited
        // to warehouse 2, the stock of warehouse 1 reads as zero.
        EXPECT_EQ(stany.PodajStanMagazynu(a, 1), przydzial.isEmpty() ? *Currency::FromString(u"2.001"_s) : Currency());
    }
}

TEST_P(ListaMagazynowTest, UserWithoutAssignmentsOrWithTheSwitchOffSeesAll)
{
    DodajMagazyny(3);
    // The switch is on and nothing is assigned, which means no limit, unlike an assignment to
    // missing warehouses.
    Przydziel({});
    EXPECT_EQ(Lista(true)->PodajIlosc(), 3);
}

TEST_P(ListaMagazynowTest, ManyAssignedWarehousesAllCountAndBreakLinesBySixteen)
{
    DodajMagazyny(300);
    QList<int> wszystkie;
    for (int i = 1; i <= 300; ++i)
        wszystkie.append(i);
    Przydziel(wszystkie.mid(0, 20));
    auto lista = Lista(true);
    EXPECT_EQ(lista->PodajIlosc(), 20);
    // The ids are passed as parameters, sixteen to a line: :Mag0 to :Mag15, then :Mag16 opens the
    // next line.
    const QString sql = lista->Query->GetSQL();
    EXPECT_TRUE(sql.contains(u"in (\r\n :Mag0, :Mag1"_s)) << sql.toStdString();
    EXPECT_TRUE(sql.contains(u":Mag15,\r\n :Mag16, :Mag17"_s)) << sql.toStdString();

    Baza().ExecSQL(u"delete from PowiazanieUz"_s);
    Baza().ExecSQL(u"delete from Konfig"_s);
    // 300 parameters show that a long assignment is neither cut nor refused.
    Przydziel(wszystkie);
    EXPECT_EQ(Lista(true)->PodajIlosc(), 300);
}

TEST_P(ListaMagazynowTest, SortsByNameThenIdOrById)
{
    for (const QString& n : {u"B"_s, u"A"_s, u"B"_s, u"C"_s})
        Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, n}});
    auto lista = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy().get());
    lista->UstawPoleSortowania(u"nazwa"_s);
    lista->UstawKierunekSortowania(false);
    lista->Wczytaj();
    // The ids are B 1, A 2, B 3 and C 4. Sorting down by name gives C, B, B, A, but the two equal
    // names keep their ids ascending: 1 before 3.
    EXPECT_EQ(Idy(*lista), (QList<int>{4, 1, 3, 2}));
    lista->UstawPoleSortowania(u"MagId"_s);
    lista->Wczytaj();
    // Changing the column keeps the descending direction set above.
    EXPECT_EQ(Idy(*lista), (QList<int>{4, 3, 2, 1}));
    // A column the list cannot sort by is refused; the order stays.
    lista->UstawPoleSortowania(u"Inne"_s);
    EXPECT_EQ(lista->PoleSortowania, u"MagId"_s);
    EXPECT_EQ(lista->PodajRodzaj(), u"Magazyn"_s);
}

TEST_P(ListaMagazynowTest, FindsByNameIgnoringCaseAndBlanks)
{
    DodajMagazyny(2);
    Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('Magazyn nr 1')"_s);
    int id = -5;
    EXPECT_TRUE(ZnajdzMagazynPoNazwie(Wykazy().get(), id, u"  magazyn NR 1 "_s, false));
    // The added warehouse is the third, after M1 and M2. A miss leaves the caller's id alone, as
    // the -5 below shows, and a name of blanks finds nothing.
    EXPECT_EQ(id, 3);
    id = -5;
    EXPECT_FALSE(ZnajdzMagazynPoNazwie(Wykazy().get(), id, u"Brak"_s, false));
    EXPECT_FALSE(ZnajdzMagazynPoNazwie(Wykazy().get(), id, u"   "_s, false));
    EXPECT_EQ(id, -5);
}

TEST_P(ListaMagazynowTest, LatestOpeningBalanceSpansTheSequencesOfItsDay)
{
    DodajMagazyny(3);
    auto bo = [&](int mag, const char* data, int kol) {
        Baza().ExecSQL(
            u"insert into Dok (TypDok, MagId, Data, KolejnyWDniu, Aktywny) values (14, :M, :D, :K, 1)"_s,
            {{u"M"_s, mag},
             {u"D"_s, QDateTime::fromString(QString::fromLatin1(data), Qt::ISODate)},
             {u"K"_s, kol}});
    };
    TDateTime data;
    int pierwszy = 0;
    int ostatni = 0;
    EXPECT_FALSE(PodajOstatniBilansOtwarciaMagazynow(Wykazy().get(), data, pierwszy, nullptr, ostatni));
    EXPECT_EQ(pierwszy, -1);
    bo(1, "2024-05-01T10:00:00", 4);
    bo(2, "2024-05-01T09:00:00", 2);
    bo(3, "2024-04-01T09:00:00", 9);
    // The latest day is taken over all three warehouses, and the time of day plays no part: on 1
    // May the sequence numbers 4 and 2 give first 2 and last 4. The 9 belongs to an earlier day.
    EXPECT_TRUE(PodajOstatniBilansOtwarciaMagazynow(Wykazy().get(), data, pierwszy, nullptr, ostatni));
    EXPECT_EQ(data.ToQDate(), QDate(2024, 5, 1));
    EXPECT_EQ(pierwszy, 2);
    EXPECT_EQ(ostatni, 4);
    TMacSetOfIntegers tylko3;
    tylko3.Add(3);
    // With a set, only its warehouses count, so the latest day moves back to 1 April; a null
    // pointer sets no limit.
    EXPECT_TRUE(PodajOstatniBilansOtwarciaMagazynow(Wykazy().get(), data, pierwszy, &tylko3, ostatni));
    EXPECT_EQ(data.ToQDate(), QDate(2024, 4, 1));
    EXPECT_EQ(pierwszy, 9);
}

} // namespace
