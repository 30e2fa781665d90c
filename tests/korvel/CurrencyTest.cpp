/*
 * Checks a money type that counts ten-thousandths in a 64-bit integer, so 1.5 is held as 15000.
 * Amounts enter as text, doubles or raw counts, and leave as text with a chosen number of
 * decimals. The rule throughout is to round halves away from zero, and to refuse what does not
 * fit: text gives an empty optional, arithmetic throws. Conversion from doubles and division are
 * also compared with independent calculations over many values.
 */
#include "platform/korvel/Currency.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

TEST(Currency, ParsesAndRoundsHalfAwayFromZero)
{
    struct Case {
        const char* text;
        int64_t raw;
    } cases[] = {
        {"0", 0},          {"1,5", 15000},      {"-1.5", -15000},     {" 2.00005 ", 20001},
        {"-2.00005", -20001}, {"2.00004999", 20000}, {"+3", 30000}, {"12345678901234.5678", 123456789012345678},
    };
    for (const auto& c : cases) {
        auto v = Currency::FromString(QString::fromLatin1(c.text));
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(v->Raw(), c.raw) << c.text;
    }
    for (const char* bad : {"", "-", "1.2.3", "1e5", "12a", "99999999999999999999"})
        EXPECT_FALSE(Currency::FromString(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Currency, ArithmeticRoundsOnceAndRefusesOverflow)
{
    auto c = [](const char* t) { return *Currency::FromString(QString::fromLatin1(t)); };
    EXPECT_EQ((c("2.675") * c("1")).ToString(2), "2.68");
    // The double nearest 2.675 lies just below it, so rounding it straight to two places would
    // give 2.67; going through ten-thousandths (26750) first gives 2.68.
    EXPECT_EQ(Currency::FromDouble(2.675).ToString(2), "2.68");
    EXPECT_EQ((c("10") / c("3")).ToString(), "3.3333");
    EXPECT_EQ((c("-10") / c("3")).ToString(), "-3.3333");
    EXPECT_EQ(c("-0.125").ToString(2), "-0.13");
    // Multiplying before dividing keeps the precision: 23 / 123 rounded first would be 0.1870, and
    // the result 18.7000.
    EXPECT_EQ(Currency::MulDiv(c("100"), c("23"), c("123")).ToString(), "18.6992");
    EXPECT_THROW(c("1") / Currency(), std::domain_error);
    EXPECT_THROW(Currency::FromRaw(INT64_MAX) + c("1"), std::overflow_error);
    EXPECT_EQ(c("1.5000").ToShortString(), "1.5");
}

TEST(Currency, ToStringKeepsTheDecimalsAsked)
{
    // Decimals outside 0 to 4 are brought into that range: 9 writes four places, -1 writes none. A
    // negative amount that rounds to zero loses its minus sign, so -0.0001 at three places is
    // "0.000".
    struct Case {
        int64_t raw;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 4, "0.0000"},     {0, 0, "0"},          {-1, 4, "-0.0001"},         {-1, 3, "0.000"},
        {5, 3, "0.001"},      {15000, 0, "2"},      {-15000, 0, "-2"},          {12345, 2, "1.23"},
        {10050, 2, "1.01"},   {123456, 9, "12.3456"}, {12345, -1, "1"},
        {123456789012345678, 4, "12345678901234.5678"}, {INT64_MAX, 4, "922337203685477.5807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromRaw(c.raw).ToString(c.decimals), QString::fromLatin1(c.text)) << c.raw << " " << c.decimals;
}

TEST(Currency, FromDoubleRoundsAsItsSixPlaceText)
{
    // Amounts read back from the database come as doubles: whole
    // ten-thousandths, values a hair off them, halves at the fifth place and
    // large amounts must all round as their decimal text does.
    std::vector<double> wartosci{0.0,    -0.0,        0.1,         2.675,        1.00005,       -1.00005,
                                 0.00004999, 0.00005, -0.00005,    123.45675,   1e10 + 0.0001, -98765432.1234,
                                 1e14 + 0.5, 9e14,     0.1 + 0.2,   1.0 / 3.0,   -2.0 / 3.0};
    for (int i = -20000; i <= 20000; i += 7) {
        wartosci.push_back(i * 0.0125);
        wartosci.push_back(i / 10000.0);
        wartosci.push_back(i / 100000.0);
        wartosci.push_back(i * 1234.56789);
    }
    for (double v : wartosci) {
        // The six-place text is the reference, so rounding happens twice here: 0.00004999 becomes
        // "0.000050" and then one ten-thousandth, although parsing its full decimal text would
        // round down to zero.
        const auto tekst = Currency::FromString(QString::number(v, 'f', 6));
        ASSERT_TRUE(tekst.has_value()) << v;
        EXPECT_EQ(Currency::FromDouble(v).Raw(), tekst->Raw()) << QString::number(v, 'g', 17).toStdString();
    }
    EXPECT_THROW(Currency::FromDouble(1e30), std::overflow_error);
}

// A quotient rounded to fewer places is rounded once, from the exact value: rounding the four-place
// quotient again lifts a quotient just under a half of the last kept place.
TEST(Currency, DivRoundsOnceToTheDecimalsAsked)
{
    auto c = [](const char* t) { return *Currency::FromString(QString::fromLatin1(t)); };
    // 1.00 / 8.10 is 0.12345..., so three places give 0.123; going through 0.1235 would give
    // 0.124. Likewise 2.4999 / 5 is 0.49998, which must give 0 and not 1.
    const struct {
        const char *a, *b;
        int decimals;
        const char* wynik;
    } przypadki[] = {
        {"1.00", "8.10", 3, "0.123"},   {"-1.00", "8.10", 3, "-0.123"}, {"10.00", "4.92", 3, "2.033"},
        {"1.00", "-8.10", 3, "-0.123"}, {"1.00", "8", 2, "0.13"},       {"2.5", "5", 0, "1"},
        {"2.4999", "5", 0, "0"},        {"10", "3", 4, "3.3333"},       {"0.05", "0.4", 1, "0.1"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Currency::Div(c(p.a), c(p.b), p.decimals).ToString(p.decimals),
                  QString::fromLatin1(p.wynik))
            << p.a << " / " << p.b << " at " << p.decimals;
    EXPECT_THROW(Currency::Div(c("1"), Currency(), 2), std::domain_error);

    // Every amount and price to the grosz from 0.01 to 12.00, against the quotient of the two integers
    // rounded half away from zero by hand.
    int rozne = 0;
    for (int64_t a = -1200; a <= 1200; a += 1)
        for (int64_t b = 1; b <= 1200; ++b)
            for (int d = 0; d <= 3; ++d) {
                int64_t n = a;
                for (int i = 0; i < d; ++i)
                    n *= 10;
                int64_t q = n / b;
                const int64_t r = n % b;
                // Integer division cuts toward zero and the remainder takes the sign of a, hence
                // the absolute value. The step away from zero follows a, as q may be 0. For a =
                // -1, b = 8, d = 2: n = -100, q = -12, r = -4, and 8 >= 8 makes q -13, so raw is
                // -1300.
                if (2 * (r < 0 ? -r : r) >= b)
                    q += a < 0 ? -1 : 1;
                int64_t raw = q;
                for (int i = d; i < 4; ++i)
                    raw *= 10;
                const Currency wynik =
                    Currency::Div(Currency::FromRaw(a * 100), Currency::FromRaw(b * 100), d);
                // The count rises only on a mismatch, because && evaluates it second; the first
                // five are reported one by one and the rest only counted.
                if (wynik.Raw() != raw && ++rozne <= 5)
                    ADD_FAILURE() << a << " / " << b << " at " << d << ": " << wynik.ToString().toStdString();
            }
    EXPECT_EQ(rozne, 0);
}
