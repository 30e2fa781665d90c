/*
 * Takes a single-record data module through creation, loading, saving and reading a shop's copy,
 * on a database set up by the test base. The fixture builds a new module for the test body, which
 * drives it through its own calls and then checks two sides: the state the module reports and the
 * rows that plain SQL finds. Failures are compared by error number through KodBledu.
 */
#include "framework/DmQORElement.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/TestLiczb.h"
#include "tests/framework/TestoweModuly.h"
#include "tests/support/BazaTest.h"

namespace DmQORElementTest
{

using TestoweModuly::TDmTestJm;

using TestLiczb::KodBledu;

class DmQORElement : public TestoweModuly::BazaZJednostkami
{
protected:
    void SetUp() override
    {
        BazaZJednostkami::SetUp();
        // A skip in the base set-up only returns from the base method, so without this check the
        // module would be built after a skip.
        if (IsSkipped())
            return;
        jm = TDmQORWDBase::Utworz<TDmTestJm>(nullptr, &Baza());
    }
    int Wiersze()
    {
        return TestoweModuly::LiczbaWierszy(Baza(), QStringLiteral("select count(*) from TestJm"));
    }
    // The state of a module with no stored record: id -1, yet one row in the query, the new record
    // itself. Called after failed loads too, to show that the module falls back to this state.
    void OczekujNowego()
    {
        EXPECT_TRUE(jm->CzyNowy());
        EXPECT_EQ(jm->PodajId(), -1);
        EXPECT_FALSE(jm->CzyKopiaSklepu());
        EXPECT_EQ(jm->Query->GetCount(), 1);
    }
    TDmQORWDBase::TModul<TDmTestJm> jm;
};

TEST_P(DmQORElement, NowyModulTrzymaNowyRekord)
{
    OczekujNowego();
    EXPECT_TRUE(jm->CzyZmieniony());
    EXPECT_EQ(jm->CzasWczytania.Value(), 0.0);
    EXPECT_EQ(jm->Query->FieldByName(QStringLiteral("Precyzja")).GetAsInteger(), 2);
}

TEST_P(DmQORElement, ZapisNowegoIPonownyZapisWeWlasnejTransakcji)
{
    // This row makes the final count telling: 2 means the second save updated, while another
    // insert would give 3.
    Baza().ExecSQL(QStringLiteral("insert into TestJm (Nazwa) values ('inna')"));
    jm->UstawNazwe(QStringLiteral("kg"));
    const int id = jm->Zapisz();
    EXPECT_GE(id, 0);
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(jm->PodajId(), id);
    EXPECT_EQ(TestoweModuly::NazwaJednostki(Baza(), id), QStringLiteral("kg"));
    EXPECT_EQ(jm->IleAktualizacji, 0);

    jm->UstawNazwe(QStringLiteral("kilogram"));
    EXPECT_EQ(jm->Zapisz(), id);
    EXPECT_EQ(jm->IleAktualizacji, 1);
    EXPECT_EQ(Wiersze(), 2);

    auto drugi = TDmQORWDBase::Utworz<TDmTestJm>(nullptr, &Baza());
    drugi->Wczytaj(id);
    EXPECT_FALSE(drugi->CzyNowy());
    EXPECT_FALSE(drugi->CzyZmieniony());
    EXPECT_EQ(drugi->PodajNazwe(), QStringLiteral("kilogram"));
    // The values are in days, so 60.0 / 86400.0 allows one minute of difference.
    EXPECT_NEAR(drugi->CzasWczytania.Value(), TDateTime::Now().Value(), 60.0 / 86400.0);
}

TEST_P(DmQORElement, BrakRekorduDaje2001IZostawiaNowy)
{
    EXPECT_EQ(KodBledu([&] { jm->Wczytaj(12345); }), 2001);
    OczekujNowego();
}

TEST_P(DmQORElement, NieudanyZapisNieZostawiaPolowyZapisu)
{
    jm->UstawNazwe(TDmTestJm::NazwaBledna);
    EXPECT_EQ(KodBledu([&] { jm->Zapisz(); }), 2001);
    // The caller opened no transaction, so the failed save must leave none behind.
    EXPECT_FALSE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(Wiersze(), 0);
    EXPECT_TRUE(jm->CzyNowy());
}

TEST_P(DmQORElement, ZapisWTransakcjiWywolujacego)
{
    Baza().StartTransakcji();
    jm->UstawNazwe(QStringLiteral("szt"));
    const int id = jm->Zapisz();
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    EXPECT_EQ(jm->PodajId(), id);

    auto zly = TDmQORWDBase::Utworz<TDmTestJm>(nullptr, &Baza());
    zly->UstawNazwe(TDmTestJm::NazwaBledna);
    EXPECT_EQ(KodBledu([&] { zly->Zapisz(); }), 2001);
    // The caller's transaction is the caller's to end.
    EXPECT_TRUE(Baza().GetCzyWTransakcji());
    // Undoing takes "szt" away as well, so 0 rows proves that the successful save did not commit.
    Baza().WycofTransakcji();
    EXPECT_EQ(Wiersze(), 0);
}

TEST_P(DmQORElement, KopieSklepu)
{
    Baza().ExecSQL(QStringLiteral("insert into TestJmKopia (SklepId, KopiaId, JMId, Nazwa, Precyzja) "
                                  "values (3, 10, 77, 'op', 0)"));
    // With false the row is held as the shop's copy and a save is refused with 2033; with true,
    // below, the same data becomes a new record that can be saved.
    jm->WczytajKopieSklepu(3, 10, false);
    EXPECT_TRUE(jm->CzyKopiaSklepu());
    EXPECT_EQ(jm->PodajNazwe(), QStringLiteral("op"));
    EXPECT_EQ(KodBledu([&] { jm->Zapisz(); }), 2033);
    EXPECT_EQ(Wiersze(), 0);

    jm->WczytajKopieSklepu(3, 10, true);
    EXPECT_FALSE(jm->CzyKopiaSklepu());
    EXPECT_TRUE(jm->CzyNowy());
    const int id = jm->Zapisz();
    EXPECT_EQ(TestoweModuly::NazwaJednostki(Baza(), id), QStringLiteral("op"));

    // The module holds a saved record here, so the check after the failure shows that the old
    // record is dropped, not kept.
    EXPECT_EQ(KodBledu([&] { jm->WczytajKopieSklepu(-1, 10, false); }), 2034);
    OczekujNowego();
    // The copy id alone is not checked: a missing copy is what fails.
    EXPECT_EQ(KodBledu([&] { jm->WczytajKopieSklepu(3, -1, false); }), 2031);
    OczekujNowego();

    auto bezKopii = TDmQORWDBase::Utworz<TestoweModuly::TDmTestJmBezKopii>(nullptr, &Baza());
    // Copy 10 of shop 3 exists, so 2032 comes from the module's class and not from a missing row.
    EXPECT_EQ(KodBledu([&] { bezKopii->WczytajKopieSklepu(3, 10, false); }), 2032);
    EXPECT_TRUE(bezKopii->CzyNowy());
    EXPECT_FALSE(bezKopii->CzyKopiaSklepu());
}

TRELVO_NA_OBU_SILNIKACH(DmQORElement);

} // namespace DmQORElementTest
