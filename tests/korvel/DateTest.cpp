#include "platform/korvel/DateTime.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlDataSilnika.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/TekstDaty.h"
#include "platform/korvel/dtTools.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(TDateTime, KeepsTheDayArithmeticOfStoredValues)
{
    struct Case {
        double value;
        const char* text; // format 10
    } cases[] = {
        {0.0, "1899-12-30 00:00:00.000"},
        {1.5, "1899-12-31 12:00:00.000"},
        {-1.25, "1899-12-29 06:00:00.000"}, // before the epoch the fraction still runs forward
        {36526.0, "2000-01-01 00:00:00.000"},
        {45000.999999999, "2023-03-16 00:00:00.000"}, // rounds to midnight, not 23:59:59.999
        {45000.0 + 49509.123 / 86400, "2023-03-15 13:45:09.123"},
    };
    for (const auto& c : cases) {
        const TDateTime v(c.value);
        EXPECT_EQ(TdtTools::ToString(v, TdtTools::dtfDBDateTime), QLatin1String(c.text)) << c.value;
        EXPECT_NEAR(TdtTools::FromString(QLatin1String(c.text)).Value(), v.Value(), 1e-8) << c.text;
        EXPECT_NEAR(TDateTime::FromQDateTime(v.ToQDateTime()).Value(), v.Value(), 1e-8) << c.value;
    }
    EXPECT_EQ(TDateTime(-1.25).Date().Value(), -1.0);
    EXPECT_EQ(TDateTime(45000.75).Date().Value(), 45000.0);
    EXPECT_EQ(TDateTime::EncodeDate(2000, 1, 1).Value(), 36526.0);
}

// The local time of day, as Qt's clock tells it, in whatever zone the test runs.
TEST(TDateTime, NowIsTheLocalTime)
{
    const QDateTime przed = QDateTime::currentDateTime();
    const TDateTime teraz = TDateTime::Now();
    const QDateTime po = QDateTime::currentDateTime();
    EXPECT_GE(teraz.Value(), TDateTime::FromQDateTime(przed).Value() - 1e-8);
    EXPECT_LE(teraz.Value(), TDateTime::FromQDateTime(po).Value() + 1e-8);
}

