// The plain helpers of the configuration module: number lists and SQL conditions, time conversions, text
// cuts.

#include "config/KonwersjeWartosci.h"
#include "config/ListyLiczb.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <gtest/gtest.h>

namespace
{

// Checks the number-list formatter, the SQL condition built on it, the minute and second
// conversions and the text cut against literal results, with no database or fixture. Zbior fills a
// set with consecutive numbers, both ends included, and feeds the list tests. Line breaks and
// indents are part of each expected text, so a change of layout fails here just like a wrong
// number.
TMacSetOfIntegers Zbior(int od, int doLiczby)
{
    TMacSetOfIntegers zbior;
    for (int i = od; i <= doLiczby; ++i)
        zbior.Add(i);
    return zbior;
}

TEST(ListyLiczb, ListaWLiniach)
{
    const TMacSetOfIntegers siedem = Zbior(1, 7);
    const QString wciecie(3, QLatin1Char(' '));
    // With the fourth argument false, the first line gets no indent and only the continuation
    // lines get the three spaces.
    EXPECT_EQ(FormatujListeLiczb(siedem, 3, 3, false), QStringLiteral("1, 2, 3,\r\n") + wciecie +
                                                           QStringLiteral("4, 5, 6,\r\n") + wciecie +
                                                           QStringLiteral("7"));
    // Here the first line is indented too, and 5 skips the first five of seven items, which leaves
    // 6 and 7.
    EXPECT_EQ(FormatujListeLiczb(siedem, 1, 16, true, 5), QStringLiteral(" 6, 7"));
    EXPECT_EQ(FormatujListeLiczb(siedem, 0, 16, true, 0, 2), QStringLiteral("1, 2"));
    // Bounds of the indent and of the items per line.
    EXPECT_EQ(FormatujListeLiczb(Zbior(1, 1), 100, 16, true),
              QString(80, QLatin1Char(' ')) + QStringLiteral("1"));
    // Zero items per line counts as one, so each number ends up on its own line.
    EXPECT_EQ(FormatujListeLiczb(Zbior(1, 2), 0, 0, false), QStringLiteral("1,\r\n2"));
    EXPECT_EQ(FormatujListeLiczb(TMacSetOfIntegers(), 1, 16, true), QString());
    // Skipping 9 of 7 items gives an empty text, without even the indent.
    EXPECT_EQ(FormatujListeLiczb(siedem, 1, 16, true, 9), QString());
}

TEST(ListyLiczb, WarunekSql)
{
    TMacSetOfIntegers jedna;
    jedna.Add(5);
    // A single number gives an equality instead of an "in" list.
    EXPECT_EQ(FormatujWarunekListyLiczb(QStringLiteral("T.TowId"), jedna, 6, 16, 255, 255),
              QStringLiteral("T.TowId = 5"));
    EXPECT_EQ(FormatujWarunekListyLiczb(QStringLiteral("T.TowId"), TMacSetOfIntegers(), 6, 16, 255, 255),
              QString());
    EXPECT_EQ(FormatujWarunekListyLiczb(QStringLiteral("X"), Zbior(1, 3), 2, 16, 255, 255),
              QStringLiteral("X in (\r\n  1, 2, 3)"));

    // 300 values: two chunks of 255 and 45 joined by "or" inside parentheses.
    const QString warunek = FormatujWarunekListyLiczb(QStringLiteral("X"), Zbior(1, 300), 6, 16, 255, 255);
    // The indent is 7, not the 6 passed in, because the outer parenthesis shifts the conditions by
    // one column.
    EXPECT_TRUE(warunek.startsWith(QStringLiteral("(X in (\r\n       1, 2,")));
    EXPECT_TRUE(warunek.contains(QStringLiteral("255) or\r\n       X in (\r\n       256, 257,")));
    EXPECT_TRUE(warunek.endsWith(QStringLiteral("299, 300))")));
    EXPECT_EQ(warunek.count(QStringLiteral(" in (")), 2);

    // A chunk size below 1 must not hang the caller.
    EXPECT_EQ(FormatujWarunekListyLiczb(QStringLiteral("X"), Zbior(1, 3), 0, 16, 0, 2)
                  .count(QStringLiteral(" in (")),
              3);
}

TEST(KonwersjeWartosci, MinutySekundyITeksty)
{
    auto hms = [](TDateTime t) { return ZamienCzasNaSekundy(t); };
    // 1500 minutes is 25 hours; a time of day stops at 23:59 and does not wrap to 01:00.
    EXPECT_EQ(hms(ZamienMinutyNaGodzineDnia(1500)), 23 * 3600 + 59 * 60);
    EXPECT_EQ(hms(ZamienMinutyNaGodzineDnia(-5)), 0);
    // A duration has no such limit: 1500 / 1440 is one day and one hour.
    EXPECT_DOUBLE_EQ(ZamienMinutyNaCzas(1500).Value(), 1.0 + 1.0 / 24.0);
    EXPECT_DOUBLE_EQ(ZamienMinutyNaCzas(-5).Value(), 0.0);
    EXPECT_EQ(hms(ZamienSekundyNaCzas(3661)), 3661);
    EXPECT_DOUBLE_EQ(ZamienSekundyNaCzas(-1).Value(), 0.0);
    EXPECT_EQ(ZamienCzasNaMinuty(TDateTime::EncodeTime(13, 45, 50)), 825);
    EXPECT_EQ(
        ZamienCzasNaMinuty(TDateTime::EncodeDate(2024, 5, 1) + TDateTime::EncodeTime(13, 45, 50).Value()),
        825);
    EXPECT_EQ(ZamienCzasNaSekundy(TDateTime::EncodeTime(1, 2, 3)), 3723);
    // Seconds and their fractions are dropped, never rounded up.
    EXPECT_EQ(ZamienCzasNaMinuty(TDateTime::EncodeTime(13, 45, 59, 600)), 825);
    EXPECT_EQ(ZamienCzasNaSekundy(TDateTime::EncodeTime(13, 45, 59, 600)), 49559);

    // Leading spaces go before the cut, so they don't use up the three characters; trailing ones
    // stay, as the last case shows.
    EXPECT_EQ(PrzytnijTekst(QStringLiteral("   abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(PrzytnijTekst(QStringLiteral("   abcdef"), -1), QString());
    EXPECT_EQ(PrzytnijTekst(QStringLiteral("ab  "), 10), QStringLiteral("ab  "));
}

} // namespace
