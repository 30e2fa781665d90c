/*
 * Checks how the text of an import record becomes values. The field getters take a line as a view,
 * cut its first field off at a tab, move a field counter and note faults in a list read back
 * later. Static converters turn a number's text into Currency, or split a composite field, written
 * as bracketed items with parts parted by bars, into a vector and answer with the number of items
 * read or -1. No test here needs a database; the last one opens a dBase file and holds a layout
 * against its columns.
 */
#include "app/engine/Adres.h"
#include "app/engine/Karta.h"
#include "app/engine/KodDod.h"
#include "app/engine/QorAktual.h"
#include "app/engine/SkladnikAkcyzy.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace KonwerteryPolTest_detail
{

// A converter with no database behind it, set to the goods layout. obsluga stands before praca
// because members are built in the order of declaration and praca's constructor is handed it.
struct Praca {
    TObslugaTestowa obsluga;
    TQorAktual praca{nullptr, nullptr, obsluga};
    Praca() { praca.UstawUkladImportu(TQorAktual::RekordTowaru, QStringLiteral(";"), {}, false, {}); }
};

} // namespace KonwerteryPolTest_detail

using namespace KonwerteryPolTest_detail;
using namespace Qt::StringLiterals;

TEST(KonwerteryPol, TextFieldsAndTheFieldCounter)
{
    Praca p;
    const QString tekst = QStringLiteral("a\tb");
    // The getters shorten this view in place, so consecutive calls read consecutive fields. The
    // string it looks into must outlive it, hence the named tekst.
    QStringView linia = tekst;
    EXPECT_EQ(p.praca.PobierzPoleTekstowe(linia), "a");
    EXPECT_EQ(p.praca.PodajLicznikPol(), 1);
    EXPECT_EQ(p.praca.PobierzPoleTekstowe(linia), "b");
    EXPECT_EQ(p.praca.PodajLicznikPol(), 1); // the last field is not counted
    EXPECT_TRUE(linia.isEmpty());
    // Reading past the end is no fault: the text is empty. This read and the skip after it
    // together move the counter by one, from 1 to 2.
    EXPECT_EQ(p.praca.PobierzPoleTekstowe(linia), "");
    p.praca.PominPole(linia);
    EXPECT_EQ(p.praca.PodajLicznikPol(), 2);
    const QString druga = QStringLiteral(" x \ty");
    linia = druga;
    p.praca.PominPole(linia);
    // The skipped field goes with its blanks and the tab behind it, so the view starts exactly at
    // the next field.
    EXPECT_EQ(linia, u"y");
}

TEST(KonwerteryPol, NumbersWithPointOrCommaAndFaultsNoted)
{
    const TSeparatorDziesietny przecinek(TSeparatorDziesietny::Przecinek());
    Praca p;
    // Ten fields, read by ten calls in this order. Leaving a call out would shift the later values
    // and the field numbers in the fault messages.
    const QString tekst = QStringLiteral(" 42 \t12.5\t\tabc\t1,5\t1.5\t-0,25\t1.234,5\t\t9999999999999999");
    QStringView linia = tekst;
    EXPECT_EQ(p.praca.PobierzPoleCalkowite(linia, -1), 42);
    EXPECT_EQ(p.praca.PobierzPoleCalkowite(linia, -1), std::nullopt);
    // The second argument is what an empty field yields. A field with a text that is no whole
    // number gives nullopt instead, as 12.5 does above and abc below, so a default never hides a
    // fault.
    EXPECT_EQ(p.praca.PobierzPoleCalkowite(linia, 2300), 2300);
    EXPECT_EQ(p.praca.PobierzPoleCalkowite(linia, 0), std::nullopt);
    // The raw value counts ten-thousandths: 15000 is 1.5 and -2500 is -0.25. Comma and point are
    // both taken as the decimal separator.
    EXPECT_EQ(p.praca.PobierzPoleLiczbowe(linia), Currency::FromRaw(15000));
    EXPECT_EQ(p.praca.PobierzPoleLiczbowe(linia), Currency::FromRaw(15000));
    EXPECT_EQ(p.praca.PobierzPoleLiczbowe(linia), Currency::FromRaw(-2500));
    EXPECT_EQ(p.praca.PobierzPoleLiczbowe(linia), std::nullopt);
    // An empty numeric field is zero, not a fault.
    EXPECT_EQ(p.praca.PobierzPoleLiczbowe(linia), Currency());
    EXPECT_EQ(p.praca.PobierzPoleCalkowite(linia, 0), std::nullopt);
    // Ten reads count ten: the numeric getters count the last field too, unlike the text getter in
    // the test above.
    EXPECT_EQ(p.praca.PodajLicznikPol(), 10);
    const QStringList bledy = p.praca.PodajBledyPol();
    // The faults are 12.5, abc, 1.234,5 and 9999999999999999, in reading order. The two empty
    // fields add none.
    ASSERT_EQ(bledy.size(), 4);
    // The message numbers fields from 0, so the second field of the line is 001.
    EXPECT_EQ(bledy[0], QStringLiteral("Pole 001 „Nazwa towaru”: „12.5” nie jest liczbą całkowitą"));
    EXPECT_EQ(bledy[2], QStringLiteral("Pole 007 „Opis2”: „1.234,5” nie jest liczbą"));
    EXPECT_EQ(TQorAktual::PodajLiczbeZTekstu(QStringLiteral(" 3 ")), Currency::FromInt(3));
    // The exponent form is refused, though many general conversions would read it as 1000.
    EXPECT_EQ(TQorAktual::PodajLiczbeZTekstu(QStringLiteral("1e3")), std::nullopt);
}

