/*
 * Checks how amounts, quantities, prices, rates and percentages pass between typed text, Currency
 * values, displayed text, SQL literals and query fields. The plain tests call free functions on
 * values built by L and compare refusals as error codes obtained through KodBledu: 2405 for text
 * that is no number, 2406 for a number outside its kind's bounds, 2006 for a value too large to
 * store, 2414 for a percentage out of range. Display tests run on a fixture that fixes the
 * separators. PolaLiczb runs the field functions against a real table, where reading holds a value
 * within bounds but storing refuses it.
 */
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/TestLiczb.h"
#include "tests/support/BazaTest.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

namespace LiczbyTest_detail
{

using namespace TestLiczb;
using PolskieSeparatory = TSeparatoryPolskie;

// Rounding comes before the bound check: 9999999999.995 rounds to 10000000000.00 and is refused,
// though the typed number lies below the limit. Halves go away from zero. 1.00499 must give 1,
// since a first rounding to 1.0050 would then lead to 1.01.
TEST(Liczby, TextReadersAcceptRoundAndBoundAsTheKindSays)
{
    struct Przypadek {
        const char* opis;
        // Held as a function so that the reader runs inside the loop. A value computed in the
        // initialiser would throw while the table is being built, before the first row is checked.
        std::function<Currency()> czytaj;
        const char* wynik; // null when an error is expected
        // Compared only in rows whose wynik is null; the 0 in the other rows is not read.
        int kod;
    } przypadki[] = {
        {"leading blanks", [] { return ZamienTekstNaIlosc("  12", 0, false); }, "12", 0},
        {"decimal comma", [] { return ZamienTekstNaKwote("1,5"); }, "1.5", 0},
        {"plus sign", [] { return ZamienTekstNaKwote("+3"); }, "3", 0},
        {"trailing blanks", [] { return ZamienTekstNaCene("4.20 \t"); }, "4.2", 0},
        {"exact half up", [] { return ZamienTekstNaKwote("1.005"); }, "1.01", 0},
        {"exact half of a negative", [] { return ZamienTekstNaKwote("-1.005"); }, "-1.01", 0},
        {"rounded once, not at the fourth decimal first", [] { return ZamienTekstNaKwote("1.00499"); }, "1",
         0},
        {"quantity decimals clamped to 3", [] { return ZamienTekstNaIlosc("1.23456", 7, false); }, "1.235",
         0},
        {"negative quantity refused", [] { return ZamienTekstNaIlosc("-1", 3, false); }, nullptr, 2406},
        {"negative quantity allowed", [] { return ZamienTekstNaIlosc("-1", 3, true); }, "-1", 0},
        {"amount just below the limit", [] { return ZamienTekstNaKwote("9999999999.99"); }, "9999999999.99",
         0},
        {"amount at the limit", [] { return ZamienTekstNaKwote("10000000000"); }, nullptr, 2406},
        {"rounding reaches the limit", [] { return ZamienTekstNaKwote("9999999999.995"); }, nullptr, 2406},
        {"lowest amount", [] { return ZamienTekstNaKwote("-9999999999.99"); }, "-9999999999.99", 0},
        {"too long for any type", [] { return ZamienTekstNaKwote("99999999999999999999"); }, nullptr, 2406},
        {"rate of 0", [] { return ZamienTekstNaKurs("0"); }, nullptr, 2406},
        {"smallest rate", [] { return ZamienTekstNaKurs("0.0001"); }, "0.0001", 0},
        {"rate 0.0002", [] { return ZamienTekstNaKurs("0.0002"); }, "0.0002", 0},
        {"negative price", [] { return ZamienTekstNaCene("-0.01"); }, nullptr, 2406},
        {"empty", [] { return ZamienTekstNaKwote(""); }, nullptr, 2405},
        {"letters", [] { return ZamienTekstNaKwote("12a"); }, nullptr, 2405},
        {"two points", [] { return ZamienTekstNaKwote("1.2.3"); }, nullptr, 2405},
        // The grouped form the windows show: groups of three before the decimal separator only.
        {"thousands blank", [] { return ZamienTekstNaKwote("1 234"); }, "1234", 0},
        {"grouped price", [] { return ZamienTekstNaCene(" 1 234 567,50 "); }, "1234567.5", 0},
        {"no-break space", [] { return ZamienTekstNaKwote("-12\u00A0345,6"); }, "-12345.6", 0},
        {"narrow no-break space", [] { return ZamienTekstNaIlosc("1\u202F000,125", 3, false); }, "1000.125",
         0},
        {"group of two", [] { return ZamienTekstNaKwote("12 34,5"); }, nullptr, 2405},
        {"group of four", [] { return ZamienTekstNaKwote("1 2345"); }, nullptr, 2405},
        {"groups after a zero", [] { return ZamienTekstNaCene("0 123,50"); }, nullptr, 2405},
        {"two blanks", [] { return ZamienTekstNaKwote("1  234"); }, nullptr, 2405},
        {"blank after the sign", [] { return ZamienTekstNaKwote("- 1 234"); }, nullptr, 2405},
        {"blank among the decimals", [] { return ZamienTekstNaKwote("1,234 5"); }, nullptr, 2405},
        {"sign alone", [] { return ZamienTekstNaKwote("-"); }, nullptr, 2405},
        {"exponent", [] { return ZamienTekstNaKwote("1e5"); }, nullptr, 2405},
        {"grams", [] { return ZamienTekstWGramachNaIlosc("1500", false); }, "1.5", 0},
        {"negative grams refused", [] { return ZamienTekstWGramachNaIlosc("-5", false); }, nullptr, 2406},
        {"grosze", [] { return ZamienTekstWGroszachNaKwote("1234"); }, "12.34", 0},
        {"grosze with a fraction round", [] { return ZamienTekstWGroszachNaKwote("1234.6"); }, "12.35", 0},
    };
    for (const auto& p : przypadki) {
        // The null test also keeps L from being given a null pointer in the rows that expect an
        // error.
        if (p.wynik) {
            EXPECT_EQ(p.czytaj(), L(p.wynik)) << p.opis;
        } else {
            // KodBledu calls the reader itself and turns the error into its code. Accepted input
            // counts as 0, so a reader that wrongly takes the text shows up here as 0 against 2405
            // or 2406.
            EXPECT_EQ(KodBledu(p.czytaj), p.kod) << p.opis;
        }
    }
}

// The error has two layers: the outer one carries the fixed message and description for the clerk,
// the inner one the reader's own message with the text that was typed.
TEST(Liczby, NoNumberCarriesTheReadersErrorAsInner)
{
    try {
        ZamienTekstNaKwote("abc");
        FAIL() << "no error";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2405);
        EXPECT_TRUE(e.PodajTekstDodatkowy().isEmpty());
        // Only the typed text is looked for, so the rest of the inner wording may change without
        // breaking the test.
        EXPECT_TRUE(e.MacInnerMessage().contains("abc")) << e.MacInnerMessage().toStdString();
        EXPECT_EQ(e.MacMessage(), "Błąd wprowadzania ilości lub kwoty");
        EXPECT_EQ(e.MacDescription(), "Błąd formatu wprowadzanej wielkości");
    }
}

