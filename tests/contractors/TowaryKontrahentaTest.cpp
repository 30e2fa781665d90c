/*
 * Exercises the calls that tie goods to a contractor as recipient, supplier, producer or imposed
 * shop supplier, and the calls that read such goods back. A test typically saves a contractor and
 * goods through the fixture's helpers, makes one linking call, then reads link rows, role flags,
 * change registrations and stamps straight from the tables. Stamps are judged by null against not
 * null, so a test clears them before the step whose stamps it measures. The last test repeats
 * linking steps in a batch transaction and compares buffered reads with the engine's own answers.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/TowaryKontrahenta.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/OdpowiedzOdczytu.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>
#include <QStringList>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// Copies the set in the order Values() gives, without sorting. The expectations list goods in the
// order they were created, so they also rely on that order.
QList<int> Lista(const TMacSetOfIntegers& z) { return QList<int>(z.Values().begin(), z.Values().end()); }

// Answers that both roles are managed centrally, whatever module is passed. Once it is put into
// the contractor services, linking goods still writes the link rows but leaves the role flags
// alone.
class ZarzadzaniePrzezCentrale : public TKontrolaCentralnaKontrahentow
{
public:
    bool CzyZarzadzaDostawcami(TDmQORWDWykazy*) override { return true; }
    bool CzyZarzadzaOdbiorcami(TDmQORWDWykazy*) override { return true; }
};

class TowaryKontrahentaTest : public KontrahentBazaTest
{
protected:
    int Kontrahent(const QString& nazwa = u"Hurtownia Wisła"_s)
    {
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        return k->Zapisz();
    }
    // Each goods gets the same Kod and Nazwa, so the returned id is the one way to tell them
    // apart. The id has to be fetched right after the insert, before another insert replaces it.
    int Towar(const QString& cku = QString(), int blok = 0, double cenaEw = 0)
    {
        Baza().ExecSQL(u"insert into Towar (Kod, Nazwa, CKU, CenaEw, BlokDostawcow) values ('K', 'Mąka', :Cku, :Cena, "
                       ":Blok)"_s,
                       {{u"Cku"_s, cku}, {u"Cena"_s, cenaEw}, {u"Blok"_s, blok}});
        return Baza().PobierzAutoId();
    }
    // A column name cannot be bound as a parameter, so it is pasted into the statement. Pass a
    // fixed column name here, never a value.
    int Flaga(const QString& kolumna, int kontrId)
    {
        return Liczba(u"select "_s + kolumna + u" from Kontrahent where KontrId = :K"_s, {{u"K"_s, kontrId}});
    }
    // The texts of the role registrations of a contractor, in order.
    QStringList Role(int kontrId)
    {
        QStringList teksty;
        // Rows that carry a second id are left out, and ordering by ZmId makes the list comparable
        // item by item: a role registered twice would show as two entries and fail the comparison.
        auto q = Otworz(u"select Tekst from Zmiana where Akcja = 305 and Tabela = 4 and TabId = :K and TabId2 is null "
                        "order by ZmId"_s,
                        {{u"K"_s, kontrId}});
        for (; !q->GetEof(); q->Next())
            teksty << q->FieldByName(u"Tekst"_s).GetAsString();
        return teksty;
    }
    // Sets the stamps to null instead of remembering their time. Two stamps written within the
    // same clock tick would look equal, whereas null against not null is unambiguous.
    void WyczyscStemple()
    {
        Baza().ExecSQL(u"update Towar set Zmiana = null, ZmianaIstotna = null"_s);
        Baza().ExecSQL(u"update Kontrahent set Zmiana = null"_s);
        Baza().ExecSQL(u"update SklepFlagi set Zmiana = null, ZmianaIstotna = null"_s);
    }
    // Counts over the whole table, so stamps left by an earlier step are counted too. Call
    // WyczyscStemple first when one step is to be measured.
    int OstemplowaneTowary() { return Liczba(u"select count(*) from Towar where ZmianaIstotna is not null"_s); }
    // A contractor that does not exist gives a count of 0 and so reads as unstamped, the same as
    // an existing one whose Zmiana is null.
    bool Ostemplowany(int kontrId)
    {
        return Liczba(u"select count(*) from Kontrahent where KontrId = :K and Zmiana is not null"_s,
                      {{u"K"_s, kontrId}}) == 1;
    }
};

TRELVO_NA_OBU_SILNIKACH(TowaryKontrahentaTest);

TEST_P(TowaryKontrahentaTest, RecipientLinksKeepTheRoleFlagAndStamps)
{
    const int k = Kontrahent();
    const int t1 = Towar(), t2 = Towar(), t3 = Towar();
    WyczyscStemple();

    // An empty set has to be a complete no-op. Marking the role before looking at the set would
    // turn a contractor without goods into a recipient.
    DodajTowarOdbiorcy(Wykazy(), k, TMacSetOfIntegers());
    EXPECT_EQ(Flaga(u"Odbiorca"_s, k), 0);
    EXPECT_FALSE(Ostemplowany(k));

    DodajTowarOdbiorcy(Wykazy(), k, Zbior({t1, t2}));
    // Starting with 99 in the set shows that the read replaces the contents: the result is t1 and
    // t2, without 99.
    TMacSetOfIntegers z = Zbior({99});
    EXPECT_EQ(PobierzTowaryOdbiorcy(Wykazy(), k, z), 2);
    EXPECT_EQ(Lista(z), QList<int>({t1, t2}));
    EXPECT_EQ(Liczba(u"select count(*) from Odbiorca where KontrId = :K and Zamowil = 0"_s, {{u"K"_s, k}}), 2);
    EXPECT_EQ(Flaga(u"Odbiorca"_s, k), 1);
    EXPECT_EQ(Role(k), QStringList({u"+O"_s}));
    // Three goods exist and two were linked, so a count of 3 would mean that goods outside the set
    // were stamped.
    EXPECT_EQ(OstemplowaneTowary(), 2);

    // Linked already and marked already: not even the contractor is stamped.
    WyczyscStemple();
    DodajTowarOdbiorcy(Wykazy(), k, Zbior({t1}));
    EXPECT_FALSE(Ostemplowany(k));
    EXPECT_EQ(OstemplowaneTowary(), 0);

    // Removing the last goods leaves the recipient a recipient and registers nothing.
    UsunTowarOdbiorcy(Wykazy(), k, Zbior({t1, t2, t3}));
    EXPECT_EQ(PobierzTowaryOdbiorcy(Wykazy(), k, z), 0);
    EXPECT_EQ(Flaga(u"Odbiorca"_s, k), 1);
    EXPECT_EQ(Role(k), QStringList({u"+O"_s}));
    EXPECT_TRUE(Ostemplowany(k));
    // The removal named t3 as well, but t3 was never linked. Just t1 and t2 lose a link, hence two
    // stamps and not three.
    EXPECT_EQ(OstemplowaneTowary(), 2);
}

// A run links record after record to the same supplier in one transaction: a stamp it knows of stands until a
// rollback, to a record's savepoint too, or the transaction's end; the next link stamps the supplier again then.
TEST_P(TowaryKontrahentaTest, ASupplierStampedInABatchIsStampedAgainAfterARollbackOrInTheNextTransaction)
{
    const int k = Kontrahent();
    const int t1 = Towar(), t2 = Towar(), t3 = Towar(), t4 = Towar();
    // This first link already marks the contractor as a supplier. The stamps checked below
    // therefore come from adding a link, not from the change of the role flag.
    DodajTowarDostawcy(Wykazy(), k, Zbior({t4}), -1);
    WyczyscStemple();
    TStempleKontrahentow stemple;
    // The scope object is built on stemple and declared after it, so it is destroyed first and
    // does not outlive what it refers to. It covers both transactions below.
    const TStempleKontrahentow::TWZasiegu wZasiegu(stemple);
    Baza().StartTransakcji();
    Baza().ExecSQL(u"savepoint R1"_s);
    DodajTowarDostawcy(Wykazy(), k, Zbior({t1}), -1);
    EXPECT_TRUE(Ostemplowany(k));
    // The rollback takes back the t1 link together with the supplier's stamp. If the stamp were
    // still remembered as written, the t2 link below would skip it and the contractor would stay
    // unstamped.
    Baza().ExecSQL(u"rollback to savepoint R1"_s);
    Baza().ExecSQL(u"release savepoint R1"_s);
    EXPECT_FALSE(Ostemplowany(k));
    DodajTowarDostawcy(Wykazy(), k, Zbior({t2}), -1);
    EXPECT_TRUE(Ostemplowany(k));
    Baza().KoniecTransakcji();

    // The stamp from the committed transaction is cleared while stemple stays in scope. The t3
    // link must therefore write it again instead of relying on what the previous transaction knew.
    WyczyscStemple();
    Baza().StartTransakcji();
    DodajTowarDostawcy(Wykazy(), k, Zbior({t3}), -1);
    Baza().KoniecTransakcji();
    EXPECT_TRUE(Ostemplowany(k));
    TMacSetOfIntegers z;
    // Four goods were linked in all: t4 before the batch, t1 undone by the savepoint, then t2 and
    // t3. That leaves three, listed by id and not by the order of linking.
    EXPECT_EQ(PobierzTowaryDostawcy(Wykazy(), k, z), 3);
    EXPECT_EQ(Lista(z), QList<int>({t2, t3, t4}));
}

TEST_P(TowaryKontrahentaTest, GoodsLinkedAlreadyStillMarkTheSupplier)
{
    const int k = Kontrahent();
    const int t = Towar();
    // The link row is written directly, bypassing the role flag. The call that follows finds
    // nothing to insert, yet it still has to set Dostawca and register +D.
    Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s, {{u"K"_s, k}, {u"T"_s, t}});
    DodajTowarDostawcy(Wykazy(), k, Zbior({t}), 0);
    EXPECT_EQ(Flaga(u"Dostawca"_s, k), 1);
    EXPECT_EQ(Role(k), QStringList({u"+D"_s}));

    UsunTowarDostawcy(Wykazy(), k, Zbior({t}));
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where KontrId = :K"_s, {{u"K"_s, k}}), 0);
    // Removing the last link leaves the role in place, as for recipients: the flag records that
    // the contractor is a supplier, not that it has goods now.
    EXPECT_EQ(Flaga(u"Dostawca"_s, k), 1);
}

TEST_P(TowaryKontrahentaTest, RolesManagedByHeadOfficeSystemAreNotMarked)
{
    // Installed before the contractor is created, so every step of this test runs with both roles
    // managed centrally.
    TUslugiKontrahenta::Biezace().KontrolaCentralna = std::make_shared<ZarzadzaniePrzezCentrale>();
    const int k = Kontrahent();
    const int t = Towar();
    WyczyscStemple();
    DodajTowarOdbiorcy(Wykazy(), k, Zbior({t}));
    DodajTowarDostawcy(Wykazy(), k, Zbior({t}), 0);
    EXPECT_EQ(Liczba(u"select count(*) from Odbiorca where KontrId = :K"_s, {{u"K"_s, k}}), 1);
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where KontrId = :K"_s, {{u"K"_s, k}}), 1);
    EXPECT_EQ(Flaga(u"Odbiorca"_s, k), 0);
    EXPECT_EQ(Flaga(u"Dostawca"_s, k), 0);
    // The contractor is stamped because its links changed, although neither flag was set and no
    // role was registered. Stamping and role marking are separate effects.
    EXPECT_TRUE(Ostemplowany(k));
    EXPECT_TRUE(Role(k).isEmpty());
}

TEST_P(TowaryKontrahentaTest, SupplierPriceComesFromTheDocumentsLastLine)
{
    const int k = Kontrahent();
    const int naDok = Towar(QString(), 0, 3.5), pozaDok = Towar(QString(), 0, 4), zEwidencji = Towar(QString(), 0, 6.25);
    Baza().ExecSQL(u"insert into Dok (TypDok) values (1)"_s);
    const int dok = Baza().PobierzAutoId();
    // The lines go in out of order: position 2 at 7.0 is inserted before position 1 at 5.0, both
    // for naDok. Taking the last inserted row would give 5.0, while the highest Kolejnosc gives
    // the expected 7.0.
    for (auto [kolejnosc, cena] : {std::pair{2, 7.0}, {1, 5.0}, {3, 9.0}})
        Baza().ExecSQL(u"insert into PozDok (DokId, TowId, CenaPoRab, Kolejnosc) values (:D, :T, :C, :Kol)"_s,
                       {{u"D"_s, dok}, {u"T"_s, kolejnosc == 3 ? zEwidencji : naDok}, {u"C"_s, cena},
                        {u"Kol"_s, kolejnosc}});

    // With a document given, pozaDok, which is not on it, gets a null price instead of its own 4.
    // The id 999999 matches no goods and must not produce a link row.
    DodajTowarDostawcy(Wykazy(), k, Zbior({naDok, pozaDok, 999999}), dok);
    // zEwidencji stands on the document at 9.0, but 0 is passed as the document, so the price
    // comes from CenaEw, 6.25.
    DodajTowarDostawcy(Wykazy(), k, Zbior({zEwidencji}), 0);

    // The price is read as text so that a missing price, 'null', stays distinct from a price of
    // zero.
    const auto cena = [&](int t) {
        return Tekst(u"select coalesce(cast(CenaZak as varchar(20)), 'null') from Dostawca where KontrId = :K and "
                     "TowId = :T"_s,
                     {{u"K"_s, k}, {u"T"_s, t}});
    };
    EXPECT_DOUBLE_EQ(cena(naDok).toDouble(), 7.0);
    EXPECT_EQ(cena(pozaDok), u"null"_s);
    EXPECT_DOUBLE_EQ(cena(zEwidencji).toDouble(), 6.25);
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca where TowId = 999999"_s), 0);
}

TEST_P(TowaryKontrahentaTest, CallersTransactionIsLeftToTheCaller)
{
    const int k = Kontrahent();
    const int t = Towar();
    Baza().StartTransakcji();
    DodajTowarDostawcy(Wykazy(), k, Zbior({t}), 0);
    UstawProducentaTowaru(Wykazy(), k, Zbior({t}));
    // Neither call may commit or roll back a transaction it did not open. Otherwise the rollback
    // below would have nothing to undo and the links and flags would survive.
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    EXPECT_EQ(Liczba(u"select count(*) from Dostawca"_s), 0);
    EXPECT_EQ(Flaga(u"Dostawca"_s, k), 0);
    EXPECT_EQ(Flaga(u"Producent"_s, k), 0);
    EXPECT_TRUE(Role(k).isEmpty());
}

TEST_P(TowaryKontrahentaTest, ProducerOfGoods)
{
    // With the network set this way a producer change also stamps the goods' SklepFlagi rows.
    // Without this call, as in the next test, just the goods are stamped.
    UstawSiec(true, 2, 0);
    const int k = Kontrahent(), inny = Kontrahent(u"Młyn Odra"_s);
    const int t1 = Towar(), t2 = Towar(), obcy = Towar();
    Baza().ExecSQL(u"update Towar set Producent = :P where TowId = :T"_s, {{u"P"_s, inny}, {u"T"_s, obcy}});
    // t1 and obcy get a shop row, t2 does not. The producer is then set for t1 and t2, so exactly
    // one shop row may be stamped: obcy is not in the set and t2 has no row to stamp.
    for (int t : {t1, obcy})
        Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (1, :T)"_s, {{u"T"_s, t}});
    WyczyscStemple();

    UstawProducentaTowaru(Wykazy(), k, Zbior({t1, t2}));
    TMacSetOfIntegers z;
    bool producent = false;
    EXPECT_EQ(PobierzTowaryProducenta(Wykazy(), k, z, &producent), 2);
    EXPECT_TRUE(producent);
    EXPECT_EQ(Role(k), QStringList({u"+P"_s}));
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 1);

    // The same goods again for a marked producer write nothing.
    WyczyscStemple();
    UstawProducentaTowaru(Wykazy(), k, Zbior({t1}));
    EXPECT_FALSE(Ostemplowany(k));
    EXPECT_EQ(OstemplowaneTowary(), 0);

    // Only this producer's goods lose it; the contractor stays a producer.
    UsunProducentaTowaru(Wykazy(), k, Zbior({t1, obcy}));
    // Of t1 and obcy only t1 names k as its producer, so t2 is what remains for k, and obcy keeps
    // inny.
    EXPECT_EQ(PobierzTowaryProducenta(Wykazy(), k, z), 1);
    EXPECT_EQ(Liczba(u"select Producent from Towar where TowId = :T"_s, {{u"T"_s, obcy}}), inny);
    EXPECT_EQ(Flaga(u"Producent"_s, k), 1);
    EXPECT_EQ(Role(k), QStringList({u"+P"_s}));
    EXPECT_TRUE(Ostemplowany(k));

    // A contractor not yet marked is marked even when its goods already name it.
    EXPECT_EQ(Flaga(u"Producent"_s, inny), 0);
    UstawProducentaTowaru(Wykazy(), inny, Zbior({obcy}));
    EXPECT_EQ(Flaga(u"Producent"_s, inny), 1);
    EXPECT_EQ(Role(inny), QStringList({u"+P"_s}));

    // Preset to true because the read for contractor -1 returns 0 goods and leaves the output flag
    // untouched. A caller has to initialise the flag itself.
    producent = true;
    EXPECT_EQ(PobierzTowaryProducenta(Wykazy(), -1, z, &producent), 0);
    EXPECT_TRUE(producent);
    // Marking a contractor that is a producer already must not add a second +P.
    OznaczKontrahentaJakoProducenta(Wykazy(), k);
    EXPECT_EQ(Role(k), QStringList({u"+P"_s}));
}

TEST_P(TowaryKontrahentaTest, ProducerOutsideHeadOfficeStampsOnlyGoods)
{
    const int k = Kontrahent();
    const int t = Towar();
    Baza().ExecSQL(u"insert into SklepFlagi (SklepId, TowId) values (1, :T)"_s, {{u"T"_s, t}});
    UstawProducentaTowaru(Wykazy(), k, Zbior({t}));
    EXPECT_EQ(OstemplowaneTowary(), 1);
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where ZmianaIstotna is not null"_s), 0);
}

TEST_P(TowaryKontrahentaTest, ImposedSuppliersInAShop)
{
    const int sklep = 5;
    const int k1 = Kontrahent(), k2 = Kontrahent(u"Piekarnia Bałtyk"_s);
    const int t1 = Towar(), t2 = Towar();
    // Reads the block of one goods in the tested shop, so the steps below can follow it through
    // imposing and removing.
    const auto blok = [&](int t) {
        return Liczba(u"select BlokDostawcow from SklepFlagi where SklepId = :S and TowId = :T"_s,
                      {{u"S"_s, sklep}, {u"T"_s, t}});
    };

    NarzucDostawceTowarom(sklep, Wykazy(), k1, Zbior({t1, t2}));
    // Imposing a supplier creates the shop row when there is none: the supplier block is on, the
    // other blocks are 0 and the three stamps are filled. One row for each of the two goods is
    // expected.
    EXPECT_EQ(Liczba(u"select count(*) from SklepFlagi where SklepId = :S and BlokDostawcow = 1 and BlokCenyZak = 0 "
                     "and BlokCenSp = 0 and BlokZmian = 0 and Zmiana is not null and ZmianaIstotna is not null "
                     "and ZmianaTylkoCen is not null"_s,
                     {{u"S"_s, sklep}}),
              2);
    // Repeating the same supplier must not add a row, while a different supplier must. After three
    // calls t1 therefore has two rows, one for k1 and one for k2.
    NarzucDostawceTowarom(sklep, Wykazy(), k1, Zbior({t1}));
    NarzucDostawceTowarom(sklep, Wykazy(), k2, Zbior({t1}));
    EXPECT_EQ(Liczba(u"select count(*) from SklepNarzDost where TowId = :T"_s, {{u"T"_s, t1}}), 2);
    TMacSetOfIntegers z;
    EXPECT_EQ(PobierzTowaryZablokowaneUDostawcy(sklep, Wykazy(), k1, z), 2);
    // The imposition holds for one shop, so the neighbouring shop number sees no blocked goods.
    EXPECT_EQ(PobierzTowaryZablokowaneUDostawcy(sklep + 1, Wykazy(), k1, z), 0);

    // With true, the block is lifted once no imposed supplier is left. Removing k1 leaves k2, so
    // t1 stays blocked at 1, and removing k2 brings it to 0.
    UsunNarzuconegoDostawce(sklep, Wykazy(), k1, true, Zbior({t1}));
    EXPECT_EQ(blok(t1), 1);
    UsunNarzuconegoDostawce(sklep, Wykazy(), k2, true, Zbior({t1}));
    EXPECT_EQ(blok(t1), 0);
    // With false the imposed supplier goes but the block stays: t2 has no supplier left and still
    // reads 1.
    UsunNarzuconegoDostawce(sklep, Wykazy(), k1, false, Zbior({t2}));
    EXPECT_EQ(blok(t2), 1);
    EXPECT_EQ(Liczba(u"select count(*) from SklepNarzDost"_s), 0);

    // A goods whose block was lifted takes the block again on its existing row.
    NarzucDostawceTowarom(sklep, Wykazy(), k2, Zbior({t1}));
    EXPECT_EQ(blok(t1), 1);
    EXPECT_EQ(PobierzTowaryZablokowaneUDostawcy(sklep, Wykazy(), k2, z), 1);
}

TEST_P(TowaryKontrahentaTest, CentralGoodsWithSupplierBlockInAShopDatabase)
{
    const int k = Kontrahent();
    // The goods differ in CKU and block: neither, CKU alone, both, both with a link to k, and a
    // block with a blank CKU. The spaces around C3 must not matter, and a CKU of spaces counts as
    // empty.
    const int wolny = Towar(), centralny = Towar(u"C1"_s, 0), zablokowany = Towar(u"C2"_s, 1),
              dostawcy = Towar(u" C3 "_s, 1), lokalny = Towar(u"  "_s, 1);
    Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s, {{u"K"_s, k}, {u"T"_s, dostawcy}});
    const QList<int> wszystkie{wolny, centralny, zablokowany, dostawcy, lokalny};

    TMacSetOfIntegers z;
    // Before the network settings are changed the blocks have no effect: none is reported and all
    // five goods are available to the supplier.
    EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(Wykazy(), z), 0);
    PobierzTowaryDostepneDlaDostawcy(Wykazy(), k, z);
    EXPECT_EQ(Lista(z), wszystkie);

    UstawSiec(false, 5, 3);
    PobierzTowaryDostepneDlaDostawcy(Wykazy(), k, z);
    // Just zablokowany drops out. dostawcy is blocked too but k supplies it already, and the block
    // of lokalny does not count because its CKU is blank.
    EXPECT_EQ(Lista(z), QList<int>({wolny, centralny, dostawcy, lokalny}));
    EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(Wykazy(), z), 2);
    EXPECT_EQ(Lista(z), QList<int>({zablokowany, dostawcy}));
    // An empty filter differs from no filter: a pointer to an empty set gives no goods, whereas
    // leaving the pointer out gave both blocked goods above.
    const TMacSetOfIntegers pusty;
    EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(Wykazy(), z, &pusty), 0);
    // wolny passes the filter but has no block, so dostawcy is the single result.
    const TMacSetOfIntegers filtr = Zbior({dostawcy, wolny});
    EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(Wykazy(), z, &filtr), 1);
    // 300 ids that belong to no goods and one real id, added last although it is the lowest. A
    // large filter has to give the same answer as a small one.
    TMacSetOfIntegers duzy;
    for (int i = 0; i < 300; ++i)
        duzy.Add(zablokowany + 1000 + i);
    duzy.Add(zablokowany);
    EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(Wykazy(), z, &duzy), 1);
    EXPECT_EQ(Lista(z), QList<int>({zablokowany}));
}

TEST_P(TowaryKontrahentaTest, GoodsOfSetsOfSuppliers)
{
    // Link rows only: supplier ids need no contractor rows here.
    for (auto [kontr, tow] : {std::pair{1, 10}, {2, 10}, {249, 20}, {250, 30}, {400, 40}})
        Baza().ExecSQL(u"insert into Dostawca (KontrId, TowId) values (:K, :T)"_s, {{u"K"_s, kontr}, {u"T"_s, tow}});
    TMacSetOfIntegers z;
    // An empty set of suppliers means no goods, not the goods of every supplier.
    EXPECT_EQ(PobierzTowaryDostawcow(Wykazy(), TMacSetOfIntegers(), z), 0);
    // Suppliers 1 to 249 give goods 10 and 20, and one more supplier adds 30. Goods 10 has two
    // suppliers but is listed once, and supplier 400 lies outside both sets.
    for (int liczba : {249, 250}) {
        TMacSetOfIntegers dostawcy;
        for (int i = 1; i <= liczba; ++i)
            dostawcy.Add(i);
        PobierzTowaryDostawcow(Wykazy(), dostawcy, z);
        EXPECT_EQ(Lista(z), liczba == 249 ? QList<int>({10, 20}) : QList<int>({10, 20, 30})) << liczba;
    }
}

TEST_P(TowaryKontrahentaTest, GoodsShopsReportForASupplier)
{
    const int k = Kontrahent();
    const int t1 = Towar(), t2 = Towar();
    // Shop 1 reports t1 and a goods head office lacks; shop 2 reports t2; another supplier in shop 2 has t1.
    Baza().ExecSQL(u"insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (1, 7, :K), (2, 8, :K), "
                   "(2, 9, :Inny)"_s,
                   {{u"K"_s, k}, {u"Inny"_s, k + 1000}});
    Baza().ExecSQL(u"insert into SklepTowar (SklepId, SklepTowId, TowId) values (1, 70, :T1), (1, 71, null), "
                   "(2, 80, :T2), (2, 81, :T1)"_s,
                   {{u"T1"_s, t1}, {u"T2"_s, t2}});
    Baza().ExecSQL(u"insert into SklepDost (SklepId, SklepTowId, SklepKontrId) values (1, 70, 7), (1, 71, 7), "
                   "(2, 80, 8), (2, 81, 9)"_s);
    TMacSetOfIntegers z;
    // Shop rows use the shop's own ids, so they are mapped within that shop: contractor 7 to k,
    // goods 70 to t1. Goods 71 has no TowId and is dropped, which leaves one.
    EXPECT_EQ(PobierzTowaryDostawcyZeSklepu(1, Wykazy(), k, z), 1);
    EXPECT_EQ(Lista(z), QList<int>({t1}));
    // Shop 2 adds t2 through contractor 8. Its row for goods 81 belongs to contractor 9, a
    // different supplier, so it adds nothing for k.
    EXPECT_EQ(PobierzTowaryDostawcyZeSklepow(Wykazy(), k, z), 2);
    EXPECT_EQ(Lista(z), QList<int>({t1, t2}));
}

TEST_P(TowaryKontrahentaTest, GoodsOnContractsValidOnADate)
{
    const int k = Kontrahent();
    struct Kontrakt {
        int Typ, Aktywny;
        QDate Od, Do;
    };
    // A fixed day keeps the result independent of the date on which the test runs.
    const QDate dzien(2026, 3, 15);
    const QList<Kontrakt> kontrakty{
        {87, 1, dzien, dzien.addDays(30)},               // from the day
        {86, 1, dzien.addDays(-30), dzien},              // up to the day
        {87, 0, dzien.addDays(-1), dzien.addDays(1)},    // inactive
        {1, 1, dzien.addDays(-1), dzien.addDays(1)},     // not a contract
        {87, 1, dzien.addDays(1), dzien.addDays(9)},     // not yet valid
    };
    QList<int> towary;
    for (const Kontrakt& kt : kontrakty) {
        // A null QTime with a valid date gives midnight. The contract that ends on the tested day
        // is therefore stored with its start of day and must still count as valid on it.
        Baza().ExecSQL(u"insert into Dok (TypDok, Aktywny, DataDod, DataPom) values (:Typ, :A, :Od, :Do)"_s,
                       {{u"Typ"_s, kt.Typ}, {u"A"_s, kt.Aktywny}, {u"Od"_s, QDateTime(kt.Od, QTime())},
                        {u"Do"_s, QDateTime(kt.Do, QTime())}});
        const int dok = Baza().PobierzAutoId();
        Baza().ExecSQL(u"insert into DokKontr (DokId, KontrId) values (:D, :K)"_s, {{u"D"_s, dok}, {u"K"_s, k}});
        // Each contract gets goods of its own, so towary and kontrakty share their indexes and the
        // result tells which contracts were accepted.
        towary << Towar();
        // The second line has no goods. It must neither raise the count nor put a false id in the
        // set.
        Baza().ExecSQL(u"insert into PozDok (DokId, TowId, CenaPoRab, Kolejnosc) values (:D, :T, 0, 1), "
                       "(:D, null, 0, 2)"_s,
                       {{u"D"_s, dok}, {u"T"_s, towary.last()}});
    }
    TMacSetOfIntegers z;
    EXPECT_EQ(PobierzTowaryZKontraktowKontrahenta(Wykazy(), k, z, TDateTime::FromQDate(dzien)), 2);
    // The first two contracts are the valid ones, which shows that both ends of the period are
    // inclusive.
    EXPECT_EQ(Lista(z), towary.mid(0, 2));
}

} // namespace

namespace
{

// Inside a batch's transaction with the read buffer on, as an import runs: a role flag the links or the
// producer set is known from the write, and a later read of it is answered from memory with what the engine
// gives, through stamps of the contractor by the records after.
TEST_P(TowaryKontrahentaTest, ARoleFlagSetInABatchIsReadAsTheEngineGivesIt)
{
    const int dostawca = Kontrahent(u"Hurtownia Odra"_s);
    const int producent = Kontrahent(u"Wytwórnia Warta"_s);
    const int towar = Towar(), drugi = Towar(), trzeci = Towar();
    TMSqlPolaczenie& polaczenie = Baza().GetPolaczenie();
    // The read buffer is switched on before the transaction and the batch writes inside it. The
    // end of the test undoes the three in reverse order.
    polaczenie.WlaczBuforOdczytow();
    Baza().StartTransakcji();
    polaczenie.WlaczZapisyPartii();
    const auto flaga = [](const QString& kolumna) {
        return u"select "_s + kolumna + u" from Kontrahent where KontrId = :KontrId"_s;
    };
    // The steps run in this order on the same data and build on each other. When the link to towar
    // is removed, for example, the link to drugi still exists and the supplier flag has to stay 1.
    const struct {
        const char* Opis;
        std::function<void()> Krok;
        QString Kolumna;
        int KontrId;
    } przypadki[] = {
        {"a supplier marked by its first link", [&] { DodajTowarDostawcy(Wykazy(), dostawca, Zbior({towar}), -1); },
         u"Dostawca"_s, dostawca},
        {"stamped by the link of another record", [&] { DodajTowarDostawcy(Wykazy(), dostawca, Zbior({drugi}), -1); },
         u"Dostawca"_s, dostawca},
        {"a link removed", [&] { UsunTowarDostawcy(Wykazy(), dostawca, Zbior({towar})); }, u"Dostawca"_s, dostawca},
        {"the producer of goods set", [&] { UstawProducentaTowaru(Wykazy(), producent, Zbior({towar})); },
         u"Producent"_s, producent},
        {"the producer of other goods", [&] { UstawProducentaTowaru(Wykazy(), producent, Zbior({trzeci})); },
         u"Producent"_s, producent},
        {"marked as a producer", [&] { OznaczKontrahentaJakoProducenta(Wykazy(), dostawca); }, u"Producent"_s,
         dostawca},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        p.Krok();
        const QVariantMap parametry{{u"KontrId"_s, qlonglong(p.KontrId)}};
        // The buffered answer is taken before the engine is asked for the same statement and
        // parameters. zPamieci has to be true, otherwise the comparison would merely set the
        // engine against itself.
        const auto [wiersze, zPamieci] = OdpowiedzOdczytu(polaczenie, flaga(p.Kolumna), parametry);
        EXPECT_TRUE(zPamieci);
        EXPECT_EQ(wiersze, OdpowiedzSilnika(polaczenie, flaga(p.Kolumna), parametry));
        // Agreement alone would also hold if both sides gave 0, so the value is checked as well:
        // each step leaves the flag it reads at 1.
        EXPECT_EQ(wiersze.value(1), u"qlonglong:1"_s);
    }
    polaczenie.WylaczZapisyPartii();
    Baza().WycofTransakcji();
    polaczenie.WylaczBuforOdczytow();
}

} // namespace