// Whole numbers as QString::toInt reads them, the short plain ones among them too: signs, leading zeros, the
// bounds of an int and one past them, group separators, and texts that are no number.
TEST(KonwerteryPol, WholeNumbersAsTheGeneralConversionReadsThem)
{
    const struct {
        QString Tekst;
        std::optional<int> Liczba;
    } przypadki[] = {
        {u"7"_s, 7},
        {u"007"_s, 7},
        {u"-0"_s, 0},
        {u"-42"_s, -42},
        {u"+5"_s, 5},
        {u"999999999"_s, 999999999},
        {u"-999999999"_s, -999999999},
        {u"2147483647"_s, 2147483647},
        {u"-2147483648"_s, std::numeric_limits<int>::min()},
        {u"2147483648"_s, std::nullopt},
        {u"0000000001"_s, 1},
        {u"1 234"_s, 1234},
        {u"12a"_s, std::nullopt},
        {u"1-2"_s, std::nullopt},
        {u"-"_s, std::nullopt},
        {u"--1"_s, std::nullopt},
    };
    for (const auto& p : przypadki) {
        // A new object for each case, so that the fault list checked below holds only what this
        // text caused.
        Praca praca;
        QStringView linia = p.Tekst;
        // None of the texts is empty, so the default -1 must not come back: a bad text gives
        // nullopt and exactly one noted fault.
        EXPECT_EQ(praca.praca.PobierzPoleCalkowite(linia, -1), p.Liczba) << p.Tekst.toStdString();
        EXPECT_EQ(praca.praca.PodajBledyPol().size(), p.Liczba ? 0 : 1) << p.Tekst.toStdString();
    }
}

// Groups of three digits parted by a space of the Polish notation, before the decimal separator only.
TEST(KonwerteryPol, NumbersWithThePolishGroupSeparator)
{
    // The refused texts break one rule each: a group of two digits, a first group of four, a last
    // group of four, two blanks in a row, a blank after the sign, a blank before the decimal
    // separator, and a group after it.
    const struct {
        QString Tekst;
        std::optional<Currency> Liczba;
    } przypadki[] = {
        {u"1 234,50"_s, Currency::FromString(u"1234.5")},
        {u"1\u00A0234,50"_s, Currency::FromString(u"1234.5")},
        {u"-12\u202F345\u202F678.25"_s, Currency::FromString(u"-12345678.25")},
        {u"+999 000"_s, Currency::FromInt(999000)},
        {u"12 34,5"_s, std::nullopt},
        {u"1234 567"_s, std::nullopt},
        {u"1 2345"_s, std::nullopt},
        {u"1  234"_s, std::nullopt},
        {u"- 1 234"_s, std::nullopt},
        {u"1 234 ,5"_s, std::nullopt},
        {u"1,234 5"_s, std::nullopt},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TQorAktual::PodajLiczbeZTekstu(p.Tekst), p.Liczba) << p.Tekst.toStdString();
    Praca p;
    const QString tekst = u"1 000\t12 34"_s;
    QStringView linia = tekst;
    // The whole number getter follows the same grouping, so 12 34 is a fault and not 1234.
    EXPECT_EQ(p.praca.PobierzPoleCalkowite(linia, 0), 1000);
    EXPECT_EQ(p.praca.PobierzPoleCalkowite(linia, 0), std::nullopt);
}

