/*
 * Checks which edits of a goods record the rule object allows, given the user's rights, the marks
 * on the record and the database settings. Most cases fill a plain facts struct and a settings
 * struct, build the rules over both and compare the answers, often packed into a string with one
 * character per question. The rules look at both structs again at each question, so a test may
 * change a fact after building them and simply ask again; the structs must therefore outlive the
 * rules. The last two tests put facts taken from a real record and its connection in place of the
 * plain ones.
 */
#include "goods/RegulyEdycjiTowaru.h"
#include "tests/goods/TowarTest.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{

// Facts given as plain values, so each case states its rights, marks and locks in one place.
struct Fakty : TFaktyEdycjiTowaru {
    std::set<int> Prawa;
    bool Nowy = false;
    bool CKU = false;
    int Typ = 0;
    int Rodzaj = 0;
    // Three states matter here: no value means the marks could not be read, an empty string means
    // they were read and none is set, and text holds marks such as "NWTW;NWPR". The default is the
    // middle one, so a case that ignores marks does not run into the refusal for a failed read.
    std::optional<QString> Blokady = QString();
    bool BlCenyZak = false, BlCenSp = false, BlZmian = false;
    QString Status, CenySp;
    bool StratyNarzucone = false;
    bool SerwisCennikow = false;

    // A number missing from the set counts as a right not granted, so a default object has no
    // rights at all.
    bool Prawo(int n) const override { return Prawa.count(n) > 0; }
    bool CzyNowy() const override { return Nowy; }
    bool MaCKU() const override { return CKU; }
    int TypTowaru() const override { return Typ; }
    int RodzajTowaru() const override { return Rodzaj; }
    std::optional<QString> SpecjalneBlokady() const override { return Blokady; }
    bool BlokadaCenyZak() const override { return BlCenyZak; }
    bool BlokadaCenSp() const override { return BlCenSp; }
    bool BlokadaZmian() const override { return BlZmian; }
    QString ZnacznikStatusu() const override { return Status; }
    QString ZnacznikCenSp() const override { return CenySp; }
    bool CzyStratyNarzucone() const override { return StratyNarzucone; }
    bool CzySerwisCennikow() const override { return SerwisCennikow; }
};

// Grants 1 to 306, so that a refusal in the field group cases can come only from a lock. A rule
// that asks for a higher right needs this bound raised.
std::set<int> WszystkiePrawa()
{
    std::set<int> p;
    for (int i = 1; i <= 306; ++i)
        p.insert(i);
    return p;
}

// The answers of the save question and every field group, as one text: "Z" or "-" then a digit per group.
std::string Odpowiedzi(const TRegulyEdycjiTowaru& r)
{
    std::string s = r.CzyMoznaZapisac() ? "Z" : "-";
    for (int g = 0; g < TUstawieniaEdycjiTowaru::LiczbaGrupPol; ++g)
        s += r.CzyMoznaZmieniacPole(g) ? '1' : '0';
    return s;
}

} // namespace

TEST(RegulyEdycjiTowaru, BezPrawNicNieWolno)
{
    Fakty f;
    TUstawieniaEdycjiTowaru u;
    TRegulyEdycjiTowaru r(f, u);
    // The literal 48 pins the number of field groups: adding a group lengthens the answer and
    // fails here until the count is updated.
    EXPECT_EQ(Odpowiedzi(r), "-" + std::string(48, '0'));
    EXPECT_FALSE(r.CzyMoznaZmieniacTowar());
    // Subsystem of the main code and loss handling do not make the goods savable.
    EXPECT_TRUE(r.CzyMoznaZmieniacSubsysKoduGlownego() == false);
    // The same rules object sees the new right without being rebuilt. Right 296 alone is enough
    // for saving and for group 19.
    f.Prawa = {296};
    EXPECT_TRUE(r.CzyMoznaZapisac());
    EXPECT_TRUE(r.CzyMoznaZmieniacPole(19));
}

