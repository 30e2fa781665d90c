/*
 * Checks a set of VAT rates, kept as hundredths of a percent with -1 for ZW, first in memory and
 * then against a database. The database tests seed Vat with plain SQL, then save or load a set;
 * after a save they read the tables back with their own queries. A save must join a transaction
 * that is already open, and otherwise open and end its own.
 */
#include "framework/QORStawkiVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"

#include <QStringList>

namespace QORStawkiVatTest_detail
{

TEST(StawkiVat, SetOfRatesIsPresentedHighestFirst)
{
    TQORStawkiVat s;
    for (int stawka : {800, 0, 2300, 800})
        s.DodajStawke(stawka);
    // The second 800 adds nothing, so 800, 0, 2300, 800 leaves 2300, 800, 0.
    ASSERT_EQ(s.PodajLiczbe(), 3);
    EXPECT_EQ(s.PodajStawke(0), 2300);
    EXPECT_EQ(s.PodajStawke(2), 0);
    EXPECT_EQ(s.PodajIndeks(800), 1);
    EXPECT_EQ(s.PodajIndeks(500), -1);
    // Adding pulls a rate outside the range to the nearest limit: -7 becomes -1 and 12000 becomes
    // 10000, which makes five rates.
    s.DodajStawke(-7);
    s.DodajStawke(12000);
    EXPECT_EQ(s.PodajStawke(0), 10000);
    EXPECT_EQ(s.PodajStawke(s.PodajLiczbe() - 1), -1);
    EXPECT_TRUE(s.CzyZawiera(-1));
    EXPECT_FALSE(s.CzyZawiera(-7));

    // Removal takes an index, not a rate: 0 here is the place of 10000.
    s.UsunStawke(0);
    EXPECT_FALSE(s.CzyZawiera(10000));
    EXPECT_EQ(s.PodajLiczbe(), 4);

    TQORStawkiVat kopia;
    kopia.DodajStawke(500);
    // Assignment replaces the contents; were the 500 kept, the sets would differ.
    kopia.Przypisz(s);
    EXPECT_TRUE(kopia.CzyRowne(s));
    // Self-assignment must not clear the set before copying it.
    kopia.Przypisz(kopia);
    EXPECT_TRUE(kopia.CzyRowne(s));
    kopia.UsunStawke(1);
    EXPECT_FALSE(kopia.CzyRowne(s));
    kopia.Wyczysc();
    EXPECT_EQ(kopia.PodajLiczbe(), 0);
}

class StawkiVatWBazie : public BazaTest
{
protected:
    // The first column of a select's rows as texts.
    QStringList Kolumna(const QString& sql)
    {
        QStringList wynik;
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(sql);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next())
            wynik << q.GetFields().GetField(0)->GetAsString();
        return wynik;
    }
    QStringList Wiersze() { return Kolumna("select Stawka from Vat order by Stawka desc"); }
    // The texts of the change rows of action 101, oldest first.
    QStringList Zmiany() { return Kolumna("select Tekst from Zmiana where Akcja = 101 order by ZmId"); }
    bool JestStempelParametrow()
    {
        TKMQuery q;
        Baza().PowiazQuery(q);
        q.SetSQL(
            "select ParWartosc from Konfig where ParGrupa = 'ZmianyKonfiguracji' and ParNazwa = 'Parametry'");
        q.Open();
        return !q.GetEof() && !q.FieldByName("ParWartosc").GetAsString().isEmpty();
    }
};

TEST_P(StawkiVatWBazie, SavingRewritesTheTableStampsAndRegistersTheChange)
{
    Baza().ExecSQL("insert into Vat (Stawka) values (700)");
    TQORStawkiVat s;
    for (int stawka : {0, 2300, -1, 500, 800})
        s.DodajStawke(stawka);
    s.ZapiszDoBazy(Baza());

    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    // The seeded 700 is gone because a save replaces the whole table.
    EXPECT_EQ(Wiersze(), (QStringList{"2300", "800", "500", "0", "-1"}));
    EXPECT_EQ(Zmiany(), QStringList{"Nowe stawki: 23, 8, 5, 0, ZW"});
    EXPECT_TRUE(JestStempelParametrow());

    // Saving an empty set empties the table and still logs a change, with no rates after the
    // colon.
    TQORStawkiVat pusty;
    pusty.ZapiszDoBazy(Baza());
    EXPECT_TRUE(Wiersze().isEmpty());
    EXPECT_EQ(Zmiany().last(), "Nowe stawki: ");
}

TEST_P(StawkiVatWBazie, LoadingAddsEachValidRateOnce)
{
    for (int stawka : {2300, 800, -1, 12000, -5})
        Baza().ExecSQL("insert into Vat (Stawka) values (:Stawka)", {{"Stawka", stawka}});
    TQORStawkiVat s;
    s.DodajStawke(500);
    s.WczytajZBazy(Baza());
    s.WczytajZBazy(Baza());
    // The earlier 500 stays, the second load adds nothing, and 12000 is skipped, not lowered to
    // 10000 as DodajStawke would do.
    ASSERT_EQ(s.PodajLiczbe(), 4);
    EXPECT_EQ(s.PodajStawke(0), 2300);
    EXPECT_EQ(s.PodajStawke(1), 800);
    EXPECT_EQ(s.PodajStawke(2), 500);
    EXPECT_EQ(s.PodajStawke(3), -1);
}

TEST_P(StawkiVatWBazie, TheCallersTransactionIsLeftToTheCaller)
{
    Baza().ExecSQL("insert into Vat (Stawka) values (2300)");
    TQORStawkiVat s;
    s.DodajStawke(800);
    Baza().StartTransakcji();
    s.ZapiszDoBazy(Baza());
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    Baza().WycofTransakcji();
    // The rollback takes back both the rows and the logged change, so the save committed nothing
    // itself.
    EXPECT_EQ(Wiersze(), QStringList{"2300"});
    EXPECT_TRUE(Zmiany().isEmpty());
}

TEST_P(StawkiVatWBazie, AFailedSaveRollsBackItsOwnTransaction)
{
    Baza().ExecSQL("insert into Vat (Stawka) values (2300)");
    // Without the change log the registration fails after the rows were rewritten.
    Baza().ExecSQL("drop table Zmiana");
    TQORStawkiVat s;
    s.DodajStawke(800);
    EXPECT_ANY_THROW(s.ZapiszDoBazy(Baza()));
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(Wiersze(), QStringList{"2300"});
}

TRELVO_NA_OBU_SILNIKACH(StawkiVatWBazie);

} // namespace QORStawkiVatTest_detail