TEST(KonwerteryPol, CountsItemsOfCompositeFields)
{
    // The results fit counting the joints "),(" and adding one: (a),(b),(c) has two joints, so 3.
    // A text not enclosed in brackets gives -1 and a blank one 0. With a blank after the comma
    // there is no such joint, so (a), (b) counts as 1.
    const struct {
        const char* pole;
        int liczba;
    } przypadki[] = {
        {"", 0}, {"  ", 0}, {"(a|b)", 1}, {"(a),(b),(c)", 3}, {"a),(b)", -1}, {"(a),(b", -1}, {"(a), (b)", 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TQorAktual::PoliczElementyPola(QString::fromUtf8(p.pole)), p.liczba) << p.pole;
}

TEST(KonwerteryPol, ParsesExciseCardsAndAddresses)
{
    std::vector<TSkladnikAkcyzy> akcyza;
    // The last argument limits how many items are read. Blanks around the brackets and the parts
    // are dropped, and an item needs exactly six parts.
    EXPECT_EQ(TQorAktual::RozbierzSkladnikiAkcyzy(QStringLiteral(" ( a | b |c| d |e | f ) "), akcyza, 1), 1);
    EXPECT_EQ(akcyza[0].KodCN, "a");
    EXPECT_EQ(akcyza[0].KodGrupy, "f");
    EXPECT_EQ(TQorAktual::RozbierzSkladnikiAkcyzy(QStringLiteral("(a|b|c|d|e)"), akcyza, 1), -1);
    // A seventh part is no part of the group's code: the item is none.
    EXPECT_EQ(TQorAktual::RozbierzSkladnikiAkcyzy(QStringLiteral("(a|b|c|d|e|f|g)"), akcyza, 1), -1);
    EXPECT_EQ(TQorAktual::RozbierzSkladnikiAkcyzy(QString(), akcyza, 1), -1);
    // Two items joined by a comma and a blank: counted as one, so the excise
    // parser stops after one while the address parser reads on.
    const QString dwa = QStringLiteral("(1|2|3|4|5|6), (a|b|c|d|e|f)");
    EXPECT_EQ(TQorAktual::RozbierzSkladnikiAkcyzy(dwa, akcyza, 1), 1);
    EXPECT_EQ(TQorAktual::RozbierzSkladnikiAkcyzy(dwa, akcyza, 2), 2);
    EXPECT_EQ(akcyza[1].KodCN, "a");

    std::vector<TKarta> karty;
    EXPECT_EQ(
        TQorAktual::RozbierzKarty(QStringLiteral("(9010|20091305|20101231|0|||Opis1|Opis2),(211533|20090924|"
                                                 "20101231|0|||Opis1|)"),
                                  karty, 2),
        2);
    // The date stays the text of the file and is not converted, so 20091305 comes back as written.
    EXPECT_EQ(karty[0].WaznaOd, "20091305");
    EXPECT_EQ(karty[0].Opis2, "Opis2");
    // The second card ends with a bar and thus an empty eighth part, which still makes it a full
    // item.
    EXPECT_EQ(karty[1].KodKarty, "211533");

    std::vector<TAdres> adresy;
    const QString adres =
        QStringLiteral("(Adres 1|Polna|12|3|Warszawa|00-001|Poczta|mazowieckie|Powiat|Gmina|fax|"
                       "tel|mail|uwagi)");
    // Asserted rather than expected, because the next line takes the first element and must not
    // run on an empty vector.
    ASSERT_EQ(TQorAktual::RozbierzAdresy(adres, adresy), 1);
    const TAdres& a = adresy[0];
    // The fourteen parts fill the fields by position, the fax before the telephone. Comparing them
    // as one list shows a swapped pair at once.
    EXPECT_EQ(QStringList({a.Nazwa, a.Ulica, a.NrDomu, a.NrLokalu, a.Miasto, a.KodPocztowy, a.Poczta,
                           a.Wojewodztwo, a.Powiat, a.Gmina, a.Fax, a.Telefon, a.Email, a.Komentarz}),
              QStringList({"Adres 1", "Polna", "12", "3", "Warszawa", "00-001", "Poczta", "mazowieckie",
                           "Powiat", "Gmina", "fax", "tel", "mail", "uwagi"}));
    QStringList sto;
    for (int i = 0; i < 101; ++i)
        sto << adres;
    // A list of 101 addresses is no error: the result is the cap MaksAdresow.
    EXPECT_EQ(TQorAktual::RozbierzAdresy(sto.join(u','), adresy), TQorAktual::MaksAdresow);
    EXPECT_EQ(TQorAktual::RozbierzAdresy(QStringLiteral("(a|b)"), adresy), -1);
}

TEST(KonwerteryPol, ParsesExtraCodes)
{
    std::vector<TKodDod> kody;
    // The items may follow each other without a comma. The limit 5 is only an upper bound, so the
    // two items present give 2.
    EXPECT_EQ(
        TQorAktual::RozbierzKodyDodatkowe(QStringLiteral("( 590 | 1 | Mleko ||2|3)(591||x|12|1|0)"), kody, 5),
        2);
    EXPECT_EQ(kody[0].Kod, "590");
    EXPECT_EQ(kody[0].Skrot, "Mleko");
    EXPECT_EQ(kody[0].PrefPLU, 0); // empty
    EXPECT_EQ(kody[0].IleWKodzie, Currency::FromInt(2));
    EXPECT_EQ(kody[1].Subsys, "");
    EXPECT_EQ(kody[1].PrefPLU, 12);
    EXPECT_EQ(TQorAktual::RozbierzKodyDodatkowe(QStringLiteral("(1|2|3|4|5|6),(7|8|9|1|2|3)"), kody, 1), 1);
    // A numeric part that is no whole number fails the call with -1, where an empty one, as above,
    // reads as 0.
    EXPECT_EQ(TQorAktual::RozbierzKodyDodatkowe(QStringLiteral("(1|2|3|4|1.5|6)"), kody, 1), -1);
    // Unlike the excise parser, this one refuses a blank after the comma between items.
    EXPECT_EQ(TQorAktual::RozbierzKodyDodatkowe(QStringLiteral("(1|2|3|4|5|6), (7|8|9|1|2|3)"), kody, 2), -1);

    // The numbers as whole 32-bit integers: signs and ten digits within the range stand, beyond it the
    // field fails.
    EXPECT_EQ(TQorAktual::RozbierzKodyDodatkowe(QStringLiteral("(1||| -7 |+0012|2147483647)"), kody, 1), 1);
    EXPECT_EQ(kody[0].PrefPLU, -7);
    EXPECT_EQ(kody[0].IleWKodzie, Currency::FromInt(12));
    EXPECT_EQ(kody[0].PoziomCen, 2147483647);
    EXPECT_EQ(TQorAktual::RozbierzKodyDodatkowe(QStringLiteral("(1|||2147483648|1|1)"), kody, 1), -1);
    EXPECT_EQ(TQorAktual::RozbierzKodyDodatkowe(QStringLiteral("(1|||1|1|1x)"), kody, 1), -1);
}

TEST(KonwerteryPol, DbaseLayoutNamingAMissingFieldIsRefused)
{
    QTemporaryDir katalog;
    TObslugaTestowa obsluga;
    TOpcjeUruchomienia opcje;
    opcje.KatalogProgramu = katalog.path();
    TQorAktual praca(nullptr, nullptr, obsluga, opcje);
    ASSERT_TRUE(praca.OtworzPodanyPlikImportu(TQorAktual::PlikDbf, TQorAktual::RekordTowaru,
                                              QStringLiteral(TRELVO_TEST_DATA "/towary_852.dbf")));
    // An entry is a three-digit field number followed by the column's name, so 079CENY ties field
    // 79 to a column CENY. The message names the column without the number.
    praca.UstawUkladImportu(TQorAktual::RekordTowaru, {}, {"000kod", "079CENY", "001NAZWA"}, false, {});
    EXPECT_FALSE(praca.SprawdzPolaPlikuDbf());
    EXPECT_EQ(obsluga.Pytania, QStringList{QStringLiteral("Błąd: W importowanym pliku brak pola: CENY")});
}