TEST(RegulyEdycjiTowaru, PytaniaWgPrawINowegoTowaru)
{
    struct Przypadek {
        const char* opis;
        bool nowy;
        std::set<int> prawa;
        QString blokady;
        // detal, hurt, wszystkie ceny, towar, stawka, cena ew, kody dod, wysyłanie na kasy
        std::string oczekiwane;
    };
    // The order of calls must match the order of digits listed at the expected value, since a row
    // is compared as one string.
    auto odp = [](const TRegulyEdycjiTowaru& r) {
        std::string s;
        for (bool b : {r.CzyMoznaZmieniacCeneDet(), r.CzyMoznaZmieniacCeneHurt(), r.CzyMoznaZmieniacWszystkieCeny(),
                       r.CzyMoznaZmieniacTowar(), r.CzyMoznaZmieniacStawke(), r.CzyMoznaZmieniacCeneEw(),
                       r.CzyMoznaDodawacKodyDodatkowe(), r.CzyMoznaZmieniacWysylanieNaKasy()})
            s += b ? '1' : '0';
        return s;
    };
    // For saved goods, right 90 opens only the first digit, while 68 alone gives the same three as
    // 90 to 93 together. For new goods, 12 opens everything unless NWTW is set, when 78 is needed;
    // with NWPR added, 78 fails too and only the two digits that 296 grants remain. Without 12 and
    // 78, the price rights 90 and 68 give new goods nothing.
    const std::vector<Przypadek> przypadki = {
        {"zapisany, prawo 90 bez 68", false, {90}, {}, "10000000"},
        {"zapisany, prawo 68", false, {68}, {}, "11100000"},
        {"zapisany, 90-93 razem", false, {90, 91, 92, 93}, {}, "11100000"},
        {"zapisany, 94 67 77 55", false, {94, 67, 77, 55}, {}, "00001111"},
        {"zapisany, 296", false, {296}, {}, "00010001"},
        {"nowy, prawo 12", true, {12}, {}, "11111111"},
        {"nowy, prawo 12 przy NWTW", true, {12}, u"NWTW"_s, "00000000"},
        {"nowy, prawo 78 przy NWTW", true, {78}, u"NWTW"_s, "11111111"},
        {"nowy, oba znaczniki, 12 78 296", true, {12, 78, 296}, u"NWTW;NWPR"_s, "00010001"},
        {"nowy, bez praw 12 i 78", true, {90, 68, 94}, {}, "00000000"},
    };
    for (const Przypadek& p : przypadki) {
        Fakty f;
        f.Nowy = p.nowy;
        f.Prawa = p.prawa;
        // Assigning a string always leaves the optional filled, even for an empty one, so no row
        // here tests a failed read.
        f.Blokady = p.blokady;
        TUstawieniaEdycjiTowaru u;
        TRegulyEdycjiTowaru r(f, u);
        EXPECT_EQ(odp(r), p.oczekiwane) << p.opis;
    }
}

TEST(RegulyEdycjiTowaru, NieudanyOdczytZnacznikowOdmawiaNowegoTowaru)
{
    Fakty f;
    f.Nowy = true;
    f.Prawa = {12, 78};
    // Both rights that could admit new goods are held, so the refusal comes from the missing value
    // alone. An unknown state of the marks must count as a ban, not as no marks.
    f.Blokady = std::nullopt;
    TUstawieniaEdycjiTowaru u;
    TRegulyEdycjiTowaru r(f, u);
    EXPECT_FALSE(r.CzyWolnoDodacNowy());
    EXPECT_FALSE(r.CzyMoznaZapisac());
}