// An amount beyond the fixed-point range, as a quantity times a price typed as digits gives it, is told to
// the clerk in Polish, inner message included.
TEST(Liczby, AnOverflowOfTheNumbersIsShownInPolish)
{
    QStringList pokazane;
    // Replaces the message box, so the test does not wait for a click. The handler keeps a
    // reference to the local list and must be taken off before the list goes out of scope.
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        pokazane << tekst;
        return TxTools::idOK;
    });
    try {
        // 31122026 times itself is already about 9.69e14, thousands of times the 99999999999.9999
        // that a field accepts.
        PomnozPodziel(L("31122026"), L("31122026"), L("0.0001"));
        // ADD_FAILURE does not leave the test as FAIL would, so the handler is still removed below
        // when no error comes.
        ADD_FAILURE() << "no error";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2006);
        e.ShowNow();
    }
    TxTools::UstawObslugeMsgBox({});
    // Comparing the whole list also proves that exactly one box was shown, with its paragraphs in
    // this order.
    EXPECT_EQ(pokazane, QStringList{QStringLiteral(
                            "Przekroczony limit ilości lub kwoty\n\nWielkość zapisywana do "
                            "bazy przekracza dopuszczalny zakres pola\n\nLiczba poza zakresem kwot")});
}

// The store bound is 99999999999.9999 on either side of zero, wider than the 9999999999.99 allowed
// for a typed amount. A calculated value can therefore be stored although nobody could type it.
TEST(Liczby, StoreAndSqlLiteralRefuseBeyondTheFieldRange)
{
    EXPECT_EQ(FormatujLiczbeDlaBazy(L("99999999999.9999")), "99999999999.9999");
    EXPECT_EQ(FormatujCeneDlaBazy(L("-12.5")), "-12.5");
    EXPECT_EQ(KodBledu([] { FormatujKwoteDlaBazy(L("100000000000")); }), 2006);
    EXPECT_EQ(KodBledu([] { FormatujIloscDlaBazy(L("-100000000000")); }), 2006);
    // Here 0 means that no error came. Only the field's range counts when storing, so a negative
    // rate passes, while the text reader refuses even a rate of 0.
    EXPECT_EQ(KodBledu([] { FormatujKursDlaBazy(L("-99999999999.9999")); }), 0);
}

