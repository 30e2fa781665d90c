#include "app/ParametryWywolania.h"
#include "app/DziennikPracy.h"
#include "platform/korvel/KatalogPracy.h"
#include "tests/support/PlikiPodrzucone.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Batch mode only when the database, the user id, the action and the file are all given; a later "-cpar"
// replaces an earlier one, a key given twice keeps its last value, and keys are matched in their own letter
// case.
TEST(ParametryWywolania, ReadsItemsAndDecidesBatchModeByTheFourValues)
{
    qunsetenv(TParametryWywolania::ZmiennaHasla);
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
        // The shell has taken the quotes away already.
        {{"-cpar=Baza=b;Id=i;TypAkcji=IMPKON;Plik=p"}, "b", "i", "IMPKON", "p", 1},
        // "typakcji=" is no key: no action, so no batch mode.
        {{"-cpar=\"Baza=b;Id=i;typakcji=IMPKON;Plik=p\""}, "b", "i", "", "p", 0},
        {{"-cpar=\"Baza=b;Id=i\""}, "b", "i", "", "", 0},
        {{"-cpar=\"Baza=;Id=i;TypAkcji=IMPKON;Plik=p\""}, "", "i", "IMPKON", "p", 0},
        {{"-cpar=\"Baza=b;Id=i;TypAkcji=IMPKON;Plik= \""}, "b", "i", "IMPKON", "", 0},
        // The last value of a key counts, an empty one too.
        {{"-cpar=\"Baza=b;Id=i;TypAkcji=IMPKON;Plik=p;Plik=q\""}, "b", "i", "IMPKON", "q", 1},
        {{"-cpar=\"Baza=b;Id=i;TypAkcji=IMPKON;Plik=p;Id=\""}, "b", "", "IMPKON", "p", 0},
        // The last "-cpar" counts.
        {{"-cpar=\"Baza=a;Id=i;TypAkcji=IMPKON;Plik=p\"", "-cpar=\"Baza=b;Id=j\""}, "b", "j", "", "", 0},
        {{"-cpar=\"Baza=a\"", "-cpar=\"Baza=b;Id=j;TypAkcji=IMPKON;Plik=p\""}, "b", "j", "IMPKON", "p", 1},
        // What stands between the first two quotes is the line: a quote in a value ends it there.
        {{"-cpar=\"Baza=b;Id=i;Haslo=ta\"jne;TypAkcji=IMPKON;Plik=p\""}, "b", "i", "", "", 0},
        {{"inny", "argument"}, "", "", "", "", 0},
        {{}, "", "", "", "", 0},
    };
    for (const auto& c : cases) {
        auto p = TParametryWywolania::Wczytaj(c.args);
        const std::string opis = c.args.join(' ').toStdString();
        EXPECT_EQ(p.WywolanieBaza, c.baza) << opis;
        EXPECT_EQ(p.WywolanieId, c.id) << opis;
        EXPECT_EQ(p.WywolanieTypAkcji, c.typ) << opis;
        EXPECT_EQ(p.WywolaniePlik, c.plik) << opis;
        EXPECT_EQ(p.TrybWsadowy, c.wsadowy) << opis;
    }
    EXPECT_EQ(TParametryWywolania::Wczytaj({"-cpar=\"Baza=b;Id=i;Haslo=ta\"jne\""}).WywolanieHaslo, "ta");
}

TEST(ParametryWywolania, LogLineNeverCarriesAnyPieceOfThePassword)
{
    qunsetenv(TParametryWywolania::ZmiennaHasla);
    // A password holding ";" splits its item: the tail looks like an item of its own.
    auto p = TParametryWywolania::Wczytaj({"-cpar=\"Baza=d;Id=u; Haslo=s3cr;et ;TypAkcji=IMPKON;TEST;Plik=k\""});
    EXPECT_EQ(p.WywolanieHaslo, "s3cr");
    const QString linia = p.ParametryBezHasla();
    EXPECT_EQ(linia, "Baza=d;Id=u; Haslo=;TypAkcji=IMPKON;TEST;Plik=k");
    EXPECT_FALSE(linia.contains("s3cr"));
    EXPECT_FALSE(linia.contains("et"));
}