TEST(RegulyEdycjiTowaru, BlokadyCentrali)
{
    struct Przypadek {
        const char* opis;
        bool nowy, cku, zarzadza, prawo136;
        QString status, cenySp;
        // kinds 0..8 in turn
        std::string oczekiwane;
    };
    // The position of a digit is the lock kind. Without the system, only kind 7 ever locks, for
    // saved goods with a CKU and no right 136. With it, kind 6 locks in every row, even for new
    // goods, whose other marks are ignored. In "O;;C;T" the fourth field T adds kinds 0, 1, 3 and
    // 5; in ";;;n;c" the fifth field locks kind 7 despite right 136, and lower case counts. The
    // price mark " 2 ;x" adds kind 4 in spite of its spaces, while "3" and "abc" add nothing.
    const std::vector<Przypadek> przypadki = {
        {"bez systemu, zwykły", false, false, false, false, {}, {}, "000000000"},
        {"bez systemu, CKU bez 136", false, true, false, false, {}, {}, "000000010"},
        {"bez systemu, CKU z 136", false, true, false, true, {}, {}, "000000000"},
        {"nowy z CKU bez 136", true, true, false, false, {}, {}, "000000000"},
        {"system, nowy", true, false, true, false, u"O;;C;T;C"_s, u"2"_s, "000000100"},
        {"system, zweryfikowany", false, false, true, true, u"O;;C;T"_s, {}, "110101100"},
        {"system, kod z centrali", false, false, true, true, u";;;n;c"_s, u"3"_s, "000000110"},
        {"system, ceny trybu 2", false, false, true, true, u""_s, u" 2 ;x"_s, "000010100"},
        {"system, znacznik zepsuty", false, false, true, true, u";;;;;;;"_s, u"abc"_s, "000000100"},
    };
    for (const Przypadek& p : przypadki) {
        Fakty f;
        f.Nowy = p.nowy;
        f.CKU = p.cku;
        f.Status = p.status;
        f.CenySp = p.cenySp;
        if (p.prawo136)
            f.Prawa = {136};
        TUstawieniaEdycjiTowaru u;
        u.CzyCentralaZarzadzaTowarami = p.zarzadza;
        TRegulyEdycjiTowaru r(f, u);
        std::string s;
        for (int k = 0; k <= 8; ++k)
            s += r.CzyBlokadaCentrali(k) ? '1' : '0';
        EXPECT_EQ(s, p.oczekiwane) << p.opis;
    }
}

TEST(RegulyEdycjiTowaru, GrupyPolWSklepie)
{
    // Group 5 in mode 1, group 6 in mode 2; group 19 (picture) asks no lock, group 2 asks kind 6.
    struct Przypadek {
        const char* opis;
        bool sklep, nowy, cku, blZmian, blCenSp, zarzadza;
        QString status;
        // groups 0, 1, 2, 5, 6, 7, 19, and 99 (outside the range)
        std::string oczekiwane;
    };
    // In a shop, a CKU alone closes group 6, the change lock closes group 5 as well, and the
    // special price lock closes groups 0 and 1. Outside a shop or for new goods these locks have
    // no effect. Under the system, T leaves only group 19 open on saved goods, and even 99 is
    // refused; new goods lose only group 2.
    const std::vector<Przypadek> przypadki = {
        {"nie sklep", false, false, true, true, true, false, {}, "11111111"},
        {"sklep, bez CKU", true, false, false, false, false, false, {}, "11111111"},
        {"sklep, CKU", true, false, true, false, false, false, {}, "11110111"},
        {"sklep, CKU, blokada zmian", true, false, true, true, false, false, {}, "11100111"},
        {"sklep, CKU, blokada cen sp.", true, false, true, false, true, false, {}, "00110111"},
        {"sklep, nowy", true, true, true, true, true, false, {}, "11111111"},
        {"system, zweryfikowany", false, false, false, false, false, true, u";;;T"_s, "00000010"},
        {"system, nowy", false, true, false, false, false, true, u";;;T"_s, "11011111"},
    };
    for (const Przypadek& p : przypadki) {
        Fakty f;
        f.Prawa = WszystkiePrawa();
        f.Nowy = p.nowy;
        f.CKU = p.cku;
        f.BlZmian = p.blZmian;
        f.BlCenSp = p.blCenSp;
        f.Status = p.status;
        TUstawieniaEdycjiTowaru u;
        u.CzyBazaSklepu = p.sklep;
        u.CzyCentralaZarzadzaTowarami = p.zarzadza;
        // Both groups are marked in every row, including those outside a shop, which shows that
        // the marks alone close nothing. Group 7 is in neither set and serves as the contrast.
        u.PolaZCentraliPrzyBlokadzie.set(5);
        u.PolaZCentraliZCKU.set(6);
        TRegulyEdycjiTowaru r(f, u);
        std::string s;
        for (int g : {0, 1, 2, 5, 6, 7, 19, 99})
            s += r.CzyMoznaZmieniacPole(g) ? '1' : '0';
        EXPECT_EQ(s, p.oczekiwane) << p.opis;
    }
}

