#include "framework/Kodowanie.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace KodowanieTest
{

using Kodowanie::KonwertujKodowanie;
using Kodowanie::LiczbaLiter;
using Kodowanie::TLitery;

QByteArray Bajty(std::initializer_list<unsigned char> b)
{
    QByteArray wynik;
    for (unsigned char c : b)
        wynik += static_cast<char>(c);
    return wynik;
}

QByteArray Konwertuj(QByteArray tekst, int zrodlo, int cel)
{
    KonwertujKodowanie(tekst, zrodlo, cel);
    return tekst;
}

// The bytes iconv gives for one character in a page, to check our tables against a second source.
QByteArray ZIconv(char16_t znak, const char* strona)
{
    iconv_t cd = iconv_open(strona, "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    char wej[2] = {static_cast<char>(znak & 0xFF), static_cast<char>(znak >> 8)};
    char wyj[8] = {};
    char* pWej = wej;
    char* pWyj = wyj;
    size_t ileWej = 2;
    size_t ileWyj = sizeof(wyj);
    const size_t r = iconv(cd, &pWej, &ileWej, &pWyj, &ileWyj);
    iconv_close(cd);
    return r == static_cast<size_t>(-1) ? QByteArray() : QByteArray(wyj, pWyj - wyj);
}

TEST(Kodowanie, KazdaPolskaLiteraPrzechodziWObieStronyNaKazdejStronie)
{
    for (int strona : {1, 2, 4, 5, 6, 8}) {
        const TLitery& litery = *Kodowanie::LiteryStrony(strona);
        for (int i = 0; i < LiczbaLiter; ++i) {
            SCOPED_TRACE(testing::Message() << "strona " << strona << ", litera " << i);
            const QByteArray win(1, static_cast<char>(Kodowanie::LiteryWindows1250[i]));
            const QByteArray obca(1, static_cast<char>(litery[i]));
            EXPECT_EQ(Konwertuj(win, 0, strona), obca);
            EXPECT_EQ(Konwertuj(obca, strona, 0), win);
        }
    }
    for (int i = 0; i < LiczbaLiter; ++i) {
        const QByteArray win(1, static_cast<char>(Kodowanie::LiteryWindows1250[i]));
        const QByteArray utf8 = QString(QChar(Kodowanie::LiteryUnicode[i])).toUtf8();
        EXPECT_EQ(Konwertuj(win, 0, Kodowanie::StronaUtf8), utf8);
        EXPECT_EQ(Konwertuj(utf8, Kodowanie::StronaUtf8, 0), win);
        // ASCII has only the base letters: they go out, nothing comes back.
        EXPECT_EQ(Konwertuj(win, 0, 3), QByteArray(1, static_cast<char>(Kodowanie::LiteryAscii[i])));
        EXPECT_EQ(Konwertuj(QByteArray(1, static_cast<char>(Kodowanie::LiteryAscii[i])), 3, 0),
                  QByteArray(1, static_cast<char>(Kodowanie::LiteryAscii[i])));
    }
}

TEST(Kodowanie, TabliceStronZnanychIconvZgadzajaSieZIconv)
{
    const std::pair<const TLitery*, const char*> strony[] = {{&Kodowanie::LiteryWindows1250, "CP1250"},
                                                             {&Kodowanie::LiteryLatin2, "CP852"},
                                                             {&Kodowanie::LiteryIso8859_2, "ISO-8859-2"}};
    for (const auto& [litery, nazwa] : strony)
        for (int i = 0; i < LiczbaLiter; ++i)
            EXPECT_EQ(ZIconv(Kodowanie::LiteryUnicode[i], nazwa),
                      QByteArray(1, static_cast<char>((*litery)[i])))
                << nazwa << ", litera " << i;
}

TEST(Kodowanie, PrzypadkiBrzegowe)
{
    // Z a ż ó ł ć to Mazovia and back.
    const QByteArray win = Bajty({0x5A, 0x61, 0xBF, 0xF3, 0xB3, 0xE6});
    EXPECT_EQ(Konwertuj(win, 0, 2), Bajty({0x5A, 0x61, 0xA7, 0xA2, 0x92, 0x8D}));
    EXPECT_EQ(Konwertuj(Bajty({0x5A, 0x61, 0xA7, 0xA2, 0x92, 0x8D}), 2, 0), win);
    // Ł ó d ź to ASCII.
    EXPECT_EQ(Konwertuj(Bajty({0xA3, 0xF3, 'd', 0x9F}), 0, 3), QByteArray("Lodz"));
    // Ą Ś Ź to ISO 8859-2 and back.
    EXPECT_EQ(Konwertuj(Bajty({0xA5, 0x8C, 0x8F}), 0, 8), Bajty({0xA1, 0xA6, 0xAC}));
    EXPECT_EQ(Konwertuj(Bajty({0xA1, 0xA6, 0xAC}), 8, 0), Bajty({0xA5, 0x8C, 0x8F}));
    // The euro sign has no place in Latin 2: the byte stays.
    EXPECT_EQ(Konwertuj(Bajty({0x80, 0xB9}), 0, 1), Bajty({0x80, 0xA5}));
    // A negative or equal pair of pages leaves the text alone.
    EXPECT_EQ(Konwertuj(win, -1, 2), win);
    EXPECT_EQ(Konwertuj(win, 2, -1), win);
    EXPECT_EQ(Konwertuj(win, 2, 2), win);
    EXPECT_EQ(Konwertuj(win, 3, 0), win);
}

TEST(Kodowanie, InneZnakiMiedzyStronamiZnanymiIconv)
{
    // é is no Polish letter, yet both pages hold it: it is carried over rather than left as a wrong letter.
    EXPECT_EQ(Konwertuj(Bajty({0xE9}), 0, 1), Bajty({0x82}));
    EXPECT_EQ(Konwertuj(Bajty({0x82}), 1, 0), Bajty({0xE9}));
    // The DOS pages know only the Polish letters.
    EXPECT_EQ(Konwertuj(Bajty({0xE9}), 0, 2), Bajty({0xE9}));
}

TEST(Kodowanie, Utf8IWindows1250)
{
    EXPECT_EQ(Konwertuj(Bajty({0xB3}), 0, 7), Bajty({0xC5, 0x82}));
    EXPECT_EQ(Konwertuj(Bajty({0xC5, 0x82}), 7, 0), Bajty({0xB3}));
    // ü and the euro sign are in Windows-1250; ø is not.
    EXPECT_EQ(Konwertuj(QString::fromUtf8("ü€ø").toUtf8(), 7, 0), Bajty({0xFC, 0x80, '?'}));
    // Conversion stops at the first zero byte.
    EXPECT_EQ(Kodowanie::Utf8NaAnsi(QByteArray("ab\0cd", 5)), QByteArray("ab"));
    EXPECT_EQ(Kodowanie::AnsiNaUtf8(QByteArray("ab\0cd", 5)), QByteArray("ab"));
    const QByteArray zdanie = Bajty({'Z', 'a', 0xBF, 0xF3, 0xB3, 0xE6, ' ', 0x67, 0xEA, 0x9C, 0x6C, 0xB9});
    EXPECT_EQ(Konwertuj(Konwertuj(zdanie, 0, 7), 7, 0), zdanie);
    EXPECT_EQ(QString::fromUtf8(Konwertuj(zdanie, 0, 7)), QStringLiteral("Zażółć gęślą"));
}

TEST(Kodowanie, NazwyStron)
{
    const char* const nazwy[] = {"WINDOWS-1250", "LATIN 2", "MAZOVIA", "ASCII",     "DOS",
                                 "LOGIC",        "CSK",     "UTF8",    "ISO_8859_2"};
    for (int i = 0; i < Kodowanie::LiczbaStron; ++i)
        EXPECT_EQ(Kodowanie::NazwaKodowania(i), QString::fromLatin1(nazwy[i]));
    EXPECT_TRUE(Kodowanie::NazwaKodowania(9).isEmpty());
    EXPECT_TRUE(Kodowanie::NazwaKodowania(-1).isEmpty());
}

} // namespace KodowanieTest
