#include "tests/contractors/KontrahentTest.h"

#include "contractors/SzukanieKontrahentow.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class SzukanieKontrahentowTest : public KontrahentBazaTest
{
protected:
    int DodajSklep(const QString& nazwa, int numer, int magId, bool aktywny)
    {
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        k->UstawSklep(true);
        k->UstawNrSklepu(numer);
        k->UstawMagId(magId);
        k->UstawAktywny(aktywny);
        return k->Zapisz();
    }
};

TRELVO_NA_OBU_SILNIKACH(SzukanieKontrahentowTest);

TEST_P(SzukanieKontrahentowTest, ShopsByNumberAndWarehouseAndPersonState)
{
    const int a = DodajSklep(u" Sklep A "_s, 100, 7, false);
    const int b = DodajSklep(u"Sklep B"_s, 101, 8, true);
    // Two shops of one number only come from elsewhere: the record refuses them.
    Baza().ExecSQL(u"update Sklep set NrSklepu = 100 where SklepId = :Id"_s, {{u"Id"_s, b}});
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:Id, 92, ' X-1 ')"_s, {{u"Id"_s, a}});

    int id = 0;
    QString nazwa, nrObcy;
    ASSERT_TRUE(SzukajSklepuONumerze(Wykazy(), 100, -1, false, id, nazwa, nrObcy));
    EXPECT_EQ(id, a);
    EXPECT_EQ(nazwa, u"Sklep A"_s);
    EXPECT_EQ(nrObcy, u"X-1"_s);
    ASSERT_TRUE(SzukajSklepuONumerze(Wykazy(), 100, a, false, id, nazwa, nrObcy));
    EXPECT_EQ(id, b);
    ASSERT_TRUE(SzukajSklepuONumerze(Wykazy(), 100, -1, true, id, nazwa, nrObcy));
    EXPECT_EQ(id, b);
    EXPECT_FALSE(SzukajSklepuONumerze(Wykazy(), 100, b, true, id, nazwa, nrObcy));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(nazwa, QString());

    bool nieaktywny = false;
    ASSERT_TRUE(SzukajSklepuZMagazynem(Wykazy(), 7, -1, id, nazwa, nieaktywny));
    EXPECT_EQ(id, a);
    EXPECT_TRUE(nieaktywny);
    EXPECT_FALSE(SzukajSklepuZMagazynem(Wykazy(), 7, a, id, nazwa, nieaktywny));

    Baza().ExecSQL(u"update Kontrahent set Osoba = -1 where KontrId = :Id"_s, {{u"Id"_s, b}});
    bool osoba = false, zapomniana = false;
    ASSERT_TRUE(PobierzOsobeIAktywnoscKontrahenta(Wykazy(), b, -1, osoba, zapomniana, nieaktywny));
    EXPECT_TRUE(osoba);
    EXPECT_TRUE(zapomniana);
    EXPECT_FALSE(nieaktywny);
    ASSERT_TRUE(PobierzOsobeIAktywnoscKontrahenta(Wykazy(), a, -1, osoba, zapomniana, nieaktywny));
    EXPECT_FALSE(osoba);
    EXPECT_TRUE(nieaktywny);
    EXPECT_FALSE(PobierzOsobeIAktywnoscKontrahenta(Wykazy(), 9999, -1, osoba, zapomniana, nieaktywny));
    EXPECT_FALSE(osoba || zapomniana || nieaktywny);
    EXPECT_FALSE(PobierzOsobeIAktywnoscKontrahenta(Wykazy(), -1, -1, osoba, zapomniana, nieaktywny));
}

TEST_P(SzukanieKontrahentowTest, PersonTypesAddedAndRemovedAgainAreNoChange)
{
    Baza().ExecSQL(u"insert into TypOs (Nazwa) values ('Klient')"_s);
    const int typ = Baza().PobierzAutoId();
    auto k = Nowy();
    k->UstawNazwa(u"Osoba"_s);
    const int id = k->Zapisz();
    k->Wczytaj(id);
    k->DodajTypOsoby(typ);
    k->DodajTypOsoby(typ);
    EXPECT_EQ(k->PodajLiczbeTypowOsob(), 1);
    EXPECT_EQ(k->PodajTypOsoby(1), -1);
    EXPECT_TRUE(k->CzySaZmiany());
    k->UsunTypOsoby(typ);
    EXPECT_FALSE(k->CzySaZmiany());
}

} // namespace