TEST(RegulyEdycjiTowaru, Straty)
{
    Fakty f;
    f.Prawa = {296};
    TUstawieniaEdycjiTowaru u;
    // One rules object serves the whole test and each step builds on the previous ones, so the
    // order matters. Imposed losses block saved goods, but turning the same goods into new ones
    // lifts that block.
    TRegulyEdycjiTowaru r(f, u);
    EXPECT_FALSE(r.CzyMoznaZmieniacStraty());
    u.StratyMiesaWgSprzedazy = true;
    EXPECT_TRUE(r.CzyMoznaZmieniacStraty());
    f.StratyNarzucone = true;
    EXPECT_FALSE(r.CzyMoznaZmieniacStraty());
    f.Nowy = true;
    EXPECT_TRUE(r.CzyMoznaZmieniacStraty());
    f.Rodzaj = 1;
    EXPECT_FALSE(r.CzyObslugiwacStraty());
}

// The facts of a real goods record: rights come from the connection at every question.
class RegulyTowaruTest : public TowarTest
{
};

TRELVO_NA_OBU_SILNIKACH(RegulyTowaruTest);

TEST_P(RegulyTowaruTest, FaktyZRekorduIPolaczenia)
{
    const int id = Zapisany(u"5900000000012"_s, [](TDmQORTowar& t) { t.UstawCKU(u"C000001"_s); });
    T().Wczytaj(id);
    {
        TFaktyTowaru fakty(T());
        const TUstawieniaEdycjiTowaru u = WczytajUstawieniaEdycjiTowaru(T());
        TRegulyEdycjiTowaru r(fakty, u);
        EXPECT_FALSE(u.CzyBazaSklepu);
        EXPECT_TRUE(r.CzyMoznaZapisac());
        EXPECT_FALSE(r.CzyBlokadaCentrali(TRegulyEdycjiTowaru::bKodGlowny));
    }
    // Taking away 136 brings back the lock on the main code, because the record carries a CKU;
    // taking away 296 as well leaves no right to edit the goods.
    BezPraw({136, 296});
    T().Wczytaj(id);
    TFaktyTowaru fakty(T());
    const TUstawieniaEdycjiTowaru u = WczytajUstawieniaEdycjiTowaru(T());
    TRegulyEdycjiTowaru r(fakty, u);
    EXPECT_TRUE(r.CzyBlokadaCentrali(TRegulyEdycjiTowaru::bKodGlowny));
    EXPECT_FALSE(r.CzyMoznaZmieniacTowar());
}

TEST_P(RegulyTowaruTest, NieudanyOdczytPolecenSklepuOdmawia)
{
    UstawNumerSklepu(3);
    T().Nowy();
    TFaktyTowaru fakty(T());
    // The settings are read while the table still has its name, so the later failure affects only
    // the question about new goods.
    const TUstawieniaEdycjiTowaru u = WczytajUstawieniaEdycjiTowaru(T());
    TRegulyEdycjiTowaru r(fakty, u);
    EXPECT_TRUE(u.CzyBazaSklepu);
    // Renaming the table makes the read of the marks fail. Asking twice shows that the refusal
    // holds on repetition, and the last question shows that a failed read is not remembered once
    // the table is back.
    Baza().ExecSQL(u"alter table Konfig rename to KonfigWylaczony"_s);
    EXPECT_FALSE(r.CzyWolnoDodacNowy());
    EXPECT_FALSE(r.CzyWolnoDodacNowy());
    // The checks above use EXPECT, which carries on after a failure, so the table gets its name
    // back even then; an ASSERT would leave the test before this line.
    Baza().ExecSQL(u"alter table KonfigWylaczony rename to Konfig"_s);
    EXPECT_TRUE(r.CzyWolnoDodacNowy());
}
