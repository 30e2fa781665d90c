#include "app/engine/KodowanieTekstu.h"

#include <gtest/gtest.h>

// The 18 letters in the order Ą Ć Ę Ł Ń Ó Ś Ż Ź ą ć ę ł ń ó ś ż ź, as each
// code page of an input file writes them.
TEST(KodowanieTekstu, PolishLettersComeThroughEveryInputPage)
{
    const QString litery = QStringLiteral("ĄĆĘŁŃÓŚŻŹąćęłńóśżź");
    const struct {
        int strona;
        QByteArray bajty;
    } strony[] = {
        {0, "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\xAF\x8F\xB9\xE6\xEA\xB3\xF1\xF3\x9C\xBF\x9F"},
        {1, "\xA4\x8F\xA8\x9D\xE3\xE0\x97\xBD\x8D\xA5\x86\xA9\x88\xE4\xA2\x98\xBE\xAB"},
        {2, "\x8F\x95\x90\x9C\xA5\xA3\x98\xA1\xA0\x86\x8D\x91\x92\xA4\xA2\x9E\xA7\xA6"},
        {7, litery.toUtf8()},
    };
    for (const auto& s : strony) {
        EXPECT_EQ(TKodowanieTekstu::Dekoduj(s.bajty, s.strona), litery) << s.strona;
        EXPECT_EQ(TKodowanieTekstu::Koduj(litery, s.strona), s.bajty) << s.strona;
        EXPECT_EQ(TKodowanieTekstu::Dekoduj("Kod 12;ab", s.strona), "Kod 12;ab");
    }
    // ASCII has no such letters: written, they become their base letters.
    EXPECT_EQ(TKodowanieTekstu::Koduj(litery, 3), "ACELNOSZZacelnoszz");
    EXPECT_EQ(TKodowanieTekstu::Dekoduj("Lodz", 3), "Lodz");
}

TEST(KodowanieTekstu, OtherCharactersOfWindows1250AreKept)
{
    // Letters beyond the 18 and signs such as the euro survive a UTF-8 input.
    EXPECT_EQ(TKodowanieTekstu::Koduj(QStringLiteral("Müller 5€"), 0), "M\xFCller 5\x80");
    EXPECT_EQ(TKodowanieTekstu::Dekoduj("M\xFCller 5\x80", 0), QStringLiteral("Müller 5€"));
    EXPECT_EQ(TKodowanieTekstu::Koduj(QStringLiteral("日本"), 0), "??");
}

// A long text of an 8-bit page, ASCII runs and other bytes anywhere among them, NULs too, reads as its bytes
// one by one.
TEST(KodowanieTekstu, ALongTextReadsAsItsBytesOneByOne)
{
    QByteArray wszystkie;
    for (int b = 0; b < 256; ++b)
        wszystkie += char(b);
    QByteArray ascii(40, 'k');
    ascii[17] = '\xB9';
    ascii[33] = '\0';
    const QByteArray teksty[] = {wszystkie, ascii, ascii.left(16), ascii.left(31) + wszystkie.mid(120, 20)};
    for (int strona = 0; strona < TKodowanieTekstu::StronaUtf8; ++strona) {
        for (const QByteArray& t : teksty) {
            QString poJednym;
            for (const char b : t)
                poJednym += TKodowanieTekstu::Dekoduj(QByteArrayView(&b, 1), strona);
            EXPECT_EQ(TKodowanieTekstu::Dekoduj(t, strona), poJednym) << strona;
        }
    }
}
