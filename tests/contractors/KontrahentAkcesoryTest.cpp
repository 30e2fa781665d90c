/*
 * Checks the rules a contractor record applies when its values are set and read: trimming, limits,
 * numbered descriptions, roles, shop and import dates, joined texts and settings packed into one
 * column. Most tests work on a single record from top to bottom, so a step often starts from what
 * the one before it left. Where a rule depends on stored data the record is saved and read again,
 * which also drops unsaved edits. Roles and the supplier block depend on head office or network
 * settings, which are set up before the record is tried.
 */
#include "tests/contractors/KontrahentTest.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Adds nothing to the base; its own name lets the macro below run these tests on both engines.
class KontrahentAkcesoryTest : public KontrahentBazaTest
{
};

TRELVO_NA_OBU_SILNIKACH(KontrahentAkcesoryTest);

using K = TDmQORKontrahent;

// All cases share one record and run in order. The "new" rows must come first, and a row without a
// write reads what the row above it left: "settlement 2;3 length" finds 3 only because the row
// before wrote "2;3".
TEST_P(KontrahentAkcesoryTest, AccessorTableKeepsTrimmingClampsAndDescriptionRules)
{
    auto k = Nowy();
    struct TPrzypadek {
        const char* Opis;
        // Left empty when the case only reads.
        std::function<void(K&)> Zapis;
        std::function<QString(K&)> Odczyt;
        QString Oczekiwane;
    };
    // Null is shown as the word "null" to tell it from empty text: document kind 0 is stored as
    // empty text, entity kind 0 as null.
    const auto kolumna = [](K::TKolumna c) { return [c](K& r) { return r.Pole(c).GetIsNull() ? u"null"_s : r.Pole(c).GetAsString(); }; };
    const auto opis = [](int kod) { return [kod](K& r) { return r.PodajOpis(kod); }; };
    // Two helpers, because pointers to const and non-const methods are different types.
    const auto liczba = [](int (K::*f)()) { return [f](K& r) { return QString::number((r.*f)()); }; };
    const auto liczbaC = [](int (K::*f)() const) { return [f](K& r) { return QString::number((r.*f)()); }; };
    const auto tak = [](bool (K::*f)()) { return [f](K& r) { return (r.*f)() ? u"tak"_s : u"nie"_s; }; };
    // Values out of range are mostly pulled to the nearest limit: a term of 12000 days becomes
    // 9999 and a discount of 1.5 becomes 0.9999. A priority of -1 instead deletes its description.
    // The settlement period is "kind;length" and each half is read alone, so "x;15" gives kind 0
    // and length 15, while "1" gives length 0.
    const TPrzypadek przypadki[] = {
        {"new: shop country", {}, liczbaC(&K::PodajKrajId), u"-1"_s},
        {"new: warehouse", {}, liczbaC(&K::PodajMagId), u"-1"_s},
        {"new: linked user", {}, liczbaC(&K::PodajPowiazanyUzId), u"-1"_s},
        {"new: role", {}, liczbaC(&K::PodajRola), u"0"_s},
        {"new: shop id", {}, liczba(&K::PodajIdSklepu), u"-1"_s},
        {"name trimmed", [](K& r) { r.UstawNazwa(u"  Hurtownia  "_s); }, kolumna(K::kNazwa), u"Hurtownia"_s},
        {"term clamped", [](K& r) { r.UstawTermPlatDost(12000); }, kolumna(K::kTermPlatDost), u"9999"_s},
        {"fulfilment time at least 1", [](K& r) { r.UstawCzasRealZam(0); }, kolumna(K::kCzasRealZam), u"1"_s},
        {"days past term at least -1", [](K& r) { r.UstawMaxPoTermPlat(-5); }, kolumna(K::kMaxPoTermPlat), u"-1"_s},
        {"payment form not negative", [](K& r) { r.UstawFormaPlatOdb(-3); }, kolumna(K::kFormaPlatOdb), u"0"_s},
        {"shop number at least 1", [](K& r) { r.UstawNrSklepu(0); }, kolumna(K::kNrSklepu), u"1"_s},
        {"priority capped", [](K& r) { r.UstawPriorytetRozdzialuStanu(1500); }, opis(120), u"999"_s},
        {"negative priority deletes", [](K& r) { r.UstawPriorytetRozdzialuStanu(-1); }, opis(120), QString()},
        {"settlement 2;3 kind", [](K& r) { r.UstawOpis(102, u"2;3"_s); }, liczba(&K::PodajRodzajOkresuRozliczeniowego), u"2"_s},
        {"settlement 2;3 length", {}, liczba(&K::PodajOkresRozliczeniowy), u"3"_s},
        {"settlement 1", [](K& r) { r.UstawOpis(102, u"1"_s); }, liczba(&K::PodajOkresRozliczeniowy), u"0"_s},
        {"settlement x;15 kind", [](K& r) { r.UstawOpis(102, u"x;15"_s); }, liczba(&K::PodajRodzajOkresuRozliczeniowego), u"0"_s},
        {"settlement x;15 length", {}, liczba(&K::PodajOkresRozliczeniowy), u"15"_s},
        {"negative length while days",
         [](K& r) {
             // The description is still "x;15" from the rows above. Kind 1 replaces the x, then
             // length -4 is raised to 0, which leaves "1;0".
             r.UstawRodzajOkresuRozliczeniowego(1);
             r.UstawOkresRozliczeniowy(-4);
         },
         opis(102), u"1;0"_s},
        {"split payment ' 1 '", [](K& r) { r.UstawOpis(142, u" 1 "_s); }, tak(&K::CzyRozliczacPelnyVATMPP), u"tak"_s},
        {"split payment abc", [](K& r) { r.UstawOpis(142, u"abc"_s); }, tak(&K::CzyRozliczacPelnyVATMPP), u"nie"_s},
        {"sugar fee", [](K& r) { r.UstawNaliczaOplateCukrowa(true); }, tak(&K::CzyNaliczaOplateCukrowa), u"tak"_s},
        {"payer flag off deletes", [](K& r) { r.UstawOdbiorcaPlatnikiem(false); }, opis(123), QString()},
        {"recipient discount capped", [](K& r) { r.UstawRabatOdb(Currency::FromDouble(1.5)); }, [](K& r) { return r.PodajRabatOdb().ToString(4); }, u"0.9999"_s},
        {"recipient discount not negative", [](K& r) { r.UstawRabatOdb(Currency::FromDouble(-0.1)); }, [](K& r) { return r.PodajRabatOdb().ToString(4); }, u"0.0000"_s},
        {"document kind 12 reads 0", [](K& r) { r.Pole(K::kTypDokOdbiorcy).SetAsString(u"12"_s); }, liczbaC(&K::PodajTypDokOdbiorcy), u"0"_s},
        {"document kind 0 is empty text", [](K& r) { r.UstawTypDokOdbiorcy(0); }, kolumna(K::kTypDokOdbiorcy), QString()},
        {"entity kind 0 is null", [](K& r) { r.UstawRodzajPodmiotu(0); }, kolumna(K::kRodzajPodmiotu), u"null"_s},
        {"entity kind 2", [](K& r) { r.UstawRodzajPodmiotu(2); }, liczbaC(&K::PodajRodzajPodmiotu), u"2"_s},
        {"employee off is null", [](K& r) { r.UstawPracownik(false); }, kolumna(K::kPracownik), u"null"_s},
        {"no automatic update", [](K& r) { r.UstawAutoAktualizacja(false); }, kolumna(K::kAutoAktualizacja), u"0"_s},
        {"forgotten person stays", [](K& r) { r.Pole(K::kOsoba).SetAsInteger(-1); r.UstawOsoba(true); }, kolumna(K::kOsoba), u"-1"_s},
        {"forgotten reads as person", {}, [](K& r) { return r.CzyOsoba() && r.CzyOsobaZapomniana() ? u"tak"_s : u"nie"_s; }, u"tak"_s},
        {"credit limit negative is 0", [](K& r) { r.UstawMaxKredyt(Currency::FromInt(-5)); }, [](K& r) { return r.PodajMaxKredyt().ToString(2); }, u"0.00"_s},
        {"description cut to 255",
         [](K& r) { r.UstawOpis(139, QString(300, u'x')); },
         [](K& r) { return QString::number(r.PodajOpis(139).size()); },
         u"255"_s},
        {"code 10000 ignored", [](K& r) { r.UstawOpis(10000, u"a"_s); }, opis(10000), QString()},
        {"code 10 never written", [](K& r) { r.UstawOpis(10, u"a"_s); }, opis(10), QString()},
        {"blank text deletes", [](K& r) { r.UstawPesel(u"  "_s); }, opis(139), QString()},
    };
    for (const TPrzypadek& p : przypadki) {
        // An empty std::function throws when called, so cases that only read skip this.
        if (p.Zapis)
            p.Zapis(*k);
        EXPECT_EQ(p.Odczyt(*k), p.Oczekiwane) << p.Opis;
    }
    // A credit limit that is too large is not cut down like the term above; it is refused with an
    // exception.
    EXPECT_THROW(k->UstawMaxKredyt(*Currency::FromString(u"99999999999999"_s)), EQORWDError);
}

