/*
 * Checks the barcode functions with tables of inputs and expected results, with no fixture,
 * database or window. The functions answer partly through reference or pointer arguments, so the
 * tests hand them local copies and flags preset to a value that a missing write would leave
 * visible.
 */
#include "goods/KodyKreskowe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

struct Uzupelnienie {
    void (*Funkcja)(QString&);
    QString Wejscie;
    QString Wynik;
};

TEST(KodyKreskoweTest, CompletersGiveCodesOfTheirLengthWithTheCheckDigit)
{
    const Uzupelnienie przypadki[] = {
        {UzupelnijEAN13, u"590123412345"_s, u"5901234123457"_s},
        {UzupelnijEAN13, u"5901234123450"_s, u"5901234123457"_s},
        {UzupelnijEAN13, u""_s, u"0000000000000"_s},
        {UzupelnijEAN8, u"1234567"_s, u"12345670"_s},
        {UzupelnijEAN8, u"12-34"_s, u"12340002"_s},
        {UzupelnijEAN8, u""_s, u"00000000"_s},
        {UzupelnijUPCA, u"036000291452"_s, u"036000291452"_s},
        {UzupelnijUPCA, u"36000291452"_s, u"36000291452"_s},
        {UzupelnijUPCA, u"3600029145"_s, u"36000291452"_s},
        {UzupelnijUPCA, u""_s, u"00000000000"_s},
    };
    for (const auto& p : przypadki) {
        // The functions complete the code in place, so each case works on a copy and keeps its
        // input for the failure message. For "12-34" the dash is dropped, zeros on the right make
        // 1234000, and the check digit 2 follows.
        QString kod = p.Wejscie;
        p.Funkcja(kod);
        EXPECT_EQ(kod, p.Wynik) << p.Wejscie.toStdString();
    }
}

TEST(KodyKreskoweTest, CheckDigitStatusAndEanShape)
{
    const std::pair<QString, int> statusy[] = {
        {u"5901234123457"_s, 2}, {u"5901234123450"_s, 3}, {u"12345670"_s, 0},
        {u"12345671"_s, 1},      {u"123456789012"_s, 4},  {u"59012341234A7"_s, 4},
    };
    for (const auto& [kod, status] : statusy)
        EXPECT_EQ(SprawdzCyfreKontrolnaEAN(kod), status) << kod.toStdString();

    bool od2 = true;
    // The form is judged, not the check digit: 20012345 passes although the digits 2001234 would
    // need a 2 at the end.
    EXPECT_TRUE(CzyKodEAN(u"20012345"_s, &od2));
    EXPECT_TRUE(od2);
    od2 = true;
    EXPECT_FALSE(CzyKodEAN(u"2001234"_s, &od2));
    EXPECT_FALSE(od2);
    EXPECT_TRUE(CzyKodEAN(u"5901234123457"_s));
}

TEST(KodyKreskoweTest, PriceCheckDigitOfFourAndFiveDigitFields)
{
    struct Przypadek {
        QString Cyfry;
        int Szerokosc;
        QString Wynik;
        bool Poprawna;
    };
    const Przypadek przypadki[] = {
        {u"2875"_s, 4, u"9"_s, true},  {u"14685"_s, 5, u"6"_s, true}, {u"0000"_s, 4, u"0"_s, true},
        {u"00000"_s, 5, u"0"_s, true}, {u"285"_s, 4, u"3"_s, true},   {u"123456"_s, 6, u"0"_s, false},
    };
    for (const auto& p : przypadki) {
        // Starts as the opposite of the expected flag, so the check fails if the function leaves
        // it unset.
        bool poprawna = !p.Poprawna;
        EXPECT_EQ(PodajCyfreKontrolnaCeny(p.Cyfry, p.Szerokosc, poprawna), p.Wynik) << p.Cyfry.toStdString();
        EXPECT_EQ(poprawna, p.Poprawna);
    }
    // A shorter field is read with zeros in front.
    bool poprawna = false;
    EXPECT_EQ(PodajCyfreKontrolnaCeny(u"285"_s, 4, poprawna),
              PodajCyfreKontrolnaCeny(u"0285"_s, 4, poprawna));
}

} // namespace
