/*
 * Checks two text forms of a set of ids in both directions: the clipboard list, with a marker
 * line, a kind line and one id per line, and the short form separated by semicolons. Both writers
 * leave out negative ids. The readers treat bad entries differently: the list ends at the first
 * one, while the short form skips it and goes on.
 */
#include "framework/TekstyIdListy.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <gtest/gtest.h>

namespace TekstyIdListyTest
{

std::vector<int> Idy(const TMacSetOfIntegers& zbior)
{
    return zbior.Values();
}

TMacSetOfIntegers Zbior(std::initializer_list<int> wartosci)
{
    TMacSetOfIntegers zbior;
    for (int w : wartosci)
        zbior.Add(w);
    return zbior;
}

TEST(TekstyIdListy, TekstSchowkaListy)
{
    // The ids come out in ascending order, not in the order they were added, and -3 is dropped.
    EXPECT_EQ(ZbiorIdNaTekstListy(QStringLiteral("Towar"), Zbior({102, 15, -3})),
              QStringLiteral("QOR7_Lista\r\nTowar\r\n15\r\n102\r\n"));
    EXPECT_EQ(ZbiorIdNaTekstListy(QStringLiteral("Towar"), Zbior({})),
              QStringLiteral("QOR7_Lista\r\nTowar\r\n"));

    // A list without ids is still valid and gives true; false is for a wrong marker, a missing
    // kind line or another kind, with the message in Blad.
    struct TPrzypadek {
        const char* Opis;
        const char* Tekst;
        bool Wynik;
        const char* Blad;
        std::vector<int> Idy;
    };
    const TPrzypadek przypadki[] = {
        {"pusty zbior", "QOR7_Lista\r\nTowar\r\n", true, "", {}},
        {"male litery i LF", "qor7_lista\ntowar\n7", true, "", {7}},
        {"puste linie na brzegach", "\r\n\r\n QOR7_Lista\r\nTowar\r\n5\r\n8\r\n\r\n", true, "", {5, 8}},
        {"pusta linia konczy", "QOR7_Lista\r\nTowar\r\n5\r\n\r\n8", true, "", {5}},
        {"nie liczba konczy", "QOR7_Lista\r\nTowar\r\n5\r\nx\r\n8", true, "", {5}},
        {"ujemna konczy", "QOR7_Lista\r\nTowar\r\n5\r\n-8\r\n9", true, "", {5}},
        {"inny rodzaj", "QOR7_Lista\r\nKontrahent\r\n5", false, "Zły rodzaj danych", {}},
        {"sam znacznik", "QOR7_Lista", false, "Zły format danych", {}},
        {"zly znacznik", "Lista\r\nTowar\r\n5", false, "Zły format danych", {}},
    };
    for (const TPrzypadek& p : przypadki) {
        // The set and the message start with old contents, so each case also proves that they are
        // replaced, even when the text is refused.
        TMacSetOfIntegers idy = Zbior({99});
        QString blad = QStringLiteral("stary");
        EXPECT_EQ(TekstListyNaZbiorId(QString::fromUtf8(p.Tekst), QStringLiteral("Towar"), idy, blad),
                  p.Wynik)
            << p.Opis;
        EXPECT_EQ(blad, QString::fromUtf8(p.Blad)) << p.Opis;
        EXPECT_EQ(Idy(idy), p.Idy) << p.Opis;
    }
}

TEST(TekstyIdListy, TekstZbioruId)
{
    TMacSetOfIntegers idy = Zbior({1});
    // Spaces around a number are ignored, and the empty part, "a" and -2 are skipped, which leaves
    // 3 and 4.
    EXPECT_TRUE(TekstNaZbiorId(idy, QStringLiteral(" 3 ;; a; -2 ;4 ")));
    EXPECT_EQ(Idy(idy), std::vector<int>({3, 4}));
    // False means that no id was read; the ids from the previous call are cleared all the same.
    EXPECT_FALSE(TekstNaZbiorId(idy, QStringLiteral("   ")));
    EXPECT_TRUE(Idy(idy).empty());
    EXPECT_FALSE(TekstNaZbiorId(idy, QStringLiteral("x;-1")));

    EXPECT_EQ(ZbiorIdNaTekst(Zbior({3, -1, 4})), QStringLiteral("3;4"));
    EXPECT_EQ(ZbiorIdNaTekst(Zbior({15, 102})), QStringLiteral("15;102"));
    EXPECT_EQ(ZbiorIdNaTekst(Zbior({-5})), QString());
    EXPECT_EQ(ZbiorIdNaTekst(Zbior({})), QString());
}

} // namespace TekstyIdListyTest
