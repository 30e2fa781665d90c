#include "app/ParametryWywolania.h"
#include "app/DziennikPracy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ParametryWywolania, ReadsItemsAndDecidesBatchMode)
{
    struct Case {
        QStringList args;
        const char* baza;
        const char* id;
        const char* typ;
        const char* plik;
        int wsadowy;
    } cases[] = {
        {{"-cpar=\"Baza=demo;Id=ADMIN;TypAkcji=IMPKON;Plik=k.txt\""}, "demo", "ADMIN", "IMPKON", "k.txt", 1},
        {{"TEST", "-cpar\"  Baza= demo ; Id=A;TypAkcji=impkon;Plik=x;test\""}, "demo", "A", "impkon", "x", 1},
        // Keys are case-sensitive: "typakcji=" is ignored, so no batch mode.
        {{"-cpar=\"Baza=b;Id=i;typakcji=IMPKON;Plik=p\""}, "b", "i", "", "p", 0},
        // The last -cpar counts; a key given twice keeps its last value.
        {{"-cpar=\"Baza=a\"", "-cpar=\"Baza=b;Baza=c;Id=\""}, "c", "", "", "", 0},
        {{"inny", "argument"}, "", "", "", "", 0},
    };
    for (const auto& c : cases) {
        auto p = TParametryWywolania::Wczytaj(c.args);
        EXPECT_EQ(p.WywolanieBaza, c.baza) << c.args.join(' ').toStdString();
        EXPECT_EQ(p.WywolanieId, c.id);
        EXPECT_EQ(p.WywolanieTypAkcji, c.typ);
        EXPECT_EQ(p.WywolaniePlik, c.plik);
        EXPECT_EQ(p.TrybWsadowy, c.wsadowy);
    }
}

TEST(ParametryWywolania, LogLineNeverCarriesThePassword)
{
    auto p = TParametryWywolania::Wczytaj({"-cpar=\"Baza=d;Id=u; Haslo=s3cr;et ;Haslo=x;TypAkcji=IMPKON\""});
    EXPECT_EQ(p.WywolanieHaslo, "x");
    const QString linia = p.ParametryBezHasla();
    EXPECT_FALSE(linia.contains("s3cr"));
    EXPECT_FALSE(linia.contains("=x"));
    EXPECT_EQ(linia, "Baza=d;Id=u; Haslo=;et ;Haslo=;TypAkcji=IMPKON");
}

TEST(DziennikPracy, LogFolderFallsBackToTheUserDataFolder)
{
    QTemporaryDir dir;
    EXPECT_EQ(TDziennikPracy::KatalogDomyslny(dir.path()), dir.path());
    // A program folder that cannot take the log (here: none at all) sends it to the user's data folder.
    const QString zapasowy = TDziennikPracy::KatalogDomyslny(dir.filePath(QStringLiteral("brak")));
    EXPECT_NE(zapasowy, dir.filePath(QStringLiteral("brak")));
    EXPECT_TRUE(QFileInfo(zapasowy).isDir());
    EXPECT_TRUE(TDziennikPracy(zapasowy).Dopisz(QStringLiteral("x")));
}

TEST(DziennikPracy, AppendsTimeTabTextCrLf)
{
    QTemporaryDir dir;
    TDziennikPracy log(dir.path());
    ASSERT_TRUE(log.Dopisz(QStringLiteral("Wskazany plik nie istnieje")));
    ASSERT_TRUE(log.Dopisz(QStringLiteral("zażółć")));
    QFile f(log.Sciezka());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(QString::fromUtf8(lines[0]).contains(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\tWskazany plik nie istnieje\r$")));
    EXPECT_TRUE(QString::fromUtf8(lines[1]).endsWith(QStringLiteral("\tzażółć\r")));
}
