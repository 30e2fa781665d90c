/*
 * Tests the look-ups that find contractors and shops by number, warehouse, tax id or id, together
 * with record methods that depend on such comparisons. Each test stores a few contractors through
 * the record, adds by SQL what the record would not write itself, and checks both the answer and
 * the output arguments. Many tests reuse the same output variables from call to call, so leftovers
 * of an earlier result would show up as failures.
 */
#include "tests/contractors/KontrahentTest.h"

#include "contractors/SzukanieKontrahentow.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

class SzukanieKontrahentowTest : public KontrahentBazaTest
{
protected:
    int DodajSklep(const QString& nazwa, int numer, int magId, bool aktywny)
    {
        // The state is saved with the record, so a shop can be inactive from the start; the
        // returned id serves for both the contractor and the shop row.
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        k->UstawSklep(true);
        k->UstawNrSklepu(numer);
        k->UstawMagId(magId);
        k->UstawAktywny(aktywny);
        return k->Zapisz();
    }
    // The tax id is stored as written, dashes and letters included, which the comparison tests
    // rely on.
    int DodajZNIP(const QString& nazwa, const QString& nip, bool aktywny = true)
    {
        auto k = Nowy();
        k->UstawNazwa(nazwa);
        k->UstawNIP(nip);
        k->UstawAktywny(aktywny);
        return k->Zapisz();
    }
};

TRELVO_NA_OBU_SILNIKACH(SzukanieKontrahentowTest);

TEST_P(SzukanieKontrahentowTest, ShopsByNumberAndWarehouseAndPersonState)
{
    // Shop A is inactive and B active, so the active-only searches below can tell them apart.
    const int a = DodajSklep(u" Sklep A "_s, 100, 7, false);
    const int b = DodajSklep(u"Sklep B"_s, 101, 8, true);
    // Two shops of one number only come from elsewhere: the record refuses them.
    Baza().ExecSQL(u"update Sklep set NrSklepu = 100 where SklepId = :Id"_s, {{u"Id"_s, b}});
    Baza().ExecSQL(u"insert into KontrOpis (KontrId, Znaczenie, Tekst) values (:Id, 92, ' X-1 ')"_s, {{u"Id"_s, a}});

    int id = 0;
    QString nazwa, nrObcy;
    // The third argument is an id to leave out, with -1 leaving out none, and the fourth limits
    // the search to active shops. Number 100 thus gives A first, B when A is left out, and B again
    // when only active shops count. The name and the foreign number come back trimmed.
    ASSERT_TRUE(SzukajSklepuONumerze(Wykazy(), 100, -1, false, id, nazwa, nrObcy));
    EXPECT_EQ(id, a);
    EXPECT_EQ(nazwa, u"Sklep A"_s);
    EXPECT_EQ(nrObcy, u"X-1"_s);
    ASSERT_TRUE(SzukajSklepuONumerze(Wykazy(), 100, a, false, id, nazwa, nrObcy));
    EXPECT_EQ(id, b);
    ASSERT_TRUE(SzukajSklepuONumerze(Wykazy(), 100, -1, true, id, nazwa, nrObcy));
    EXPECT_EQ(id, b);
    // Leaving out B, the only active shop with this number, finds nothing; the id becomes -1 and
    // the name is emptied instead of keeping B's values.
    EXPECT_FALSE(SzukajSklepuONumerze(Wykazy(), 100, b, true, id, nazwa, nrObcy));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(nazwa, QString());

    bool nieaktywny = false;
    // An inactive shop is still found by its warehouse, and the flag reports its state.
    ASSERT_TRUE(SzukajSklepuZMagazynem(Wykazy(), 7, -1, id, nazwa, nieaktywny));
    EXPECT_EQ(id, a);
    EXPECT_TRUE(nieaktywny);
    EXPECT_FALSE(SzukajSklepuZMagazynem(Wykazy(), 7, a, id, nazwa, nieaktywny));

    // The value -1 marks a person whose data was forgotten, so both the person flag and the
    // forgotten flag must come back true.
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
    // The inactive flag was true after the call for A, so this shows that a failed look-up clears
    // it.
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
    // Loading sets the state against which changes are measured.
    k->Wczytaj(id);
    k->DodajTypOsoby(typ);
    // The second addition of the same type is ignored: the count stays 1, and index 1, past the
    // end, gives -1.
    k->DodajTypOsoby(typ);
    EXPECT_EQ(k->PodajLiczbeTypowOsob(), 1);
    EXPECT_EQ(k->PodajTypOsoby(1), -1);
    EXPECT_TRUE(k->CzySaZmiany());
    k->UsunTypOsoby(typ);
    // Removing the type brings the list back to what was loaded, so the record has nothing to
    // save.
    EXPECT_FALSE(k->CzySaZmiany());
}

