#include "platform/korvel/Currency.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Currency::FromDouble(2.675).ToString(2), "2.68");
    EXPECT_EQ((c("10") / c("3")).ToString(), "3.3333");
    EXPECT_EQ((c("-10") / c("3")).ToString(), "-3.3333");
    EXPECT_EQ(c("-0.125").ToString(2), "-0.13");
    EXPECT_EQ(Currency::MulDiv(c("100"), c("23"), c("123")).ToString(), "18.6992");
    EXPECT_THROW(c("1") / Currency(), std::domain_error);
    EXPECT_THROW(Currency::FromRaw(INT64_MAX) + c("1"), std::overflow_error);
    EXPECT_EQ(c("1.5000").ToShortString(), "1.5");
}