// Display rounds but does not check the store range: 99999999999.9999 is shown as 100 000 000
// 000,00. A value that rounds to zero loses its minus, so -0.004 gives 0,00. Percentages are held
// at 99,99 either way.
TEST_F(PolskieSeparatory, DisplayFormsUseTheWorkstationSeparators)
{
    struct Przypadek {
        // Filled while the table is being built, so the separators must already be set at that
        // point; the fixture's set-up runs before the test body.
        QString wynik;
        const char* oczekiwany;
    } przypadki[] = {
        {FormatujKwote(true, L("1234567.891")), "1 234 567,89"},
        {FormatujKwote(true, L("0")), "0,00"},
        {FormatujKwote(true, L("0.5")), "0,50"},
        {FormatujKwote(true, L("999")), "999,00"},
        {FormatujKwote(true, L("1000000")), "1 000 000,00"},
        {FormatujKwote(true, L("-1000")), "-1 000,00"},
        {FormatujKwote(true, L("-0.004")), "0,00"},
        {FormatujKwote(true, L("99999999999.9999")), "100 000 000 000,00"},
        {FormatujKwote(false, L("1234567.891")), "1234567,89"},
        {FormatujCene(false, L("2.675")), "2,68"},
        {FormatujWartosc(true, L("-2.675")), "-2,68"},
        {FormatujKurs(true, L("4321.12345")), "4 321,1235"},
        {FormatujKurs(false, L("4.1")), "4,1000"},
        {FormatujIlosc(3, false, L("1.5")), "1,5"},
        {FormatujIlosc(3, true, L("1.5")), "1,500"},
        {FormatujIlosc(0, false, L("2")), "2"},
        {FormatujIlosc(9, true, L("1.23456")), "1,235"},
        {FormatujLiczbe(4, false, L("1.23456")), "1,2346"},
        {FormatujIloscWGramach(L("1.5")), "1500"},
        {FormatujIloscWGramach(L("-0.0126")), "-13"},
        {FormatujCeneWGroszach(L("12.3")), "1230"},
        {FormatujCeneWGroszach(L("12.345")), "1235"},
        {FormatujProcent(2, L("0.125")), "12,50"},
        {FormatujProcent(0, L("0.125")), "12,5"},
        {FormatujProcent(2, L("1.5")), "99,99"},
        {FormatujProcent(2, L("-3")), "-99,99"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.wynik, QString::fromUtf8(p.oczekiwany));
}

// What a window shows grouped, its reader takes back: a price copied from a grid pastes into it again.
TEST_F(PolskieSeparatory, GroupedDisplayFormsReadBack)
{
    // No number here has more than two decimals, because the amount and price forms show two and a
    // third would be lost on the way back.
    for (const char* liczba : {"1234567.89", "-1000", "999", "12345.6", "0.5"}) {
        const Currency x = L(liczba);
        EXPECT_EQ(ZamienTekstNaKwote(FormatujKwote(true, x)), x) << liczba;
        // The rate reader takes nothing below 0.0001, so the minus of -1000 is dropped on both
        // sides of the comparison.
        EXPECT_EQ(ZamienTekstNaKurs(FormatujKurs(true, x < Currency() ? -x : x)), x < Currency() ? -x : x)
            << liczba;
        EXPECT_EQ(ZamienTekstNaIlosc(FormatujIlosc(3, true, x), 3, true), x) << liczba;
        // The price reader refuses negative numbers, so -1000 is left out here.
        if (x > Currency())
            EXPECT_EQ(ZamienTekstNaCene(FormatujCene(true, x)), x) << liczba;
    }
    // The workstation's own grouping (a no-break space) reads the same.
    EXPECT_EQ(ZamienTekstNaCene(QLocale(QLocale::Polish).toString(1234.5, 'f', 2)), L("1234.5"));
}

// A typed percentage becomes a fraction: 12,5 gives 0.125. The last accepted values are 99.99 and
// -99.99; a full 100 either way is error 2414.
TEST(Liczby, PercentagesStayWithinTheirRange)
{
    EXPECT_EQ(ZamienTekstNaProcent("99.99"), L("0.9999"));
    EXPECT_EQ(ZamienTekstNaProcent("-99.99"), L("-0.9999"));
    EXPECT_EQ(ZamienTekstNaProcent("12,5"), L("0.125"));
    EXPECT_EQ(KodBledu([] { ZamienTekstNaProcent("100"); }), 2414);
    EXPECT_EQ(KodBledu([] { ZamienTekstNaProcent("-100"); }), 2414);
    // The reader's own error is not converted.
    try {
        ZamienTekstNaProcent("abc");
        ADD_FAILURE() << "no error";
    } catch (const EMException& e) {
        // Unlike the amount readers, this one lets the reader's plain EMException through. Code
        // that catches only EQORWDError would miss it.
        EXPECT_EQ(dynamic_cast<const EQORWDError*>(&e), nullptr);
    }

    Currency p = L("2");
    // With true a value out of range is an error and the variable keeps its 2; with false the same
    // value is pulled to the nearest bound, 0.9999.
    EXPECT_EQ(KodBledu([&] { NormalizujProcent(p, true); }), 2414);
    EXPECT_EQ(p, L("2"));
    NormalizujProcent(p, false);
    EXPECT_EQ(p, L("0.9999"));
    p = L("-1");
    NormalizujProcent(p, false);
    EXPECT_EQ(p, L("-0.9999"));
}

TEST(Liczby, RatesInverseCrossAndSpread)
{
    // A zero rate counts as the smallest one, 0.0001, so the inverse is 10000 instead of a
    // division by zero.
    EXPECT_EQ(OdwrocKurs(L("0")), L("10000"));
    EXPECT_EQ(OdwrocKurs(L("4")), L("0.25"));
    EXPECT_EQ(OdwrocKurs(L("3")), L("0.3333"));
    // 1 / 30000 rounds to 0.0000 at four decimals and is raised to 0.0001, so a rate never comes
    // out as zero here.
    EXPECT_EQ(OdwrocKurs(L("30000")), L("0.0001"));
    EXPECT_EQ(PodzielKursy(L("0"), L("4")), L("40000"));
    // The second rate is divided by the first: 4.5 / 4.2 = 1.0714. With a first rate of 0 the
    // divisor becomes 0.0001, hence 40000 above.
    EXPECT_EQ(PodzielKursy(L("4.2"), L("4.5")), L("1.0714"));

    // The spread is a fraction: 4.2 * 1.02 = 4.284, and taking it off divides, 4.284 / 1.02 = 4.2.
    EXPECT_EQ(DoliczSpread(L("0.02"), L("4.2")), L("4.284"));
    EXPECT_EQ(OdliczSpread(L("0.02"), L("4.284")), L("4.2"));
    EXPECT_EQ(DoliczSpread(L("5"), L("4")), L("7.9996")); // spread held at 99.99 %
    EXPECT_EQ(DoliczSpread(L("0"), L("0")), L("0.0001"));
    // The window keeps a rate equal to the source rate raised by the spread:
    // taking the spread off and on again gives the rate back.
    for (const char* kurs : {"1", "3.9876", "4.2", "0.0123", "16245.1234"})
        for (const char* spread : {"0.01", "0.025", "-0.035", "0.1"}) {
            Currency k = L(kurs);
            // The comparison starts from the raised rate, which is already rounded. For 0.0123 and
            // 0.01 it is 0.0124; taking the spread off gives 0.0123 and adding it again 0.0124.
            EXPECT_EQ(DoliczSpread(L(spread), OdliczSpread(L(spread), DoliczSpread(L(spread), k))),
                      DoliczSpread(L(spread), k))
                << kurs << " " << spread;
        }
}

TEST(Liczby, ArithmeticRoundsOnceAndComparesRounded)
{
    EXPECT_EQ(ObliczCeneJednostkowa(L("0"), L("100")), L("0"));
    // The quantity comes first and the value second: 10 / 3. A quantity of 0 gives a unit price of
    // 0, not an error.
    EXPECT_EQ(ObliczCeneJednostkowa(L("3"), L("10")), L("3.3333"));
    EXPECT_EQ(ObliczWartosc(L("1.5"), L("2.4699")), L("3.7049")); // 3.70485
    // 0.5 * 2.4699 is 1.23495: rounding to four decimals first would make it 1.24.
    EXPECT_EQ(ObliczWartosc(L("0.5"), L("2.4699"), 2), L("1.23"));
    EXPECT_EQ(PodzielIZaokraglij(2, L("10"), L("3")), L("3.33"));
    EXPECT_EQ(PodzielIZaokraglij(2, L("10"), L("0")), L("0"));
    // A conversion factor of 0 is replaced by 0.001 in both directions: 10 / 0.001 = 10000 here
    // and 10 * 0.001 = 0.01 below. PodzielIZaokraglij, by contrast, answers 0 for a zero divisor.
    EXPECT_EQ(PodzielPrzezPrzelicznik(L("10"), L("0")), L("10000"));
    EXPECT_EQ(PomnozPrzezPrzelicznik(L("10"), L("0")), L("0.01"));
    EXPECT_EQ(PodzielPrzezPrzelicznik(L("10"), L("4")), L("2.5"));
    // A product too large for any field is the catalogue's limit error, not a crash.
    EXPECT_EQ(KodBledu([] { ObliczWartosc(L("10000000000"), L("99999999999")); }), 2006);

    // Prices are compared after rounding to two decimals: 1.004 becomes 1.00 and is equal, 1.006
    // becomes 1.01 and is greater.
    EXPECT_EQ(PorownajCeny(L("1.004"), L("1")), 0);
    EXPECT_EQ(PorownajCeny(L("1.006"), L("1")), 1);
    EXPECT_EQ(PorownajCeny(L("-1.006"), L("-1")), -1);
    EXPECT_EQ(PorownajLiczby(9, L("1.0004"), L("1.0001")), 0); // clamped to 3
    EXPECT_EQ(PorownajZDokladnoscia(4, L("1.0004"), L("1.0001")), 1);
    // The VAT rate is given in hundredths of a percent, so 2300 is 23 % and the net price is
    // multiplied by 1.23 before rounding.
    EXPECT_EQ(PorownajCenyBrutto(2300, L("0.0041"), L("0")), 1); // gross 0.005043 is a grosz
    EXPECT_EQ(PorownajCenyBrutto(2300, L("0.004"), L("0")), 0);  // gross 0.00492 is not
}

// Fields of a real query: what the database holds is read rounded and held
// within the kind's bounds; a store beyond the field's range changes nothing.
class PolaLiczb : public BazaTest
{
protected:
    void SetUp() override
    {
        // A skip in the base set-up returns only from that function, so IsSkipped has to be asked
        // before the database is touched.
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        // Wider than the schema's numeric(15,4), so that it can hold a value beyond every bound.
        Baza().ExecSQL("create table TestLiczb (Id integer, Wartosc numeric(18, 4))");
        // The index in this array is both the Id and the row number given to Pole. The null row
        // stands for an empty field.
        const char* wartosci[] = {"-5", "200000000000", "12.3456", "-12.3456", nullptr, "0.00005"};
        for (int i = 0; i < int(std::size(wartosci)); ++i)
            Baza().ExecSQL(
                "insert into TestLiczb (Id, Wartosc) values (:Id, :Wartosc)",
                {{"Id", i}, {"Wartosc", wartosci[i] ? QVariant(QString(wartosci[i])) : QVariant()}});
        Baza().PowiazQuery(Zapytanie);
        Zapytanie.SetCachedUpdates(true);
        // The order by Id is what makes row numbers match the array; without it the rows could
        // come in another order.
        Zapytanie.SetSQL("select Id, Wartosc from TestLiczb order by Id");
        Zapytanie.Open();
    }
    // Moves the query to the given row, counted from 0, and hands out its field. The tests finish
    // with one row's field before asking for another, because the value read belongs to the
    // current row.
    TMField& Pole(int wiersz)
    {
        Zapytanie.SetPosition(wiersz);
        return Zapytanie.FieldByName("Wartosc");
    }
    TKMQuery Zapytanie;
};

// Reading does not fail on a value out of bounds but holds it: the price -5 reads as 0, and
// 200000000000 as 99999999999.9999, or 99999999999.999 for a quantity with its three decimals. The
// flag of the quantity and value readers lets negatives through.
TEST_P(PolaLiczb, ReadersRoundAndHoldWithinTheBounds)
{
    EXPECT_EQ(PobierzCeneZPola(Pole(0)), L("0"));
    EXPECT_EQ(PobierzKwoteZPola(Pole(0), 2), L("-5"));
    EXPECT_EQ(PobierzCeneZPola(Pole(1)), L("99999999999.9999"));
    EXPECT_EQ(PobierzIloscZPola(Pole(1), false), L("99999999999.999"));
    EXPECT_EQ(PobierzKwoteZPola(Pole(2), 2), L("12.35"));
    EXPECT_EQ(PobierzKwoteZPola(Pole(3), 2), L("-12.35"));
    EXPECT_EQ(PobierzWartoscZPola(Pole(3), false), L("0"));
    EXPECT_EQ(PobierzWartoscZPola(Pole(3), true), L("-12.3456"));
    EXPECT_EQ(PobierzIloscZPola(Pole(3), true), L("-12.346"));
    EXPECT_EQ(PobierzCeneZPola(Pole(4)), L("0"));
    // An empty field reads as a rate of 0, although 0 cannot be typed as a rate.
    EXPECT_EQ(PobierzKursZPola(Pole(4)), L("0"));
    EXPECT_EQ(PobierzProcentZPola(Pole(3)), L("-12.3456")); // not normalised
    EXPECT_EQ(PobierzKwoteZPola(Pole(5), 4), L("0.0001"));
}

TEST_P(PolaLiczb, StoresRefuseBeyondTheRangeAndKeepThePreviousValue)
{
    TMField& pole = Pole(2);
    // The largest allowed value goes in first, so the check after the two refusals can tell that
    // they left the field alone.
    UstawCeneWPolu(pole, L("99999999999.9999"));
    EXPECT_EQ(pole.GetAsCurrency(), L("99999999999.9999"));
    EXPECT_EQ(KodBledu([&] { UstawKwoteWPolu(pole, L("100000000000")); }), 2006);
    EXPECT_EQ(KodBledu([&] { UstawWartoscWPolu(pole, L("-100000000000")); }), 2006);
    EXPECT_EQ(pole.GetAsCurrency(), L("99999999999.9999"));
    // The previous value is the one fetched from the database, 12.3456, still readable after the
    // store and rounded to two decimals.
    EXPECT_EQ(PobierzPoprzedniaKwoteZPola(pole, 2), L("12.35"));

    // -12.3456 reads as -12.346; the sum -11.3455 is rounded away from zero.
    TMField& ilosc = Pole(3);
    DodajIloscDoPola(ilosc, L("1.0005"));
    EXPECT_EQ(ilosc.GetAsCurrency(), L("-11.346"));

    // VAT rates are stored as given and read back clamped.
    TMField& stawka = Pole(0);
    // The field holds -5, and a VAT rate is read within -1 to 10000, so -1 comes back.
    EXPECT_EQ(PobierzStawkeVatZPola(stawka), -1);
    UstawStawkeVatWPolu(stawka, 12000);
    EXPECT_EQ(stawka.GetAsInteger(), 12000);
    EXPECT_EQ(PobierzStawkeVatZPola(stawka), 10000);
    EXPECT_EQ(PobierzPoprzedniaStawkeVatZPola(stawka), -1);
    EXPECT_EQ(PobierzStawkeVatZPola(Pole(4)), 0);

    TMField& pustePole = Pole(4);
    UstawIloscWPolu(pustePole, L("3"));
    // The field was empty before the store, and an empty previous value reads as 0, both as an
    // amount and as a VAT rate.
    EXPECT_EQ(PobierzPoprzedniaKwoteZPola(pustePole, 2), L("0"));
    EXPECT_EQ(PobierzPoprzedniaStawkeVatZPola(pustePole), 0);
    EXPECT_EQ(PobierzKwoteZPola(pustePole, 2), L("3"));
}

// Tests written with TEST_P run only once their fixture is instantiated; this line does that for
// PolaLiczb.
TRELVO_NA_OBU_SILNIKACH(PolaLiczb);

} // namespace LiczbyTest_detail