TEST(TdtTools, WritesEachFormatAndReadsThemBack)
{
    const TDateTime v = TDateTime::EncodeDate(2024, 2, 29) + TDateTime::EncodeTime(7, 5, 9, 40).Value();
    struct Case {
        int format;
        const char* text;
    } cases[] = {
        {TdtTools::dtfDate, "2024-02-29"},
        {TdtTools::dtfTime, "07:05:09"},
        {TdtTools::dtfDateTime, "2024-02-29 07:05:09"},
        {TdtTools::dtfDBDate, "2024-02-29 00:00:00.000"},
        {TdtTools::dtfDBDateTime, "2024-02-29 07:05:09.040"},
        {TdtTools::dtfCompact, "20240229070509"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TdtTools::ToString(v, c.format), QLatin1String(c.text)) << c.format;

    // The stored compact form cut to eight characters, the catalogue's
    // defaults and the display forms all read back.
    struct Read {
        const char* text;
        const char* asDbDateTime;
    } reads[] = {
        {"20000101", "2000-01-01 00:00:00.000"},
        {" 20240229070509 ", "2024-02-29 07:05:09.000"},
        {"202402290705", "2024-02-29 07:05:00.000"},
        {"2024-2-9", "2024-02-09 00:00:00.000"},
        {"2024-02-29T07:05:09.5", "2024-02-29 07:05:09.500"},
        {"29.02.2024 07:05", "2024-02-29 07:05:00.000"},
        {"2024-02-29 07:05:09.123456", "2024-02-29 07:05:09.123"},
        {"2024-02-29 07:05:09,9", "2024-02-29 07:05:09.900"},
        {"2024-02-29 07:05:09", "2024-02-29 07:05:09.000"},
        {"2024-2-29 7:05:09.25", "2024-02-29 07:05:09.250"},
    };
    for (const auto& r : reads)
        EXPECT_EQ(TdtTools::ToString(TdtTools::FromString(QLatin1String(r.text)), TdtTools::dtfDBDateTime),
                  QLatin1String(r.asDbDateTime))
            << r.text;
    for (const char* bad : {"", "2024", "20240230", "2024-13-01", "abc", "2024-02-29 25:00", "123456789",
                            "2023-02-29 07:05:09", "2024-02-29 07:05:09.", "2024-02-29 07:05:09.5x",
                            "2024-02-29 24:00:00.000"})
        EXPECT_THROW(TdtTools::FromString(QLatin1String(bad)), EMException) << bad;
}

TEST(TdtTools, DbFieldsAreQuotedIsoLiteralsAndDatesCompareByDay)
{
    const TDateTime v = TDateTime::EncodeDate(2024, 5, 6) + 0.75;
    EXPECT_EQ(TdtTools::ToDBField(v), "'2024-05-06 18:00:00.000'");
    EXPECT_EQ(TdtTools::ToDBField(v, TdtTools::dtfDBDate), "'2024-05-06 00:00:00.000'");
    EXPECT_EQ(TdtTools::ToDBField(v, TdtTools::dtfCompact), "'20240506180000'");

    EXPECT_EQ(TdtTools::DateCompare(v, v.Date()), 0);
    EXPECT_LT(TdtTools::DateCompare(v, v + 0.3), 0);
    EXPECT_GT(TdtTools::DateCompare(v + 1, v), 0);
    EXPECT_EQ(TdtTools::Date(v).Value(), v.Date().Value());
    EXPECT_EQ(TdtTools::Date().ToQDate(), QDate::currentDate());
}

// Date-times written by hand as texts for fields and bound values: the same text as the format's general way,
// for either length, at the edges of each part, and in every time kind; what the short way cannot write goes
// the general way.
TEST(TekstDatyCzasu, AsTheGeneralFormatWritesIt)
{
    const QDateTime przypadki[] = {
        QDateTime(QDate(2024, 2, 29), QTime(0, 0)),
        QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)),
        QDateTime(QDate(1, 1, 1), QTime(7, 5, 3, 10)),
        QDateTime(QDate(9999, 12, 31), QTime(12, 0, 0, 1)),
        QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC),
        QDateTime(QDate(2026, 10, 25), QTime(2, 30, 0, 500)),
        QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::OffsetFromUTC, 5400),
        QDateTime(QDate(10000, 1, 1), QTime(1, 2, 3)),
        QDateTime(QDate(-44, 3, 15), QTime(1, 2, 3)),
        QDateTime(),
    };
    for (const QDateTime& dt : przypadki)
        for (bool ms : {false, true}) {
            const QString format = ms ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss");
            EXPECT_EQ(TekstDatyCzasu(dt, ms), dt.toString(format)) << dt.toString(Qt::ISODateWithMs).toStdString();
        }
}

// The engines' date-time texts read by place give what the general reading of the same text gives, whatever
// number of fraction digits the engine writes (PostgreSQL drops a timestamp's trailing zeros); anything else
// is left to the general reading.
TEST(MSqlDataSilnika, ReadsTheEnginesFormsAsTheGeneralReadingDoes)
{
    const char* czytane[] = {
        "2027-01-02 19:00:05",        "2027-01-02 19:00:05.1",      "2027-01-02 19:00:05.12",
        "2027-01-02 19:00:05.123",    "2027-01-02 19:00:05.1234",   "2027-01-02 19:00:05.999999",
        "2027-01-02 19:00:05.000001", "2024-02-29 23:59:59.99",     "1899-12-30 00:00:00.5",
    };
    for (const char* tekst : czytane) {
        const std::optional<QDateTime> moment = MSqlDataSilnika(QByteArrayView(tekst));
        ASSERT_TRUE(moment) << tekst;
        EXPECT_EQ(QVariant(*moment), TMField::DoTypu(QString::fromLatin1(tekst), ftDateTime)) << tekst;
    }
    for (const char* tekst : {"2027-01-02 19:00:05.", "2027-01-02 19:00:05.12x", "2027-01-02T19:00:05.1",
                              "2027-02-30 19:00:05.1", "2027-01-02 19:00:05,1"})
        EXPECT_FALSE(MSqlDataSilnika(QByteArrayView(tekst))) << tekst;
}
