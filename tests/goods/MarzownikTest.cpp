/*
 * Checks how prices are rounded to set endings, from reading one ending's text to choosing between
 * price bands. RozbierzKoncowke and RozbierzKoncowki turn text into digit counts and values. The
 * database tests write bands with Ustaw, then create a rounder that works from them, so the
 * configuration has to be written before UtworzMarzownik is called. Whether prices are rounded as
 * net or gross depends on CenySprzedazyBrutto, which each of these tests sets first.
 */
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORMarzownik.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/goods/SlownikiTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The text must parse as an amount, since the result of FromString is dereferenced as it comes.
Currency C(const char* tekst)
{
    return *Currency::FromString(QString::fromLatin1(tekst));
}

TEST(KoncowkiTest, EndingItemsAndLists)
{
    struct Przypadek {
        QString Pozycja;
        bool Poprawna;
        int Cyfry;
        int Wartosc;
    };
    // Cyfry counts the written digits and Wartosc holds them in hundredths: "9.99" gives 3 and
    // 999, "99" gives 2 and 9900, "x,5" gives 1 and 50. A digit before an X, a third decimal or a
    // second point makes the item invalid.
    const Przypadek przypadki[] = {
        {u"X.49"_s, true, 2, 49},  {u"X.99"_s, true, 2, 99},      {u"9.99"_s, true, 3, 999},
        {u"X.X9"_s, true, 1, 9},   {u"99"_s, true, 2, 9900},      {u"x,5"_s, true, 1, 50},
        {u"1X.99"_s, false, 0, 0}, {u"X.999"_s, false, 0, 0},     {u"1.2.3"_s, false, 0, 0},
        {u"X.4a"_s, false, 0, 0},  {u"123456789"_s, false, 0, 0},
    };
    for (const auto& p : przypadki) {
        const TKoncowka k = RozbierzKoncowke(p.Pozycja);
        EXPECT_EQ(k.Poprawna, p.Poprawna) << p.Pozycja.toStdString();
        if (p.Poprawna) {
            EXPECT_EQ(k.Cyfry, p.Cyfry) << p.Pozycja.toStdString();
            EXPECT_EQ(k.Wartosc, p.Wartosc) << p.Pozycja.toStdString();
        }
    }
    TMacSetOfIntegers wartosci;
    int cyfry = 0;
    // In the lenient mode X.99 and X.49 are kept, with the spaces trimmed, and nothing is thrown
    // for 9.99, whose digit count differs, or for the malformed X.4a. X.19 at the end is not in
    // the set either.
    EXPECT_EQ(RozbierzKoncowki(u" X.99 ; X.49;9.99;X.x;X.4a;X.19"_s, wartosci, true, cyfry), 2);
    EXPECT_EQ(cyfry, 2);
    EXPECT_EQ(wartosci.Values(), (std::vector<int>{49, 99}));
    // In the strict mode a mix of two and three digits throws, and so does an unreadable item.
    EXPECT_THROW(RozbierzKoncowki(u"X.49;9.99"_s, wartosci, false, cyfry), EQORWDError);
    EXPECT_THROW(RozbierzKoncowki(u"X.49;X.4a"_s, wartosci, false, cyfry), EQORWDError);
}

class MarzownikTest : public SlownikiTest
{
protected:
    // Bands as (lower bound, direction, endings).
    void Ustaw(const QString& grupa, const QList<std::tuple<QString, int, QString>>& zakresy,
               int pilnowac = -1)
    {
        // Clearing the group first keeps a shorter list of bands from inheriting keys of a longer
        // one written earlier. It also drops PilnowacMinCeny, which comes back only when pilnowac
        // is 0 or more.
        Baza().ExecSQL(u"delete from Konfig where ParGrupa = :G"_s, {{u"G"_s, grupa}});
        for (int k = 0; k < zakresy.size(); ++k) {
            const auto& [od, kierunek, koncowki] = zakresy[k];
            Baza().ZapiszWartoscKonfiguracji(grupa, u"OdCeny%1"_s.arg(k), od);
            Baza().ZapiszWartoscKonfiguracji(grupa, u"Zaokraglanie%1"_s.arg(k), QString::number(kierunek));
            Baza().ZapiszWartoscKonfiguracji(grupa, u"Koncowki%1"_s.arg(k), koncowki);
        }
        if (pilnowac >= 0)
            Baza().ZapiszWartoscKonfiguracji(grupa, u"PilnowacMinCeny"_s, QString::number(pilnowac));
    }

    // Creates a new rounder on each call, so bands just written by Ustaw apply. Four decimals are
    // returned to show a result that was not rounded to cents.
    QString Zaokraglij(int stawka, const char* cena, const char* minimum = "0", int rodzaj = 1)
    {
        return UtworzMarzownik(&Wykazy(), rodzaj)->ZaokraglijCene(stawka, C(cena), C(minimum)).ToString(4);
    }
};

TRELVO_NA_OBU_SILNIKACH(MarzownikTest);

