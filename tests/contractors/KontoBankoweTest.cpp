/*
 * Checks the country table and the account number check through tables of cases, each printing its
 * input when it fails.
 */
#include "contractors/KontoBankowe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The number joins the values of both letters, counted from A = 10 to Z = 35: P is 25 and L is 21,
// so PL gives 2521. Two letters outside the table still give a number, XX 3333, but length -1; a
// code of another length gives -1 twice.
TEST(KontoBankoweTest, CountryTableGivesLengthAndLetterNumber)
{
    struct {
        QString kod;
        int dlugosc, numer;
    } przypadki[] = {
        {u"pl"_s, 28, 2521}, {u"DE"_s, 22, 1314}, {u"CR"_s, 21, 1227}, {u"NO"_s, 15, 2324}, {u"VG"_s, 24, 3116},
        {u"XX"_s, -1, 3333}, {u"P"_s, -1, -1},    {u"POL"_s, -1, -1},
    };
    for (const auto& p : przypadki) {
        // Starting from 0 shows that the call writes both results even for a bad code.
        int dlugosc = 0, numer = 0;
        IBANPobierzDaneKraju(p.kod, dlugosc, numer);
        EXPECT_EQ(dlugosc, p.dlugosc) << p.kod.toStdString();
        EXPECT_EQ(numer, p.numer) << p.kod.toStdString();
    }
}

// A number without a country prefix is taken as Polish and needs 26 digits. Spaces are ignored,
// but dashes, dots and tabs are refused.
TEST(KontoBankoweTest, AccountNumberCheck)
{
    struct {
        QString numer;
        bool poprawny;
    } przypadki[] = {
        {u"61 1090 1014 0000 0712 1981 2874"_s, true}, // domestic, grouped
        {u"61109010140000071219812874"_s, true},
        {u"6110901014000007121981287"_s, false},   // 25 digits
        {u"611090101400000712198128740"_s, false}, // 27 digits
        {u"pl61109010140000071219812874"_s, true},
        {u"PL61 1090 1014 0000 0712 1981 2874"_s, true},
        {u"PL61-1090-1014-0000-0712-1981-2874"_s, false},
        {u"PL61.1090101400000712198128 74"_s, false},
        {u"PL61\t1090101400000712198128 74"_s, false},
        {u"PL61109010140000071219812875"_s, false}, // one digit changed
        {u"PL16109010140000071219812874"_s, false}, // check digits swapped
        {u"NO9386011117947"_s, true},               // 15 characters
        {u"NO938601111794"_s, false},               // 14 never pass
        {u"DE89370400440532013000"_s, true},
        {u"CR9001520200102628406"_s, true},         // 21 characters
        {u"CR05015202001026284066"_s, false},       // 22 is not the length here
        {u"US64SVBKUS6S3300958879"_s, false},       // no such country in the table
        {u"GB82WEST12345698765432"_s, false},       // letters in the account part
        {u"               "_s, false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzNumerKonta(p.numer), p.poprawny) << p.numer.toStdString();
}

} // namespace