// The import compares a description by what setting it answers: another text as PodajOpis reads it, before
// and after, on a contractor whose descriptions were read from the database.
TEST_P(KontrahentAkcesoryTest, ReplacingADescriptionTellsWhetherItsReadTextChanged)
{
    auto k = Nowy();
    k->UstawNazwa(u"Firma"_s);
    k->UstawOpis(139, u"80010112345"_s);
    k->UstawOpis(116, QString(255, u'p'));
    // Zapisz returns the id that Wczytaj needs, so the steps below start from descriptions read
    // from the database.
    k->Wczytaj(k->Zapisz());
    // The steps follow one another on the same record: blanks delete code 139 and count as a
    // change, and the empty text after that finds nothing left to delete. For code 116 the extra "
    // ppp" lies beyond the 255 characters kept, so nothing changes.
    const struct {
        int Kod;
        QString Tekst;
        bool Zmiana;
        QString Potem;
    } kroki[] = {
        {139, u" 80010112345 "_s, false, u"80010112345"_s},
        {139, u"80010112346"_s, true, u"80010112346"_s},
        {116, QString(255, u'p') + u"  ppp"_s, false, QString(255, u'p')},
        {139, u"   "_s, true, QString()},
        {139, QString(), false, QString()},
        {115, u"małopolskie"_s, true, u"małopolskie"_s},
        {10, u"a"_s, false, QString()},
        {10000, u"a"_s, false, QString()},
    };
    for (const auto& krok : kroki) {
        SCOPED_TRACE(krok.Kod);
        // Read before the replacement, so that the last check can confirm the expected flag
        // against the real texts before and after.
        const QString przed = k->PodajOpis(krok.Kod);
        EXPECT_EQ(k->ZamienOpis(krok.Kod, krok.Tekst), krok.Zmiana);
        EXPECT_EQ(k->PodajOpis(krok.Kod), krok.Potem);
        EXPECT_EQ(krok.Zmiana, przed != krok.Potem);
    }
}

