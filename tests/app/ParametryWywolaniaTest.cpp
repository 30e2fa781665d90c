#include "app/ParametryWywolania.h"
#include "app/DziennikPracy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ParametryWywolania, ReadsItemsAndAnyCparMakesTheStartUnattended)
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
        // Keys are case-sensitive: "typakcji=" is no action, and the start is still unattended.
        {{"-cpar=\"Baza=b;Id=i;typakcji=IMPKON;Plik=p\""}, "b", "i", "", "p", 1},
        {{"inny", "argument"}, "", "", "", "", 0},
        {{}, "", "", "", "", 0},
    };
    for (const auto& c : cases) {
        auto p = TParametryWywolania::Wczytaj(c.args);
        EXPECT_EQ(p.WywolanieBaza, c.baza) << c.args.join(' ').toStdString();
        EXPECT_EQ(p.WywolanieId, c.id);
        EXPECT_EQ(p.WywolanieTypAkcji, c.typ);
        EXPECT_EQ(p.WywolaniePlik, c.plik);
        EXPECT_EQ(p.TrybWsadowy, c.wsadowy);
        EXPECT_EQ(p.BledyWywolania.isEmpty(), c.wsadowy == 0 || *c.typ != 0) << c.args.join(' ').toStdString();
    }
}

// A line that cannot run as given names its faults by key, never with a value, and chooses the exit code:
// 2 when the database cannot be reached, else 3.
TEST(ParametryWywolania, MalformedUnattendedLineIsRefusedNamingTheKey)
{
    qunsetenv(TParametryWywolania::ZmiennaHasla);
    const QString reszta = QStringLiteral(";TypAkcji=IMPKON;Plik=k.txt");
    struct Case {
        QStringList args;
        int kod;
        QStringList bledy;
    } cases[] = {
        {{"-cpar=\"Baza=;Id=A" + reszta + "\""}, 2, {"Pusty parametr Baza= w wywołaniu -cpar"}},
        {{"-cpar=\"Id=A" + reszta + "\""}, 2, {"Brak parametru Baza= w wywołaniu -cpar"}},
        {{"-cpar=\"Baza=b;Id= " + reszta + "\""}, 2, {"Pusty parametr Id= w wywołaniu -cpar"}},
        {{"-cpar=\"Baza=b;Id=A;TypAkcji=;Plik=k.txt\""}, 3, {"Pusty parametr TypAkcji= w wywołaniu -cpar"}},
        {{"-cpar=\"Baza=b;Id=A;TypAkcji=IMPKON;Plik=\""}, 3, {"Pusty parametr Plik= w wywołaniu -cpar"}},
        {{"-cpar=\"Baza=b;Id=A;TypAkcji=IMPKON\""}, 3, {"Brak parametru Plik= w wywołaniu -cpar"}},
        {{"-cpar=\"Baza=b;Id=A" + reszta + ";Plik=inny.txt\""},
         3,
         {"Parametr Plik= podano w wywołaniu -cpar więcej niż raz"}},
        {{"-cpar=\"Baza=b;Id=A;Haslo=x;Haslo=y" + reszta + "\""},
         2,
         {"Parametr Haslo= podano w wywołaniu -cpar więcej niż raz"}},
        // A password holding a quote cut the line short; what was read is not what was meant.
        {{"-cpar=\"Baza=b;Id=A;Haslo=ta\"jne" + reszta + "\""},
         3,
         {"Cudzysłów wewnątrz parametrów -cpar: parametry stoją między jedną parą cudzysłowów, a wartości nie "
          "mogą ich zawierać",
          "Brak parametru TypAkcji= w wywołaniu -cpar", "Brak parametru Plik= w wywołaniu -cpar"}},
        {{"-cpar=Baza=b;Id=A;Haslo=ta\"jne" + reszta}, 2,
         QStringList{"Cudzysłów wewnątrz parametrów -cpar: parametry stoją między jedną parą cudzysłowów, a "
                     "wartości nie mogą ich zawierać",
                     "Brak parametru Baza= w wywołaniu -cpar", "Brak parametru Id= w wywołaniu -cpar"}},
        {{"-cpar=\"Baza=b;Id=A" + reszta + "\"", "Plik=/tmp/x-cpar"},
         2,
         {"Parametry -cpar podano w więcej niż jednym argumencie wywołania",
          "Brak parametru Baza= w wywołaniu -cpar", "Brak parametru Id= w wywołaniu -cpar",
          "Brak parametru TypAkcji= w wywołaniu -cpar", "Brak parametru Plik= w wywołaniu -cpar"}},
    };
    for (const auto& c : cases) {
        const auto p = TParametryWywolania::Wczytaj(c.args);
        const std::string opis = c.args.join(' ').toStdString();
        EXPECT_EQ(p.TrybWsadowy, 1) << opis;
        EXPECT_EQ(p.BledyWywolania, c.bledy) << opis << "\n" << p.BledyWywolania.join('\n').toStdString();
        EXPECT_EQ(p.KodBleduWywolania, c.kod) << opis;
        for (const QString& blad : p.BledyWywolania)
            EXPECT_FALSE(blad.contains("jne") || blad.contains("k.txt") || blad.contains("=b")) << opis;
    }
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