TEST_P(MarzownikTest, RoundsToTheBandsEndings)
{
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
    struct Przypadek {
        QString Koncowki;
        // 0 takes the nearer candidate and goes up on a tie, 1 goes down, 2 goes up. For 12.30 the
        // candidates are 11.99 and 12.49, and 12.49 is nearer.
        int Kierunek;
        const char* Cena;
        const char* Minimum;
        const char* Wynik;
    };
    // At 12.50 the ending X.00 is a tie and gives 13.00. With the minimum 10.25, going down to
    // 10.19 would fall below it, so the next candidate, 10.29, is taken. A price of 0 has no
    // candidate beneath it and gets 0.99. Empty or unreadable endings leave plain rounding to
    // cents.
    const Przypadek przypadki[] = {
        {u"X.49;X.99"_s, 0, "12.30", "0", "12.4900"}, {u"X.49;X.99"_s, 1, "12.30", "0", "11.9900"},
        {u"X.49;X.99"_s, 2, "12.30", "0", "12.4900"}, {u"X.49;X.99"_s, 0, "12.99", "0", "12.9900"},
        {u"X.00"_s, 0, "12.50", "0", "13.0000"},      {u"9.99"_s, 0, "25.00", "0", "29.9900"},
        {u"X.X9"_s, 1, "10.20", "10.10", "10.1900"},  {u"X.X9"_s, 1, "10.20", "10.25", "10.2900"},
        {u"X.99"_s, 1, "0", "0", "0.9900"},           {u""_s, 0, "12.345", "0", "12.3500"},
        {u"X.4a"_s, 0, "12.30", "0", "12.3000"},
    };
    for (const auto& p : przypadki) {
        Ustaw(u"MarzownikDet"_s, {{u"0"_s, p.Kierunek, p.Koncowki}});
        EXPECT_EQ(Zaokraglij(2300, p.Cena, p.Minimum), QString::fromLatin1(p.Wynik))
            << p.Koncowki.toStdString() << " " << p.Cena;
    }
    // Without a group: the price rounded to cents, raised to the watched minimum.
    EXPECT_EQ(Zaokraglij(2300, "7.123", "0", 3), u"7.1200"_s);
    EXPECT_EQ(Zaokraglij(2300, "7.123", "8", 3), u"8.0000"_s);
}

TEST_P(MarzownikTest, NeighbourBandsAndTheWholeUnitTest)
{
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"0"_s);
    // The first band's upper candidate 10.49 counts inside it; 10.50 would not.
    Ustaw(u"MarzownikHurt"_s, {{u"0"_s, 2, u"X.49"_s}, {u"10"_s, 2, u"X.90"_s}});
    EXPECT_EQ(Zaokraglij(0, "9.60", "0", 2), u"10.4900"_s);
    Ustaw(u"MarzownikHurt"_s, {{u"0"_s, 2, u"X.50"_s}, {u"10"_s, 2, u"X.90"_s}});
    // 9.50 is below the price and 10.50 is outside the first band, so the second band's ending
    // decides and gives 10.90.
    EXPECT_EQ(Zaokraglij(0, "9.60", "0", 2), u"10.9000"_s);
    // A band without an ending below the price takes the lower neighbour's upper bound candidate.
    Ustaw(u"MarzownikHurt"_s, {{u"0"_s, 0, u"X.99"_s}, {u"10"_s, 1, u"9.99"_s}});
    // In the second band 9.99 lies under the bound of 10 and the next candidate, 19.99, is above
    // the price.
    EXPECT_EQ(Zaokraglij(0, "15.00", "0", 2), u"9.9900"_s);

    // Bounds must rise: the third band is not loaded.
    Ustaw(u"MarzownikNoc"_s, {{u"0"_s, 0, u"X.99"_s}, {u"10"_s, 0, u"X.49"_s}, {u"10"_s, 0, u"X.19"_s}});
    auto m = UtworzMarzownik(&Wykazy(), 3);
    EXPECT_EQ(m->PodajLiczbeZakresow(), 2);
    // A band ends one cent below the next bound, here 10.00 less 0.01. The last band has no upper
    // end and reports 0.00.
    EXPECT_EQ(m->PodajDoCeny(0).ToString(2), u"9.99"_s);
    EXPECT_EQ(m->PodajDoCeny(1).ToString(2), u"0.00"_s);
    EXPECT_EQ(m->PodajCyfryKoncowki(1), 2);
    EXPECT_EQ(m->PodajKoncowki(1), std::vector<int>{49});
    // An index past the loaded bands gives an empty list and does not fail.
    EXPECT_TRUE(m->PodajKoncowki(5).empty());
}

TEST_P(MarzownikTest, GrossPricesAreRoundedAsGross)
{
    UstawKonfiguracje(u"Wykazy"_s, u"CenySprzedazyBrutto"_s, u"1"_s);
    Ustaw(u"MarzownikDet"_s, {{u"0"_s, 0, u"X.49;X.99"_s}});
    // 10.00 net is 12.30 gross, rounded to 12.49 and given back as net without rounding to cents.
    EXPECT_EQ(Zaokraglij(2300, "10.00"), ObliczNetto(2300, C("12.49")).ToString(4));
    // 12.49 divided by 1.23 is 10.15447, kept to four decimals.
    EXPECT_EQ(Zaokraglij(2300, "10.00"), u"10.1545"_s);
    // With the rate -1 no tax is added or taken off, so 12.30 is rounded as it stands.
    EXPECT_EQ(Zaokraglij(-1, "12.30"), u"12.4900"_s);
}

} // namespace