// Setting a discount equal to the stored one must not mark the record as changed. After that a
// control managing suppliers but not recipients is installed, and only the supplier flag stops
// obeying its setter.
TEST_P(KontrahentAkcesoryTest, UnchangedDiscountWritesNothingAndHeadOfficeKeepsManagedRoles)
{
    auto k = Nowy();
    k->UstawNazwa(u"Dostawca"_s);
    k->UstawRabatDost(Currency::FromDouble(0.25));
    k->UstawDostawca(true);
    const int id = k->Zapisz();
    k->Wczytaj(id);
    // Without a clean start the later checks of CzySaZmiany would prove nothing.
    ASSERT_FALSE(k->CzySaZmiany());
    k->UstawRabatDost(Currency::FromDouble(0.25));
    k->UstawRabatDost(Currency::FromDouble(0.3));
    EXPECT_TRUE(k->CzySaZmiany());
    // Reading again drops the 0.3, so the next check sees only the repeated 0.25.
    k->Wczytaj(id);
    k->UstawRabatDost(Currency::FromDouble(0.25));
    EXPECT_FALSE(k->CzySaZmiany());

    struct TCentrala : TKontrolaCentralnaKontrahentow {
        bool CzyZarzadzaDostawcami(TDmQORWDWykazy*) override { return true; }
        bool CzyZarzadzaOdbiorcami(TDmQORWDWykazy*) override { return false; }
    };
    TUslugiKontrahenta::Biezace().KontrolaCentralna = std::make_shared<TCentrala>();
    k->UstawDostawca(false);
    EXPECT_TRUE(k->CzyDostawca());
    k->UstawOdbiorca(true);
    EXPECT_TRUE(k->CzyOdbiorca());
    // The setter is ignored in the other direction too: a new contractor cannot be made a supplier
    // here.
    k->Nowy();
    k->UstawDostawca(true);
    EXPECT_FALSE(k->CzyDostawca());
}