TEST_P(SzukanieKontrahentowTest, DuplicateTaxIdsByDigitsWithPreferredName)
{
    // Alfa and Beta share their digits in different spellings, Gamma has the same digits but is
    // inactive, and Delta differs in the last digit.
    const int a = DodajZNIP(u"Alfa"_s, u"526-000-12-46"_s);
    const int b = DodajZNIP(u"Beta"_s, u"PL 5260001246"_s);
    DodajZNIP(u"Gamma"_s, u"5260001246"_s, false);
    DodajZNIP(u"Delta"_s, u"5260001247"_s);

    auto k = Nowy();
    k->UstawNazwa(u"Nowy"_s);
    k->UstawNIP(u" 526 000 12 46 "_s);
    int id = 0, liczba = 0;
    // The name goes in as a preference and comes out as the name found. " beta " picks Beta
    // despite blanks and case, while a name that fits neither falls back to Alfa, the first match.
    // The count is 2 both times, since Gamma is inactive.
    QString nazwa = u" beta "_s;
    ASSERT_TRUE(k->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba));
    EXPECT_EQ(id, b);
    EXPECT_EQ(nazwa, u"Beta"_s);
    EXPECT_EQ(liczba, 2);
    nazwa = u"Inny"_s;
    ASSERT_TRUE(k->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba));
    EXPECT_EQ(id, a);
    EXPECT_EQ(liczba, 2);
    // A tax id of blanks finds nobody and sets the id to -1.
    k->UstawNIP(u"  "_s);
    EXPECT_FALSE(k->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba));
    EXPECT_EQ(id, -1);

    // A saved record is searched again only when its tax id changed beyond blanks and case.
    auto zapisany = Nowy();
    zapisany->Wczytaj(a);
    zapisany->UstawNIP(u" 526-000-12-46"_s);
    EXPECT_FALSE(zapisany->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba));
    // Dropping the dashes counts as a change from the loaded text, so the search runs. It leaves
    // the record itself out, so only Beta is counted.
    zapisany->UstawNIP(u"5260001246"_s);
    ASSERT_TRUE(zapisany->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba));
    EXPECT_EQ(id, b);
    EXPECT_EQ(liczba, 1);
    // The tax id as loaded decides, not one another station stored since.
    auto wczytany = Nowy();
    wczytany->Wczytaj(a);
    Baza().ExecSQL(u"update Kontrahent set NIP = '111' where KontrId = :Id"_s, {{u"Id"_s, a}});
    EXPECT_FALSE(wczytany->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba));
    // Puts Alfa's tax id back, because the searches below expect to find it.
    Baza().ExecSQL(u"update Kontrahent set NIP = '526-000-12-46' where KontrId = :Id"_s, {{u"Id"_s, a}});

    TMacSetOfIntegers ids;
    // The fourth argument limits the search to active contractors: two are found with it, and
    // three without it once Gamma counts.
    EXPECT_TRUE(ZnajdzKontrahentowPoNIP(Wykazy(), u"PL526-000-1246"_s, liczba, true, ids));
    EXPECT_EQ(liczba, 2);
    EXPECT_EQ(ids.Values(), (std::vector<int>{a, b}));
    EXPECT_TRUE(ZnajdzKontrahentowPoNIP(Wykazy(), u"5260001246"_s, liczba, false, ids));
    EXPECT_EQ(liczba, 3);
    EXPECT_FALSE(ZnajdzKontrahentowPoNIP(Wykazy(), u" "_s, liczba, true, ids));
    EXPECT_EQ(liczba, 0);
    EXPECT_LT(PorownajCyfryNIP(u"PL-12"_s, u"13"_s), 0);
    EXPECT_EQ(PorownajCyfryNIP(u"1-2 3"_s, u"DE123"_s), 0);
}

