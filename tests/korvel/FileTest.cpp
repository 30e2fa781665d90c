#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    f.SetReadOnly(true);
    f.Open();
    QList<QByteArray> lines;
    QByteArray line;
    while (f.ReadLine(line))
        lines << line;
    EXPECT_EQ(lines, (QList<QByteArray>{"Kod\tNazwa", "1\t\xb9\xe6\xea", "", "unix", "last"}));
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
