/*
 * Checks that a configuration parameter, which keeps its value as text, converts it for typed
 * readers and writers, and that the configuration holding such parameters orders, finds and copies
 * them. A derived kind that clamps day counts shows where the hooks act: typed reads decode and
 * typed writes encode, while SetValue and GetValue pass the stored text as it is. A missing name
 * is tried both ways, as a null pointer from FindParam and as an exception from ParamByName.
 */
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "tests/support/SeparatorDziesietny.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(TMCfgParam, TypedValuesReadBackWhatTheyWrite)
{
    TMCfgParam p(QStringLiteral("X"), QStringLiteral("365"));
    EXPECT_EQ(p.GetAsInteger(), 365);

    // Empty or unreadable text reads as zero instead of failing. "7,9" gives 7 and 7.9, as a comma
    // is accepted and the integer drops the fraction; 99999999999 does not fit an int and reads as
    // 0, while the double keeps it.
    struct Case {
        const char* stored;
        int asInteger;
        double asExtended;
    } cases[] = {
        {"0", 0, 0.0},     {" -12 ", -12, -12.0}, {"abc", 0, 0.0},    {"", 0, 0.0},
        {"0.05", 0, 0.05}, {"7,9", 7, 7.9},       {"-2.5", -2, -2.5}, {"99999999999", 0, 99999999999.0},
    };
    for (const auto& c : cases) {
        p.SetValue(QLatin1String(c.stored));
        EXPECT_EQ(p.GetAsInteger(), c.asInteger) << c.stored;
        EXPECT_DOUBLE_EQ(p.GetAsExtended(), c.asExtended) << c.stored;
    }

    {
        const TSeparatorDziesietny przecinek(TSeparatorDziesietny::Przecinek());
        // 0.1 + 0.2 differs from 0.3 in its last bits, so it takes 17 significant digits to read
        // back the identical double.
        p.SetAsExtended(0.1 + 0.2);
        EXPECT_EQ(p.GetValue(), "0.30000000000000004");
        EXPECT_EQ(p.GetAsExtended(), 0.1 + 0.2);
    }

    p.SetAsCurrency(*Currency::FromString(u"12,3400"));
    EXPECT_EQ(p.GetValue(), "12.34");
    EXPECT_EQ(p.GetAsCurrency().Raw(), 123400);

    const TDateTime when = TDateTime::EncodeDate(2024, 1, 31) + 0.5;
    p.SetAsDateTime(when);
    EXPECT_EQ(p.GetAsDateTime(), when);
    p.SetValue(QStringLiteral("20000101"));
    EXPECT_EQ(p.GetAsDateTime(), TDateTime::EncodeDate(2000, 1, 1));
    p.SetValue(QStringLiteral("not a date"));
    EXPECT_EQ(p.GetAsDateTime(), TDateTime());
}

namespace
{
// A kind of parameter the configuration module derives: day counts 0..9999.
class IleDni : public TMCfgParam
{
public:
    using TMCfgParam::TMCfgParam;
    std::unique_ptr<TMCfgParam> Clone() const override { return std::make_unique<IleDni>(*this); }
    QString DefaultDecode(QString stored) const override { return QString::number(Zakres(stored)); }
    QString DefaultEncode(QString value) const override { return QString::number(Zakres(value)); }

private:
    // toInt gives 0 for text that is no int, so "abc" and "-3" both end as 0 and "12345" as 9999.
    static int Zakres(const QString& text) { return std::clamp(text.trimmed().toInt(), 0, 9999); }
};
} // namespace

TEST(TMCfgParam, DerivedKindsBringValuesIntoRangeForEveryReaderAndSurviveCopies)
{
    TMConfig cfg(QStringLiteral("Wykazy"));
    auto* p =
        cfg.GetParams().Add(std::make_unique<IleDni>(QStringLiteral("IleDni"), QStringLiteral("12345")));
    EXPECT_EQ(p->GetAsInteger(), 9999);
    EXPECT_EQ(p->GetAsString(), "9999");
    p->SetAsInteger(-3);
    EXPECT_EQ(p->GetValue(), "0");
    p->SetValue(QStringLiteral("20000")); // stored as given, only reads decode
    EXPECT_EQ(p->GetValue(), "20000");

    TMConfig copy;
    copy.Assign(cfg);
    EXPECT_EQ(copy.GetName(), "Wykazy");
    // The copied text is still 20000, so reading 9999 shows that the copy kept the derived type
    // and its decoding.
    EXPECT_EQ(copy.ParamByName(QStringLiteral("ILEDNI")).GetAsInteger(), 9999);
    copy.ParamByName(QStringLiteral("iledni")).SetValue(QStringLiteral("5"));
    EXPECT_EQ(p->GetValue(), "20000") << "the copy owns its own parameters";
}

TEST(TMConfig, KeepsOrderFindsWithoutCaseAndRefusesUnknownNames)
{
    TMConfig cfg;
    EXPECT_EQ(cfg.GetParams().GetCount(), 0);
    cfg.AddParam(QStringLiteral("ParB"), QStringLiteral("2"));
    cfg.GetParams().Add()->SetName(QStringLiteral("ParA"));
    cfg.AddParam(QStringLiteral("ParC"), QStringLiteral("3"));
    ASSERT_EQ(cfg.GetParams().GetCount(), 3);
    EXPECT_EQ(cfg.GetParams().GetItem(1)->GetName(), "ParA");
    EXPECT_EQ(cfg.FindParam(QStringLiteral("parc"))->GetAsInteger(), 3);
    EXPECT_EQ(cfg.FindParam(QStringLiteral("ParD")), nullptr);
    try {
        cfg.ParamByName(QStringLiteral("ParD"));
        FAIL() << "no error for a missing name";
    } catch (const EMException& e) {
        EXPECT_EQ(e.MacMessage(), "Brak parametru ParD");
    }
    EXPECT_THROW(cfg.GetParams().GetItem(3), EMException);
    // Later parameters move down: ParA goes from position 1 to 0.
    cfg.GetParams().Delete(0);
    EXPECT_EQ(cfg.GetParams().GetItem(0)->GetName(), "ParA");
}
