// Typed parameters: what each value type stores, shows and steps to within its bounds, whatever the form of
// the value handed in.

#include "config/QORWalidatorParametru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/dtTools.h"

#include <gtest/gtest.h>

namespace
{

struct Parametr {
    TMCfgParam P{QStringLiteral("P"), QString()};
    Parametr(int typ, const QString& domyslna, const QString& dolna, const QString& gorna,
             const QString& wartosc = QString())
    {
        TQORWalidatorParametru::Powiaz(P, std::make_shared<TQORWalidatorParametru>(typ, domyslna, dolna, gorna));
        P.SetValue(wartosc);
    }
    // Stores the text and gives the stored text.
    QString Zapisz(const QString& tekst)
    {
        P.SetAsString(tekst);
        return P.GetValue();
    }
};

struct Przypadek {
    QString Przed;
    QString Tekst;
    QString Zapisany;
};

void Sprawdz(int typ, const QString& domyslna, const QString& dolna, const QString& gorna,
             std::initializer_list<Przypadek> przypadki)
{
    for (const Przypadek& c : przypadki) {
        Parametr p(typ, domyslna, dolna, gorna, c.Przed);
        EXPECT_EQ(p.Zapisz(c.Tekst), c.Zapisany)
            << "type " << typ << " stored " << c.Przed.toStdString() << " text " << c.Tekst.toStdString();
    }
}

TEST(WalidatorParametru, LiczbaCalkowitaWGranicach)
{
    Sprawdz(4, QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("10"),
            {{"", "25", "10"}, {"", "-3", "1"}, {"7", "siedem", "7"}, {"7", "", "10"}, {"", " 4 ", "4"}});
    // A bound that is no number leaves that side open.
    Sprawdz(4, QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("10"), {{"", "-500", "-500"}});

    Parametr p(4, QString(), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("40"));
    EXPECT_EQ(p.P.GetAsInteger(), 10) << "a stored value out of range reads clamped";
    p.P.SetAsExtended(3.5);
    EXPECT_EQ(p.P.GetValue(), "4");
    p.P.SetAsInteger(10);
    bool wDol = false;
    p.P.OnBtnClick(p.P, wDol);
    EXPECT_EQ(p.P.GetValue(), "10");
    wDol = true;
    p.P.OnBtnClick(p.P, wDol);
    EXPECT_EQ(p.P.GetValue(), "9");
}

TEST(WalidatorParametru, Data)
{
    const QString dzis = TdtTools::ToString(TdtTools::Date(), TdtTools::dtfCompact);
    const QString dolna = QStringLiteral("20200101"), gorna = QStringLiteral("20301231");
    Sprawdz(5, QString(), dolna, gorna,
            {{"", "20250615134500", "20250615000000"},
             {"", "20100101", "20200101000000"},
             {"", "20990101", "20301231000000"},
             {"", "bzdura", dzis}});
    // Today is clamped too.
    Sprawdz(5, QString(), QStringLiteral("20990101"), QString(), {{"", "bzdura", "20990101000000"}});

    Parametr p(5, QString(), dolna, gorna);
    EXPECT_EQ(p.P.GetAsDateTime(), TdtTools::Date()) << "an empty stored text reads as today";
    p.P.SetText(QStringLiteral("2024-02-29"));
    EXPECT_EQ(p.P.GetText(true), QStringLiteral("2024-02-29"));
    EXPECT_THROW(p.P.SetText(QStringLiteral("jutro")), EMException);
    EXPECT_EQ(p.P.GetValue(), QStringLiteral("20240229000000"));

    // The calendar offers only the days within the bounds; a bound that is no date leaves its side open.
    TMCfgParam::TCalendarRecord kalendarz;
    p.P.OnPrepareCalendar(p.P, kalendarz);
    EXPECT_EQ(kalendarz.Date, TDateTime::EncodeDate(2024, 2, 29));
    EXPECT_EQ(kalendarz.MinDate, TDateTime::EncodeDate(2020, 1, 1));
    EXPECT_EQ(kalendarz.MaxDate, TDateTime::EncodeDate(2030, 12, 31));
    Parametr otwarty(5, QString(), QStringLiteral("kiedyś"), QString(), QStringLiteral("20250101"));
    TMCfgParam::TCalendarRecord bezGranic;
    bezGranic.MaxDate = TDateTime::EncodeDate(2026, 1, 1);
    otwarty.P.OnPrepareCalendar(otwarty.P, bezGranic);
    EXPECT_FALSE(bezGranic.MinDate.has_value());
    EXPECT_EQ(bezGranic.MaxDate, TDateTime::EncodeDate(2026, 1, 1));
    EXPECT_EQ(bezGranic.Date, TDateTime::EncodeDate(2025, 1, 1));
}

TEST(WalidatorParametru, Katalog)
{
    Sprawdz(6, QStringLiteral("C:\\Dane"), QString(), QString(),
            {{"", "C:\\Eksport\\ ", "C:\\Eksport"}, {"", "  ", "C:\\Dane"}, {"", "/tmp/x", "/tmp/x"}});

    Parametr p(6, QString(), QString(), QString(), QStringLiteral("C:\\Stary"));
    QString pokazany;
    TQORWalidatorParametru::UstawWyborKatalogu([&](QString& s) {
        pokazany = s;
        s = QStringLiteral("D:\\Nowy\\");
        return true;
    });
    bool przyjety = false;
    p.P.OnBtnClick(p.P, przyjety);
    EXPECT_TRUE(przyjety);
    EXPECT_EQ(pokazany, QStringLiteral("C:\\Stary"));
    EXPECT_EQ(p.P.GetValue(), QStringLiteral("D:\\Nowy"));
    TQORWalidatorParametru::UstawWyborKatalogu([](QString&) { return false; });
    p.P.OnBtnClick(p.P, przyjety);
    EXPECT_FALSE(przyjety);
    EXPECT_EQ(p.P.GetValue(), QStringLiteral("D:\\Nowy"));
    TQORWalidatorParametru::UstawWyborKatalogu({});
}

TEST(WalidatorParametru, LiczbaDziesietna)
{
    Sprawdz(8, QStringLiteral("1"), QStringLiteral("0|2"), QStringLiteral("100|3"),
            {{"", "1", "1.00"}, {"", "1.23456", "1.235"}, {"", "150", "100.00"}, {"", "-1", "0.00"},
             {"5", "abc", "5.00"}, {"5", "", "1.00"}, {"", "2,5", "2.50"}});
    // Without "|" from 1 to 4 decimals; counts that are no numbers keep their defaults, and the most is never
    // below the least.
    Sprawdz(8, QString(), QString(), QString(), {{"", "3", "3.0"}, {"", "3.123456", "3.1235"}});
    Sprawdz(8, QString(), QStringLiteral("|x"), QStringLiteral("|0"), {{"", "3.26", "3.3"}});

    Parametr p(8, QString(), QStringLiteral("0|2"), QStringLiteral("100|3"), QStringLiteral("2.5"));
    EXPECT_EQ(p.P.GetAsString(), QStringLiteral("2.50"));
    EXPECT_DOUBLE_EQ(p.P.GetAsExtended(), 2.5);
}

TEST(WalidatorParametru, KrokLiczbyDziesietnej)
{
    const struct {
        const char* Gorna;
        const char* Przed;
        bool WDol;
        double Po;
    } kroki[] = {
        {"", "2.5", false, 3},   {"", "2.5", true, 2},       {"", "3", false, 4},
        {"", "3", true, 2},      {"10.5", "10.2", false, 10.2}, {"10.5", "9", false, 10},
    };
    for (const auto& k : kroki) {
        Parametr p(8, QString(), QString(), QLatin1String(k.Gorna), QLatin1String(k.Przed));
        bool wDol = k.WDol;
        p.P.OnBtnClick(p.P, wDol);
        EXPECT_DOUBLE_EQ(p.P.GetAsExtended(), k.Po) << k.Przed << (k.WDol ? " down" : " up");
    }
}

TEST(WalidatorParametru, NumerLubBrak)
{
    Sprawdz(9, QString(), QString(), QString(),
            {{"", "", "-1"}, {"", "2000000000", "999999999"}, {"", "-5", "-1"}, {"12", "x", "12"}, {"", "42", "42"}});
    Parametr p(9, QString(), QString(), QString(), QStringLiteral("-1"));
    EXPECT_EQ(p.P.GetAsString(), QString());
    EXPECT_EQ(p.P.GetAsInteger(), -1);
    p.P.SetAsInteger(7);
    EXPECT_EQ(p.P.GetAsString(), QStringLiteral("7"));
}

TEST(WalidatorParametru, IndeksListy)
{
    Parametr p(7, QString(), QString(), QString());
    p.P.SetDropList({QStringLiteral("pierwsza"), QStringLiteral("druga"), QStringLiteral("trzecia")});
    for (auto [zapisany, pokazany] : {std::pair{"5", "trzecia"}, std::pair{"-2", "pierwsza"},
                                      std::pair{"1", "druga"}, std::pair{"bzdura", "pierwsza"}}) {
        p.P.SetValue(QLatin1String(zapisany));
        EXPECT_EQ(p.P.GetText(true), QLatin1String(pokazany)) << zapisany;
    }
    p.P.SetText(QStringLiteral("trzecia"), 2);
    EXPECT_EQ(p.P.GetValue(), QStringLiteral("2"));
    p.P.SetText(QStringLiteral("?"), 3);
    EXPECT_EQ(p.P.GetValue(), QStringLiteral("2")) << "an index past the list is ignored";
    p.P.SetDropList({});
    EXPECT_EQ(p.P.GetText(true), QString());
}

TEST(WalidatorParametru, ZleDaneNigdyNieZglaszajaBledu)
{
    const QString zle[] = {QStringLiteral("x|y"), QStringLiteral("||"), QStringLiteral("1e999"),
                           QStringLiteral("nan"), QStringLiteral("99999999999999999999")};
    for (int typ : {4, 5, 8, 9})
        for (const QString& granica : zle)
            for (const QString& tekst : zle) {
                Parametr p(typ, tekst, granica, granica, tekst);
                EXPECT_NO_THROW({
                    p.P.SetAsString(tekst);
                    p.P.SetAsExtended(std::numeric_limits<double>::infinity());
                    p.P.SetAsExtended(std::numeric_limits<double>::quiet_NaN());
                    (void)p.P.GetAsString();
                    (void)p.P.GetAsInteger();
                    (void)p.P.GetAsExtended();
                    (void)p.P.GetAsDateTime();
                }) << "type " << typ << " " << tekst.toStdString();
            }
}

} // namespace