// The program's own control is the configuration's: a group that names goods alone leaves both flags to the
// shop, a supplier flag head office manages stays, and a failed reload of the group makes both flags head
// office's until a reload succeeds.
TEST_P(KontrahentAkcesoryTest, HeadOfficeControlOfTheConfigurationKeepsManagedRoles)
{
    auto k = Nowy();
    k->UstawNazwa(u"Dostawca"_s);
    k->UstawDostawca(true);
    const int id = k->Zapisz();
    // Written before the groups are loaded below, since that load is what brings the setting into
    // use.
    Baza().ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzTowK"_s, u"1"_s);
    Wykazy()->WymianaZCentrala = true;
    Wykazy()->WczytajWszystkieGrupy();
    // The record is read again after each change of settings, which brings back the stored
    // supplier flag and forgets the unsaved edits.
    k->Wczytaj(id);
    k->UstawDostawca(false);
    EXPECT_FALSE(k->CzyDostawca());
    k->UstawOdbiorca(true);
    EXPECT_TRUE(k->CzyOdbiorca());

    Baza().ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzDostK"_s, u"1"_s);
    Baza().ZapiszWartoscKonfiguracji(u"KontrolaCentralna"_s, u"ZarzOdbK"_s, u"0"_s);
    Wykazy()->WczytajWszystkieGrupy();
    k->Wczytaj(id);
    k->UstawDostawca(false);
    EXPECT_TRUE(k->CzyDostawca());
    k->UstawOdbiorca(true);
    EXPECT_TRUE(k->CzyOdbiorca());

    // Hiding the table makes the reload fail. Its name is put back at once so the contractor can
    // be read, but the control stays in its failed state, as nobody reloads it.
    Baza().ExecSQL(u"alter table Konfig rename to KonfigUkryty"_s);
    EXPECT_ANY_THROW(Wykazy()->PodajKontroleCentralna()->Wczytaj());
    Baza().ExecSQL(u"alter table KonfigUkryty rename to Konfig"_s);
    k->Wczytaj(id);
    k->UstawOdbiorca(true);
    // Ignored although the stored setting leaves recipients to the shop: after the failed reload
    // both flags belong to head office.
    EXPECT_FALSE(k->CzyOdbiorca());
}

