#pragma once

#include <QByteArray>
#include <QString>

// The edge between the 8-bit texts of the run's files and the program's
// QString: a file's bytes in one of the numbered code pages (0 Windows-1250,
// 1 Latin II, 2 Mazovia, 3 ASCII, 4 DOS, 5 LOGIC, 6 CSK, 7 UTF-8) are read
// into text and written back from it. The letters of each page are the
// framework's code-page tables; nothing here holds a table of its own.
class TKodowanieTekstu
{
public:
    static constexpr int StronaWindows = 0;
    static constexpr int StronaUtf8 = 7;

    // Bytes of a page as text; an unknown page number reads as Windows-1250.
    static QString Dekoduj(QByteArrayView bajty, int strona);
    // Whether the bytes hold one that an 8-bit page other than Windows-1250 has no letter for: such a page
    // gives only its Polish letters above 0x7F, so any other byte there (a Windows-1250 file read under a DOS
    // page, say) is carried over as the Windows-1250 character and may stand for another letter.
    static bool SpozaStrony(QByteArrayView bajty, int strona);
    // Text as bytes of a page: a Polish letter that the page lacks becomes its
    // base letter, any other character that Windows-1250 lacks "?".
    static QByteArray Koduj(QStringView tekst, int strona);
};
