#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Code pages in which the suite's text files and spreadsheets hold Polish letters, by their numbers:
// 0 Windows-1250, 1 Latin 2 (IBM 852), 2 Mazovia, 3 ASCII (base letters), 4 DOS, 5 LOGIC, 6 CSK, 7 UTF-8,
// 8 ISO 8859-2. Windows-1250 is the 8-bit page that UTF-8 texts are converted to and from.
namespace Kodowanie
{

constexpr int LiczbaStron = 9;
constexpr int LiczbaLiter = 18;
constexpr int StronaUtf8 = 7;

using TLitery = std::array<unsigned char, LiczbaLiter>;

// The 18 letters with diacritics in the order of every table below (Ż before Ź).
inline constexpr std::array<char16_t, LiczbaLiter> LiteryUnicode = {u'Ą', u'Ć', u'Ę', u'Ł', u'Ń', u'Ó',
                                                                    u'Ś', u'Ż', u'Ź', u'ą', u'ć', u'ę',
                                                                    u'ł', u'ń', u'ó', u'ś', u'ż', u'ź'};

// One table per 8-bit page: the byte of each letter. The engine's letter conversion and the framework's
// code-page conversion both read these, so a page is defined in one place only.
inline constexpr TLitery LiteryWindows1250 = {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0xAF, 0x8F,
                                              0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0xBF, 0x9F};
inline constexpr TLitery LiteryLatin2 = {0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0xBD, 0x8D,
                                         0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xBE, 0xAB};
inline constexpr TLitery LiteryMazovia = {0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA1, 0xA0,
                                          0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA7, 0xA6};
// ASCII has no such letters: each becomes its base letter, so the page can be written but not read back.
inline constexpr TLitery LiteryAscii = {'A', 'C', 'E', 'L', 'N', 'O', 'S', 'Z', 'Z',
                                        'a', 'c', 'e', 'l', 'n', 'o', 's', 'z', 'z'};
inline constexpr TLitery LiteryDos = {0x80, 0x82, 0x84, 0x8B, 0x8D, 0x8E, 0x92, 0x97, 0x99,
                                      0xA0, 0xA2, 0xA4, 0xAB, 0xAD, 0xAE, 0xB2, 0xB7, 0xB9};
inline constexpr TLitery LiteryLogic = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x88, 0x87,
                                        0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x91, 0x90};
inline constexpr TLitery LiteryCsk = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
                                      0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8};
inline constexpr TLitery LiteryIso8859_2 = {0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAF, 0xAC,
                                            0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBF, 0xBC};

// Letter table of a page number; null for UTF-8 and for numbers outside 0 to 8.
const TLitery* LiteryStrony(int strona);

// Name of a page for pick lists; empty for numbers outside 0 to 8.
QString NazwaKodowania(int strona);

// Converts an 8-bit text between two pages in place. Either page 7 converts between UTF-8 and Windows-1250
// whatever the other page; a negative or equal pair leaves the text alone. Between two 8-bit pages every
// character that both pages hold is carried over; a byte the target cannot show stays as it was.
void KonwertujKodowanie(QByteArray& tekst, int zrodlo, int cel);

// Windows-1250 to UTF-8 and back, up to the first zero byte; a character Windows-1250 lacks becomes "?".
QByteArray AnsiNaUtf8(const QByteArray& tekst);
QByteArray Utf8NaAnsi(const QByteArray& tekst);
// The same for text already decoded, without the round trip through UTF-8.
QByteArray TekstNaAnsi(QStringView tekst);

// A text as a workbook export writes it for a code page: through Windows-1250 to page `strona` and back, so
// that the spreadsheet import reads it as it would read that page; page 0 leaves the text alone.
QString TekstWStronieKodowej(const QString& tekst, int strona);

} // namespace Kodowanie