// Every look-up of contractors by NIP finds one taxpayer's: a NIP without a digit finds nobody (not every
// other one without a digit), and one whose country letters differ from a stored one's finds not that one;
// the same digits written with or without letters, dashes and blanks still find it.
TEST_P(SzukanieKontrahentowTest, EveryLookUpByNIPTellsDifferentTaxIdsApart)
{
    // The stored text "brak" has no digit, so searching for that very text must still find nobody.
    const int bezNip = DodajZNIP(u"Hurtownia bez NIP"_s, u"brak"_s);
    const int austria = DodajZNIP(u"Wiedeń"_s, u"AT123456789"_s);
    const int polska = DodajZNIP(u"Warszawa"_s, u"PL 526-000-12-46"_s);
    using TSzukanie = std::function<int(const QString& nip)>;
    // Each entry wraps one look-up so that it takes a tax id and returns the contractor's id, or
    // -1 when nothing is found. All of them can then run against one table of cases.
    const std::pair<const char*, TSzukanie> szukania[] = {
        {"the cards' duplicate check",
         [this](const QString& nip) {
             auto k = Nowy();
             k->UstawNIP(nip);
             int id = -1, liczba = 0;
             QString nazwa;
             return k->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba) ? id : -1;
         }},
        {"the search by NIP",
         [this](const QString& nip) {
             TMacSetOfIntegers ids;
             int liczba = 0;
             return ZnajdzKontrahentowPoNIP(Wykazy(), nip, liczba, true, ids) ? ids.GetValues(0) : -1;
         }},
        {"the wholesaler's contractor",
         [this](const QString& nip) {
             // This look-up takes its tax id from the configuration, so the value is stored before
             // each call.
             Baza().ZapiszWartoscKonfiguracji(u"HurvoSrvKK"_s, u"NIP_Kont_Hurvo"_s, nip);
             return PodajIdKontrahentaHurvo(Wykazy());
         }},
        {"the cash-and-carry's contractor",
         [this](const QString& nip) {
             Baza().ZapiszWartoscKonfiguracji(u"MakroSrvKK"_s, u"NIP_Kont_Makro"_s, nip);
             // A new object is made for each call, so nothing held by an earlier one can answer
             // for the next tax id.
             return TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &Baza())
                 ->PodajIdKontrahentaMakro();
         }},
    };
    // DE123456789 has the digits of the stored AT123456789 but other country letters, so it finds
    // nobody. The same digits without letters do find it, and lower case, blanks and dashes make
    // no difference.
    const std::pair<QString, int> przypadki[] = {
        {u"b/d"_s, -1},
        {u"brak"_s, -1},
        {u"DE123456789"_s, -1},
        {u"at 123-456-789"_s, austria},
        {u"123456789"_s, austria},
        {u"5260001246"_s, polska},
        {u"pl5260001246"_s, polska},
    };
    for (const auto& [opis, szukaj] : szukania)
        for (const auto& [nip, id] : przypadki)
            EXPECT_EQ(szukaj(nip), id) << opis << ": " << nip.toStdString();
    // Confirms that the contractor without digits was really saved; otherwise the cases expecting
    // -1 for "brak" would prove nothing.
    EXPECT_NE(bezNip, -1);
}

TEST_P(SzukanieKontrahentowTest, ShopNumbersAndIdsTranslate)
{
    const int s1 = DodajSklep(u"S1"_s, 1, 1, true);
    const int s2 = DodajSklep(u"S2"_s, 2, 2, true);
    TMacSetOfIntegers numery, sklepy, brakujace;
    for (int n : {1, 2, 9})
        numery.Add(n);
    // The result is true although number 9 has no shop; numbers without one are reported in the
    // last set.
    ASSERT_TRUE(PodajIdSklepow(Wykazy(), numery, sklepy, brakujace));
    // A shop's row has its contractor's id.
    EXPECT_EQ(sklepy.Values(), (std::vector<int>{s1, s2}));
    EXPECT_EQ(brakujace.Values(), std::vector<int>{9});

    TMacSetOfIntegers znalezione;
    // The 50 put in beforehand must survive, which shows that the numbers are added to the set and
    // not written over it.
    znalezione.Add(50);
    PodajNumerySklepow(Wykazy(), sklepy, znalezione);
    EXPECT_EQ(znalezione.Values(), (std::vector<int>{1, 2, 50}));
}

TEST_P(SzukanieKontrahentowTest, NameNipPrefixAndWholesaleContractor)
{
    // No tax id has been configured by this test yet, so there is no contractor to return.
    EXPECT_EQ(PodajIdKontrahentaHurvo(Wykazy()), -1);
    auto k = Nowy();
    k->UstawNazwa(u"Hurt"_s);
    k->UstawNIP(u"PL 526-000-12-46"_s);
    const int id = k->Zapisz();
    QString nip;
    EXPECT_EQ(PobierzNazweINipKontrahenta(Wykazy(), id, nip), u"Hurt"_s);
    EXPECT_EQ(nip, u"PL 526-000-12-46"_s);
    // An unknown id empties the tax id too, so the previous contractor's value does not remain.
    EXPECT_EQ(PobierzNazweINipKontrahenta(Wykazy(), 999999, nip), QString());
    EXPECT_EQ(nip, QString());
    Baza().ZapiszWartoscKonfiguracji(u"HurvoSrvKK"_s, u"NIP_Kont_Hurvo"_s, u"5260001246"_s);
    EXPECT_EQ(PodajIdKontrahentaHurvo(Wykazy()), id);
    // A prefix is two letters at the very start, returned in the case they were written in. One
    // letter alone, a letter followed by a digit, or letters after a digit give an empty text.
    for (auto [tekst, prefiks] : {std::pair{u"PL123"_s, u"PL"_s}, std::pair{u"de1"_s, u"de"_s},
                                  std::pair{u"1PL"_s, QString()}, std::pair{u"P"_s, QString()},
                                  std::pair{u"P1"_s, QString()}})
        EXPECT_EQ(PodajPrefiksKrajuNIP(tekst), prefiks) << tekst.toStdString();
}

