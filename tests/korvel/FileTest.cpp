#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Every line ReadLine gives, read one after another into one array, the file opened read-only.
QList<QByteArray> ReadLines(TMFile& f)
{
    f.SetReadOnly(true);
    f.Open();
    QList<QByteArray> lines;
    QByteArray line;
    while (f.ReadLine(line))
        lines << line;
    return lines;
}

} // namespace

TEST(TMFile, WritesAndReadsEightBitLinesWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TOWARY_E.txt"));
    TMFile f;
    f.SetPath(path);
    f.SetReadOnly(false);
    f.Open(); // creates the missing file
    f.WriteLine(QByteArray("Kod\tNazwa"));
    f.WriteLine(QByteArray("1\t\xb9\xe6\xea")); // bytes of a code page go through untouched
    f.WriteLine(QByteArray());
    f.Close();

    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), QByteArray("Kod\tNazwa\r\n1\t\xb9\xe6\xea\r\n\r\n"));
    raw.close();

    // A log opened again and positioned at its end appends; a lone LF also ends a line.
    f.Open();
    f.SetPointer(f.GetSize());
    f.Write(QByteArray("unix\nlast"));
    f.Close();

    EXPECT_EQ(ReadLines(f), (QList<QByteArray>{"Kod\tNazwa", "1\t\xb9\xe6\xea", "", "unix", "last"}));
    QByteArray line("last");
    EXPECT_FALSE(f.ReadLine(line));
    EXPECT_TRUE(line.isEmpty());
    EXPECT_THROW(f.WriteLine("x"), EMException) << "a read-only file refuses writing";
}

TEST(TMFile, SetEofCutsAtThePositionAndPositionsAre64Bit)
{
    QTemporaryDir dir;
    TMFile f;
    f.SetPath(dir.filePath(QStringLiteral("Trelvo.cfg")));
    f.SetReadOnly(false);
    f.Open();
    f.WriteLine("old content that is longer");
    f.SetPointer(0);
    f.WriteLine("new");
    f.SetEof();
    EXPECT_EQ(f.GetSize(), 5);

    const qint64 beyond4G = (qint64(1) << 32) + 10; // sparse: takes no room on disk
    f.SetPointer(beyond4G);
    f.WriteLine("x");
    EXPECT_EQ(f.GetPointer(), beyond4G + 3);
    EXPECT_EQ(f.GetSize(), beyond4G + 3);
    f.SetPointer(5);
    f.SetEof();
    EXPECT_EQ(f.GetSize(), 5);
}

TEST(TMFile, OpenRaisesAPolishErrorNamingThePath)
{
    QTemporaryDir dir;
    TMFile f;
    f.SetPath(dir.filePath(QStringLiteral("brak/KONTR_I.txt")));
    try {
        f.Open();
        FAIL() << "opened a file in a missing folder";
    } catch (const EMException& e) {
        EXPECT_TRUE(e.MacMessage().startsWith("Nie można otworzyć pliku " + f.GetPath())) << e.what();
    }
    EXPECT_FALSE(f.GetActive());
    EXPECT_THROW(f.GetSize(), EMException);
}

TEST(TMFile, ReadsLinesOfAnyLengthIntoOneArray)
{
    // Lines about the read's growing steps, with NUL bytes and both terminators, read one after another into
    // one array: a short line after a long one keeps nothing of it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KONTR_I.txt"));
    QList<QByteArray> expected;
    QByteArray content;
    int i = 0;
    for (const int length : {255, 256, 257, 254, 511, 512, 513, 3, 5000, 0, 1, 300}) {
        QByteArray line(length, 'a' + char(i % 26));
        if (length > 10)
            line[length / 2] = '\0';
        expected << line;
        content += line + (i++ % 2 == 0 ? QByteArray("\r\n") : QByteArray("\n"));
    }
    content += QByteArray(700, 'z'); // the last line without a terminator
    expected << QByteArray(700, 'z');
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(content);
    raw.close();

    TMFile f;
    f.SetPath(path);
    EXPECT_EQ(ReadLines(f), expected);
    EXPECT_EQ(f.GetPointer(), content.size());
}

TEST(TMFile, ACarriageReturnBelongsToTheLineEndOnlyBeforeALineFeed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cr.txt"));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(QByteArray("a\rb\r\n\r\n\n\r\r\nc\r"));
    raw.close();
    TMFile f;
    f.SetPath(path);
    EXPECT_EQ(ReadLines(f), (QList<QByteArray>{"a\rb", "", "", "\r", "c\r"}));
    // Into an array another one shares, which keeps what it held.
    f.SetPointer(0);
    QByteArray line("kept");
    const QByteArray other = line;
    ASSERT_TRUE(f.ReadLine(line));
    EXPECT_EQ(line, "a\rb");
    EXPECT_EQ(other, "kept");
}
