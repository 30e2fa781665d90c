/*
 * Checks how TxfTools rounds, writes and reads numbers while the workstation's decimal separator
 * is a comma. The fixture sets both the C locale and Qt's separator, because code could pick up a
 * comma from either. Written texts must carry a point regardless, and reading must take both
 * separators but refuse anything that is not a plain decimal number.
 */
#include "platform/korvel/xfTools.h"
#include "platform/korvel/MException.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

// Runs the tests of this file under a Polish locale, where the workstation's
// decimal separator is a comma.
class PolskiLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied into a string at once, because the next setlocale call may overwrite the buffer
        // that the returned pointer refers to.
        FPoprzedni = setlocale(LC_NUMERIC, nullptr);
        setlocale(LC_NUMERIC, "pl_PL.UTF-8"); // may be missing on the machine; Qt's default still is Polish
    }
    void TearDown() override { setlocale(LC_NUMERIC, FPoprzedni.c_str()); }
    // A member rather than a step of SetUp, so it is in place before SetUp runs and lasts until
    // after TearDown.
    const TSeparatorDziesietny FPrzecinek{TSeparatorDziesietny::Przecinek()};
    std::string FPoprzedni;
};

TEST_F(PolskiLocale, RoundsHalfAwayFromZeroAsWritten)
{
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67; the written decimal gives 2.68. Negative decimals round left of the point: -2 turns
    // 123456.789 into 123500.
    struct Case {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {1.005, 2, 1.01},   {0.125, 2, 0.13},
        {2.5, 0, 3.0},    {-2.5, 0, -3.0},    {1.2344, 3, 1.234}, {123456.789, -2, 123500.0},
        {12.5, 4, 12.5},  {-3.0, 2, -3.0},    {0.0, 4, 0.0},      {99999999999.9999, 4, 99999999999.9999},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TxfTools::Round(c.value, c.decimals), c.rounded) << c.value << " " << c.decimals;
    EXPECT_EQ(TxfTools::Round(*Currency::FromString(u"-0.125"), 2).ToString(), "-0.1300");
}

TEST_F(PolskiLocale, TextsUseAPointWhateverTheLocale)
{
    EXPECT_EQ(QLocale().decimalPoint(), ",") << "the fixture's locale is in force";
    // With maxDecimals at -1 the text has exactly the given decimals; otherwise that is the
    // minimum and trailing zeros beyond it go. 2.99996 cut to four places rounds to 3.0000 and
    // reads 3. A value that rounds to zero loses its minus.
    struct Case {
        double value;
        int decimals, maxDecimals;
        const char* text;
    } cases[] = {
        {1234.5, 2, -1, "1234.50"}, {-0.001, 2, -1, "0.00"},   {1.5, 1, 10, "1.5"},
        {2.0, 1, 10, "2.0"},        {0.1 + 0.2, 1, 10, "0.3"}, {7.0, 0, 3, "7"},
        {-250.0, 0, 4, "-250"},     {0.0, 3, -1, "0.000"},     {1e15, 0, 4, "1000000000000000"},
        {-0.00004, 0, 4, "0"},      {2.99996, 0, 4, "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TxfTools::ToString(c.value, c.decimals, c.maxDecimals), QLatin1String(c.text)) << c.text;
    EXPECT_EQ(TxfTools::ToDBField(1234.5678), "1234.5678");
    EXPECT_EQ(TxfTools::ToDBField(-3.0), "-3.0");
    EXPECT_EQ(TxfTools::ToDBField(*Currency::FromString(u"1234,5000")), "1234.5");
    EXPECT_EQ(TxfTools::ToString(*Currency::FromString(u"-7,125"), 2), "-7.13");
    EXPECT_THROW(TxfTools::ToDBField(std::numeric_limits<double>::quiet_NaN()), EMException);
}

TEST_F(PolskiLocale, ReadsPointOrCommaAndRefusesTheRest)
{
    EXPECT_DOUBLE_EQ(TxfTools::FromString(QStringLiteral(" 12,5 ")), 12.5);
    EXPECT_DOUBLE_EQ(TxfTools::FromString(QStringLiteral("-0.0015"), 3), -0.002);
    EXPECT_DOUBLE_EQ(TxfTools::FromString(QStringLiteral(",5")), 0.5);
    EXPECT_DOUBLE_EQ(TxfTools::FromString(QStringLiteral("+,5")), 0.5);
    EXPECT_DOUBLE_EQ(TxfTools::FromString(QStringLiteral("5.")), 5.0);
    // The text for the database keeps ten decimals here, so a third does not come back exactly.
    EXPECT_DOUBLE_EQ(TxfTools::FromDBField(TxfTools::ToDBField(1.0 / 3)), 0.3333333333);
    // Digits grouped by threes as the Polish notation writes them, before the decimal separator only.
    EXPECT_DOUBLE_EQ(TxfTools::FromString(QStringLiteral(" 1 234,5")), 1234.5);
    // A no-break space and a narrow no-break space group digits just as a plain space does.
    EXPECT_DOUBLE_EQ(TxfTools::FromString(QStringLiteral("-12\u00A0345\u202F678.25")), -12345678.25);
    // Among the refused: a group of two digits, a space after the separator, a doubled space, and
    // a grouped number that starts with zero.
    for (const char* bad : {"", "1.2.3", "1e5", "12 zł", "nan", "inf", "1 23,5", "1,234 5", "1  234", "0 123",
                            "-", ".", "+,", "--1", "1-"})
        EXPECT_THROW(TxfTools::FromString(QLatin1String(bad)), EMException) << bad;
    // Too large for a double is refused, not infinity.
    EXPECT_THROW(TxfTools::FromString(u'1' + QString(400, u'0')), EMException);
    // Digits of other scripts are not numbers here.
    EXPECT_THROW(TxfTools::FromString(QStringLiteral("\u0661\u0662")), EMException);
}