TEST_P(SzukanieKontrahentowTest, PayerOnSupplierAndRecipientDocuments)
{
    auto k = Nowy();
    k->UstawNazwa(u"Płatnik"_s);
    const int id = k->Zapisz();
    // Both start as true so that the first call has to clear them.
    bool dostawcy = true, odbiorcy = true;
    const auto dokument = [&](int typ, int znaczenie) {
        Baza().ExecSQL(u"insert into Dok (TypDok) values (:T)"_s, {{u"T"_s, typ}});
        // The id of the new document is read while the arguments are built, before this second
        // insert runs and could change the last generated id.
        Baza().ExecSQL(u"insert into DokDodKth (DokId, Znaczenie, KontrId) values (:D, :Z, :K)"_s,
                       {{u"D"_s, Baza().PobierzAutoId()}, {u"Z"_s, znaczenie}, {u"K"_s, id}});
    };
    // Another meaning, or a type of neither group, makes no payer.
    dokument(33, 2);
    dokument(35, 1);
    // The call returns true although both flags come back false, so callers must read the flags to
    // learn whether the contractor is a payer.
    EXPECT_TRUE(CzyKontrahentPlatnikiemNaDokumentach(Wykazy(), id, dostawcy, odbiorcy));
    EXPECT_FALSE(dostawcy);
    EXPECT_FALSE(odbiorcy);
    // With meaning 1, type 34 sets only the recipient flag, and type 39 below adds the supplier
    // flag.
    dokument(34, 1);
    CzyKontrahentPlatnikiemNaDokumentach(Wykazy(), id, dostawcy, odbiorcy);
    EXPECT_FALSE(dostawcy);
    EXPECT_TRUE(odbiorcy);
    dokument(39, 1);
    CzyKontrahentPlatnikiemNaDokumentach(Wykazy(), id, dostawcy, odbiorcy);
    EXPECT_TRUE(dostawcy);
    EXPECT_TRUE(odbiorcy);
    // Both flags were true after the previous call, so an unknown contractor must clear them.
    CzyKontrahentPlatnikiemNaDokumentach(Wykazy(), 999999, dostawcy, odbiorcy);
    EXPECT_FALSE(dostawcy || odbiorcy);
}

TEST_P(SzukanieKontrahentowTest, BankAccountHooksKeepTheRecordConsistent)
{
    auto k = Nowy();
    k->UstawBank(u"Bank"_s);
    k->UstawKonto(u"61 1090 1014"_s);
    // With true, the account is cleared only if the number passed is the record's own. 99 1090
    // 1014 is another number, so nothing changes; 6110901014 is the same one without blanks, so
    // the account and the bank are both emptied.
    k->PoZmianieKontaBankowego(true, u"99 1090 1014"_s);
    EXPECT_EQ(k->PodajKonto(), u"61 1090 1014"_s);
    k->PoZmianieKontaBankowego(true, u"6110901014"_s);
    EXPECT_EQ(k->PodajKonto(), QString());
    EXPECT_EQ(k->PodajBank(), QString());
    k->UstawKonto(u"1"_s);
    // With false, the account is cleared even though the number passed is a different one.
    k->PoZmianieKontaBankowego(false, u"2"_s);
    EXPECT_EQ(k->PodajKonto(), QString());

    // A tax id is needed, and description 130 must not be "0": without a tax id the answer is
    // false, with one and no status stored it is true, and status "0" makes it false again.
    EXPECT_FALSE(k->CzyMozeMiecKontoZWykazuVat());
    k->UstawNIP(u"5260001246"_s);
    EXPECT_TRUE(k->CzyMozeMiecKontoZWykazuVat());
    k->UstawOpis(130, u"0"_s);
    EXPECT_FALSE(k->CzyMozeMiecKontoZWykazuVat());
}

} // namespace
