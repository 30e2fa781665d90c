#include "documents/RegulyTypowDokumentu.h"
#include "documents/TypyNumerow.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(RegulyTypowDokumentu, LotMovementKindOfEveryTypeEdge)
{
    struct Przypadek {
        int Typ, Opcja1, Opcja4, Rodzaj;
    };
    const Przypadek przypadki[] = {
        {0, 0, 0, 0},   {-3, 0, 0, 0},  {1000, 0, 0, 0}, {982, 0, 0, 0},  {981, 0, 0, 12}, {983, 0, 0, 12},
        {998, 0, 0, 0}, {999, 0, 0, 0}, {116, 0, 0, 12}, {117, 0, 0, 12}, {118, 0, 0, 12}, {115, 0, 0, 0},
        {119, 0, 0, 0}, {124, 0, 0, 0}, {125, 0, 0, 11}, {33, 0, 2, 0},   {33, 0, 1, 0},   {33, 0, 3, 15},
        {6, 2, 0, 10},  {6, 1, 0, 12},  {80, 1, 0, 14},  {80, 0, 0, 13},  {14, 0, 0, 1},   {16, 0, 0, 2},
        {2, 0, 0, 3},   {12, 0, 0, 4},  {26, 0, 0, 5},   {82, 0, 0, 6},   {88, 0, 0, 7},   {78, 0, 0, 8},
        {100, 0, 0, 9}, {21, 0, 0, 10}, {35, 0, 0, 16},  {37, 0, 0, 17},  {73, 0, 0, 18},  {1, 0, 0, 12},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PodajRodzajRuchuPartii(p.Typ, p.Opcja1, p.Opcja4), p.Rodzaj)
            << p.Typ << " " << p.Opcja1 << " " << p.Opcja4;
}

TEST(RegulyTypowDokumentu, RightAskedForATypeFollowsItsOption)
{
    struct Przypadek {
        int Typ, Opcja1, Prawo;
    };
    const Przypadek przypadki[] = {
        {1, 5, 30},   {1, 0, 29},   {5, 2, 30},  {5, 1, 31},   {63, 1, 31},  {8, 0, 30},  {981, 0, 16},
        {998, 0, 16}, {999, 0, 16}, {21, 0, 27}, {49, 0, 219}, {90, 0, 130}, {56, 0, 61}, {128, 0, 16},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PodajUprawnienieTypuDokumentu(p.Typ, p.Opcja1), p.Prawo) << p.Typ << " " << p.Opcja1;
}

TEST(RegulyTypowDokumentu, EarliestReceiptDayOfAnInvoice)
{
    struct Przypadek {
        TDateTime Faktura, Paragon;
    };
    const Przypadek przypadki[] = {
        {TDateTime::EncodeDate(2020, 1, 15) + 0.75, TDateTime::EncodeDate(2019, 10, 17)},
        {TDateTime::EncodeDate(2020, 1, 16), TDateTime::EncodeDate(2020, 1, 1)},
        {TDateTime::EncodeDate(2020, 2, 15), TDateTime::EncodeDate(2020, 1, 1)},
        {TDateTime::EncodeDate(2021, 1, 5) + 0.5, TDateTime::EncodeDate(2020, 12, 1)},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PodajNajwczesniejszaDateParagonuDoFaktury(p.Faktura), p.Paragon) << p.Faktura.Value();
}

TEST(RegulyTypowDokumentu, StoredTypeLosesTheParkedMarkerAndFallsBackTo999)
{
    int typ = 0;
    EXPECT_TRUE(RozdzielTypDokumentu(10005, typ));
    EXPECT_EQ(typ, 5);
    for (int wartosc : {0, 1000, 10000}) {
        RozdzielTypDokumentu(wartosc, typ);
        EXPECT_EQ(typ, 999) << wartosc;
    }
}