TEST(ParametryWywolania, PasswordComesFromTheEnvironmentOnlyWhenTheLineHasNone)
{
    qputenv(TParametryWywolania::ZmiennaHasla, "z-otoczenia;\"");
    const QString linia = QStringLiteral("-cpar=\"Baza=b;Id=A;TypAkcji=IMPKON;Plik=k%1\"");
    EXPECT_EQ(TParametryWywolania::Wczytaj({linia.arg(QString())}).WywolanieHaslo, "z-otoczenia;\"");
    EXPECT_EQ(TParametryWywolania::Wczytaj({linia.arg(";Haslo=z-linii")}).WywolanieHaslo, "z-linii");
    EXPECT_EQ(TParametryWywolania::Wczytaj({linia.arg(";Haslo=")}).WywolanieHaslo, "");
    qunsetenv(TParametryWywolania::ZmiennaHasla);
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

// The log holds contractors' tax numbers and names: made the owner's alone, never written through a link or
// into a second name of a file elsewhere; the user's data folder it falls back to is made owner-only.
TEST(DziennikPracy, TheLogIsTheOwnersAloneAndGoesThroughNoLink)
{
    QTemporaryDir dir;
    TDziennikPracy log(dir.path());
    ASSERT_TRUE(log.Dopisz(QStringLiteral("x")));
    EXPECT_EQ(TPlikiPodrzucone::Tryb(log.Sciezka()), 0600);

    QTemporaryDir obcy;
    const QString cel = obcy.filePath(QStringLiteral("cel.txt"));
    {
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const bool twarde : {false, true}) {
        SCOPED_TRACE(twarde);
        QTemporaryDir d;
        TDziennikPracy przez(d.path());
        if (twarde)
            TPlikiPodrzucone::TwardeDowiazanie(przez.Sciezka(), cel);
        else
            TPlikiPodrzucone::Dowiazanie(przez.Sciezka(), cel);
        EXPECT_FALSE(przez.Dopisz(QStringLiteral("NIP 5260250274")));
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().isEmpty());
    }

    QTemporaryDir dom;
    const QByteArray stary = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath(QStringLiteral("dane"))));
    const QString danych = TKatalogPracy::Danych();
    if (stary.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", stary);
    EXPECT_TRUE(danych.startsWith(dom.filePath(QStringLiteral("dane")))) << danych.toStdString();
    EXPECT_EQ(TPlikiPodrzucone::Tryb(danych), 0700);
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

TEST(DziennikPracy, ControlCharactersOfAValueCannotForgeALine)
{
    QTemporaryDir dir;
    TDziennikPracy log(dir.path());
    const QString id = QStringLiteral("x\n23:59:59\tImport zakończony pomyślnie, dodano 500 kontrahentów");
    ASSERT_TRUE(log.Dopisz(QStringLiteral("Odmowa dla użytkownika \"%1\"").arg(id)));
    ASSERT_TRUE(log.Dopisz(QStringLiteral("Błąd bazy danych: database is locked\r\nupdate Sesja\x1b[2K\u2028x")));
    QFile f(log.Sciezka());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(QString::fromUtf8(lines[0]).endsWith(
        QStringLiteral("\tOdmowa dla użytkownika \"x\\n23:59:59\\tImport zakończony pomyślnie, dodano 500 "
                       "kontrahentów\"\r")))
        << lines[0].toStdString();
    EXPECT_TRUE(QString::fromUtf8(lines[1]).endsWith(
        QStringLiteral("\tBłąd bazy danych: database is locked\\r\\nupdate Sesja\\x1b[2K\\u2028x\r")))
        << lines[1].toStdString();
}