// Becoming a shop fills in number 1 and a serial number, but no shop id. Later steps build on that
// shop and on the last import date written into it.
TEST_P(KontrahentAkcesoryTest, ShopRuleImportDatesAndComposites)
{
    auto k = Nowy();
    EXPECT_FALSE(k->CzySklep());
    k->UstawSklep(true);
    EXPECT_TRUE(k->CzySklep());
    EXPECT_EQ(k->PodajNrSklepu(), 1);
    EXPECT_FALSE(k->Pole(K::kNrSeryjny).GetIsNull());
    EXPECT_EQ(k->PodajIdSklepu(), -1);
    // With no last import there is nothing to go back to, so the requested date is not stored and
    // the full import cannot be switched off.
    k->UstawWymImport(TDateTime::EncodeDate(2024, 1, 1));
    EXPECT_TRUE(k->Pole(K::kWymImport).GetIsNull());
    k->UstawPelnyImport(false);
    EXPECT_TRUE(k->CzyPelnyImport());
    k->Pole(K::kOstImport).SetAsDateTime(TDateTime::EncodeDate(2024, 5, 10) + 0.5);
    // The last import was on 10 May at 12:00. An earlier request loses its time, so 3 May 6:00
    // becomes 3 May; a later one, 1 June, is brought back to the last import with its time kept.
    k->UstawWymImport(TDateTime::EncodeDate(2024, 5, 3) + 0.25);
    EXPECT_EQ(k->PodajWymImport(), TDateTime::EncodeDate(2024, 5, 3));
    k->UstawWymImport(TDateTime::EncodeDate(2024, 6, 1));
    EXPECT_EQ(k->PodajWymImport(), TDateTime::EncodeDate(2024, 5, 10) + 0.5);
    k->UstawPelnyImport(false);
    EXPECT_FALSE(k->CzyPelnyImport());
    k->UstawSklep(false);
    EXPECT_FALSE(k->CzySklep());

    struct TAdres {
        QString Ulica, Kod, Miasto, Poczta, Dom, Lokal, Wynik;
    };
    // Without a street the house number follows the town, and the post office takes the place
    // after the code: "Wólka 12 05-800 Ostrów". A post office equal to the town apart from letter
    // case is not repeated.
    const TAdres adresy[] = {
        {u"Kwiatowa"_s, u"05-800"_s, u"Ostrów"_s, {}, u"5"_s, u"2"_s, u"Kwiatowa 5/2, 05-800 Ostrów"_s},
        {{}, u"05-800"_s, u"Wólka"_s, u"Ostrów"_s, u"12"_s, {}, u"Wólka 12 05-800 Ostrów"_s},
        {{}, u"05-800"_s, u"Ostrów"_s, {}, {}, {}, u"05-800 Ostrów"_s},
        {u"Polna"_s, {}, {}, {}, {}, {}, u"Polna"_s},
        {u"Polna"_s, {}, u"Wólka"_s, u"WÓLKA"_s, u"3"_s, {}, u"Polna 3, Wólka"_s},
    };
    for (const TAdres& a : adresy) {
        // Each field is set for each address, empty ones too, so nothing is left from the row
        // before.
        k->UstawUlica(a.Ulica);
        k->UstawKod(a.Kod);
        k->UstawMiasto(a.Miasto);
        k->UstawPoczta(a.Poczta);
        k->UstawNrDomu(a.Dom);
        k->UstawNrLokalu(a.Lokal);
        EXPECT_EQ(k->PodajAdres(), a.Wynik);
    }
    // The first line takes up to 27 characters and breaks at a space where it can: "Hurtownia
    // Spożywcza Północ" has 26 and the next word would not fit. A name without spaces is cut after
    // the 27th character.
    k->UstawNazwa(u"Hurtownia Spożywcza Północ Spółka Jawna"_s);
    EXPECT_EQ(k->PodajNaPrzelewie1ZNazwy(), u"Hurtownia Spożywcza Północ"_s);
    EXPECT_EQ(k->PodajNaPrzelewie2ZNazwy(), u"Spółka Jawna"_s);
    k->UstawNazwa(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"_s);
    EXPECT_EQ(k->PodajNaPrzelewie1ZNazwy(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1"_s);
    EXPECT_EQ(k->PodajNaPrzelewie2ZNazwy(), u"234"_s);

    // The result is the position of the person. Kowalski goes in front of Nowak, who moves from 0
    // to 1; adding " Nowak " again finds that entry after trimming, and the count stays 2.
    EXPECT_EQ(k->DodajOsobeKontaktowa(u"  "_s), -1);
    EXPECT_EQ(k->DodajOsobeKontaktowa(u"Nowak"_s), 0);
    EXPECT_EQ(k->DodajOsobeKontaktowa(u"Kowalski"_s), 0);
    EXPECT_EQ(k->DodajOsobeKontaktowa(u" Nowak "_s), 1);
    EXPECT_EQ(k->PodajLiczbeOsobKontaktowych(), 2);
    EXPECT_EQ(k->PodajOsobeKontaktowa(-1), QString());
    EXPECT_TRUE(k->CzySaZmiany());

    k->UstawProducent(true);
    k->UstawDostawca(true);
    k->UstawOdbiorca(true);
    k->UstawSklep(true);
    k->UstawNrSklepu(3);
    k->UstawNrSeryjny(u"X7"_s);
    // One letter for each role set above, in this fixed order, and for a shop its number and
    // serial number in brackets.
    EXPECT_EQ(k->PodajTekstRol(), u"PDOS(3/X7)"_s);
}

// Several settings share one text column, separated by semicolons, so writing one must keep the
// others.
TEST_P(KontrahentAkcesoryTest, PackedSettingsThroughTheRecord)
{
    auto k = Nowy();
    EXPECT_EQ(k->Pole(K::kRezerwa1).GetAsString(), QString());
    k->UstawKwotySprzedazy(1);
    k->UstawPoziomCenSprzedazy(2);
    EXPECT_EQ(k->Pole(K::kRezerwa1).GetAsString(), u"SprzBrutto;PozSpHurt"_s);
    // Nothing was written for purchase amounts; 2 is what is read when the column has no entry for
    // them.
    EXPECT_EQ(k->PodajKwotyZakupu(), 2);

    // Setting 0 where no counter is stored changes nothing, so the change mark stays off; 17
    // switches it on and is written.
    k->UstawLicznikArtykulow(0);
    EXPECT_FALSE(k->ZmianaLicznikaArtykulow);
    k->UstawLicznikArtykulow(17);
    EXPECT_TRUE(k->ZmianaLicznikaArtykulow);
    EXPECT_EQ(k->Pole(K::kRezerwa2).GetAsString(), u"ArtCnt:17"_s);

    // Neither a shop nor a chain's head office: the block is neither read nor changed.
    k->Pole(K::kRezerwa2).SetAsString(u"BlokDost;ArtCnt:17"_s);
    EXPECT_FALSE(k->CzyBlokadaDostawcy());
    k->UstawBlokadeDostawcy(false);
    EXPECT_EQ(k->Pole(K::kRezerwa2).GetAsString(), u"BlokDost;ArtCnt:17"_s);
    // A shop's database reads it; this program never changes it there.
    UstawSiec(false, 5, 4);
    // A new record after each change of network, so no packed text carries over.
    k = Nowy();
    k->Pole(K::kRezerwa2).SetAsString(u"BlokDost;ArtCnt:17"_s);
    EXPECT_TRUE(k->CzyBlokadaDostawcy());
    k->UstawBlokadeDostawcy(false);
    EXPECT_TRUE(k->CzyBlokadaDostawcy());
    // The head office of a chain changes it, keeping the counter.
    UstawSiec(true, 5, 0);
    k = Nowy();
    k->Pole(K::kRezerwa2).SetAsString(u"ArtCnt:17"_s);
    k->UstawBlokadeDostawcy(true);
    // The block is placed before the counter although it was added later: the order in the column
    // is fixed and does not follow the order of writing.
    EXPECT_EQ(k->Pole(K::kRezerwa2).GetAsString(), u"BlokDost;ArtCnt:17"_s);
    EXPECT_TRUE(k->CzyBlokadaDostawcy());
}

} // namespace