TEST(TypyNumerow, NamesAndDefaultFormatsLetterForLetter)
{
    EXPECT_EQ(NazwaTypuNumeru(23), u"Zamrożony ramanent"_s);
    EXPECT_EQ(NazwaTypuNumeru(150), u"Zwort do paragonu z NIP 450zł"_s);
    EXPECT_EQ(NazwaTypuNumeru(93), u"Zamówienie kuchene"_s);
    EXPECT_EQ(DomyslnyFormatNumeru(93), u"\\k\\2N"_s);
    EXPECT_EQ(NazwaTypuNumeru(115), QString());
    EXPECT_EQ(DomyslnyFormatNumeru(115), QString());
    EXPECT_EQ(NazwaTypuNumeru(121), u"MPOS - Otwarcie zmiany na kasie"_s);
    EXPECT_EQ(DomyslnyFormatNumeru(121), QString());
    EXPECT_EQ(DomyslnyFormatNumeru(26), u"KP/\\r\\M\\D/\\N"_s);
    EXPECT_EQ(DomyslnyFormatNumeru(153), u"\\BKOFVSZ/\\r/\\N"_s);
}

TEST(TypyNumerow, ListHoldsThe138CodesInOrder)
{
    const auto lista = ListaTypowNumerow();
    ASSERT_EQ(lista.size(), 138u);
    EXPECT_EQ(lista.front(), 0);
    EXPECT_EQ(lista[3], 141);
    EXPECT_EQ(lista.back(), 151);
    QSet<int> kody(lista.begin(), lista.end());
    EXPECT_EQ(kody.size(), 138);
    for (int brak : {93, 99, 100, 121, 122, 123, 124})
        EXPECT_FALSE(kody.contains(brak)) << brak;
    for (int kod : lista)
        EXPECT_FALSE(NazwaTypuNumeru(kod).isEmpty()) << kod;
}

TEST(TypyNumerow, NumberingTypeOfADocument)
{
    struct Przypadek {
        int Typ, Opcja1, Opcja2, Opcja3, Opcja5, FormaPlat;
        bool Jest;
        int Numer;
    };
    const Przypadek przypadki[] = {
        {999, 0, 0, 0, 0, 0, false, 0},  {12, 0, 0, 0, 0, 0, false, 0},   {51, 3, 0, 1, 0, 4, true, 111},
        {51, 0, 0, 2, 0, 0, true, 26},   {51, 1, 0, 0, 0, 0, true, 27},   {51, 1, 0, 0, 0, 2, true, 28},
        {121, 0, 2, 0, 0, 0, false, 0},  {121, 3, 2, 0, 0, 0, true, 128}, {121, 1, 0, 1, 0, 0, true, 130},
        {39, 4, 0, 2, 0, 0, true, 75},   {39, 4, 0, 3, 0, 0, true, 77},   {39, 1, 0, 1, 0, 0, true, 66},
        {31, 6, 3, 0, 0, 0, true, 89},   {31, 0, 3, 0, 0, 0, true, 5},    {31, 0, 0, 0, 0, 0, true, 0},
        {2, 0, 0, 0, 0, 0, true, 3},     {2, 0, 0, 0, 1, 0, true, 82},    {8, 5, 0, 0, 0, 0, true, 150},
        {8, 4, 0, 0, 0, 0, true, 11},    {33, 6, 0, 0, 0, 0, true, 143},  {33, 9, 0, 0, 0, 0, true, 6},
        {34, 8, 0, 0, 0, 0, true, 153},  {116, 0, 1, 0, 0, 0, true, 105}, {116, 0, 2, 0, 0, 0, true, 106},
        {981, 0, 0, 0, 0, 0, true, 140},
    };
    for (const Przypadek& p : przypadki) {
        int numer = -1;
        EXPECT_EQ(TypNumeruDokumentu(p.Typ, p.Opcja1, p.Opcja2, p.Opcja3, p.Opcja5, p.FormaPlat, numer),
                  p.Jest)
            << p.Typ;
        if (p.Jest) {
            EXPECT_EQ(numer, p.Numer) << p.Typ << " " << p.Opcja1 << " " << p.Opcja2 << " " << p.Opcja3;
        }
    }
}

} // namespace
