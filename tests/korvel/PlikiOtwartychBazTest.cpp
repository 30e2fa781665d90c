#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"
#include "tests/support/OtwieraniePlikow.h"
#include "tests/support/PlikiPodrzucone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

void Zapisz(const QString& sciezka, const QByteArray& tresc)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(tresc);
}

QByteArray Tresc(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// A database's folder as SQLite leaves it while the database is open, with the ways a path can reach its
// files: a hard link, a symbolic link, a linked folder, a link to a journal not made yet.
class PlikiOtwartychBaz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Bazy = QDir(Katalog.path()).filePath(u"bazy"_s);
        ASSERT_TRUE(QDir().mkpath(Bazy));
        Baza = QDir(Bazy).filePath(u"trelvo.db"_s);
        Zapisz(Baza, "SQLite format 3");
        Zapisz(Baza + u"-wal"_s, "log");
        Zapisz(Baza + u"-shm"_s, "pamiec");
        Zapisz(QDir(Bazy).filePath(u"trelvo.db-wal2"_s), "inny");
        Zapisz(QDir(Bazy).filePath(u"TOWARY_I.txt"_s), "towary");
        ASSERT_EQ(::link(QFile::encodeName(Baza + u"-wal"_s).constData(),
                         QFile::encodeName(K(u"kopia-logu"_s)).constData()),
                  0);
        ASSERT_TRUE(QFile::link(Baza, K(u"skrot.db"_s)));
        ASSERT_TRUE(QFile::link(Bazy, K(u"folder"_s)));
        ASSERT_TRUE(QFile::link(Baza + u"-journal"_s, K(u"dziennik"_s)));
        // Two links in a row to a journal not made yet, and a chain of links to an ordinary new file.
        ASSERT_TRUE(QFile::link(K(u"dziennik"_s), K(u"przez-dziennik"_s)));
        ASSERT_TRUE(QFile::link(QDir(Bazy).filePath(u"nowy.txt"_s), K(u"do-nowego"_s)));
        ASSERT_TRUE(QFile::link(K(u"do-nowego"_s), K(u"przez-nowy"_s)));
        Zarejestrowana = TPlikiOtwartychBaz::Dodaj(Baza);
    }
    void TearDown() override { TPlikiOtwartychBaz::Usun(Zarejestrowana); }

    QString K(const QString& nazwa) const { return QDir(Katalog.path()).filePath(nazwa); }

    QTemporaryDir Katalog;
    QString Bazy;
    QString Baza;
    QString Zarejestrowana;
};

TEST_F(PlikiOtwartychBaz, EveryWayToTheDatabaseOrItsCompanionsIsRefusedAndOtherFilesPass)
{
    const struct {
        QString sciezka;
        bool odmowa;
    } przypadki[] = {
        {Baza, true},
        {Baza + u"-wal"_s, true},
        {Baza + u"-shm"_s, true},
        {Baza + u"-journal"_s, true}, // not there yet: by its name
        {Bazy + u"/../bazy/./trelvo.db"_s, true},
        {K(u"kopia-logu"_s), true},
        {K(u"skrot.db"_s), true},
        {K(u"folder/trelvo.db-shm"_s), true},
        {K(u"folder/trelvo.db-journal"_s), true},
        {K(u"dziennik"_s), true},
        {K(u"przez-dziennik"_s), true},
        // As a folder that ignores case and blanks and dots at a name's end finds them.
        {Baza + u"-WAL"_s, true},
        {Baza + u"-wal "_s, true},
        {Baza + u"-journal."_s, true},
        {K(u"folder/TRELVO.DB-SHM"_s), true},
        {QDir(Bazy).filePath(u"Trelvo.db "_s), true},
        // The writers' lock file of the database layer.
        {Baza + u"-kolejka"_s, true},
        {K(u"przez-nowy"_s), false},
        {QDir(Bazy).filePath(u"trelvo.db-wal 2"_s), false},
        {QDir(Bazy).filePath(u"trelvo.db-wal2"_s), false},
        {QDir(Bazy).filePath(u"trelvo.db.bak"_s), false},
        {QDir(Bazy).filePath(u"TOWARY_I.txt"_s), false},
        {K(u"folder/TOWARY_I.txt"_s), false},
        {QString(), false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka.toStdString());
        const QString blad = TPlikiOtwartychBaz::Blad(p.sciezka);
        EXPECT_EQ(!blad.isEmpty(), p.odmowa) << blad.toStdString();
        if (p.odmowa) {
            EXPECT_TRUE(blad.startsWith(u"Plik "_s + p.sciezka + u" jest plikiem otwartej bazy danych "_s))
                << blad.toStdString();
            EXPECT_TRUE(blad.contains(Zarejestrowana)) << blad.toStdString();
        }
    }

    // A second connection to the same file keeps it registered until both are gone.
    const QString druga = TPlikiOtwartychBaz::Dodaj(K(u"folder/trelvo.db"_s));
    EXPECT_EQ(druga, Zarejestrowana);
    TPlikiOtwartychBaz::Usun(druga);
    EXPECT_FALSE(TPlikiOtwartychBaz::Blad(Baza).isEmpty());
    TPlikiOtwartychBaz::Usun(Zarejestrowana);
    Zarejestrowana.clear();
    for (const auto& p : przypadki)
        EXPECT_TRUE(TPlikiOtwartychBaz::Blad(p.sciezka).isEmpty()) << p.sciezka.toStdString();
}

TEST_F(PlikiOtwartychBaz, AFileOfTheProgramRefusesThemBeforeOpeningAndLeavesThemAsTheyWere)
{
    for (const QString& sciezka : {Baza, Baza + u"-wal"_s, K(u"skrot.db"_s), Baza + u"-journal"_s}) {
        SCOPED_TRACE(sciezka.toStdString());
        for (const bool tylkoOdczyt : {true, false}) {
            TMFile plik;
            plik.SetPath(sciezka);
            plik.SetReadOnly(tylkoOdczyt);
            try {
                plik.Open();
                ADD_FAILURE() << "opened";
            } catch (const EMException& e) {
                EXPECT_EQ(e.MacMessage(), TPlikiOtwartychBaz::Blad(sciezka));
            }
            EXPECT_FALSE(plik.GetActive());
        }
    }
    EXPECT_EQ(Tresc(Baza), "SQLite format 3");
    EXPECT_EQ(Tresc(Baza + u"-wal"_s), "log");
    EXPECT_FALSE(QFile::exists(Baza + u"-journal"_s)) << "made by the refused write";

    TMFile inny;
    inny.SetPath(QDir(Bazy).filePath(u"TOWARY_I.txt"_s));
    inny.Open();
    EXPECT_TRUE(inny.GetActive());
}

// What the name led to when it was checked no longer counts: a path another program points at the database
// between the check and the opening is refused, as the file that is opened is the file that is checked.
TEST_F(PlikiOtwartychBaz, APathTurnedToTheDatabaseAfterItsCheckIsRefused)
{
    const QString przyneta = K(u"przyneta.txt"_s);
    const QString link = K(u"wejscie.txt"_s);
    Zapisz(przyneta, "zwykly");
    for (const bool tylkoOdczyt : {true, false}) {
        SCOPED_TRACE(tylkoOdczyt);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(przyneta, link));
        ASSERT_TRUE(TPlikiOtwartychBaz::Blad(link).isEmpty());
        TOtwieraniePlikow otwieranie(Katalog.path());
        otwieranie.PrzedOtwarciem(link, [&] {
            QFile::remove(link);
            QFile::link(Baza, link);
        });
        TMFile plik;
        plik.SetPath(link);
        plik.SetReadOnly(tylkoOdczyt);
        try {
            plik.Open();
            ADD_FAILURE() << "opened";
        } catch (const EMException& e) {
            EXPECT_TRUE(e.MacMessage().contains(u"jest plikiem otwartej bazy danych"_s)) << e.MacMessage().toStdString();
        }
        EXPECT_FALSE(plik.GetActive());
    }
    EXPECT_EQ(Tresc(Baza), "SQLite format 3");
}

// A private file is its owner's from the moment it is made; an existing one is narrowed before it is written,
// and an ordinary file is made as the umask lets.
TEST(PlikPrywatny, IsOwnerOnlyFromItsFirstMoment)
{
    QTemporaryDir katalog;
    const mode_t maska = ::umask(022);
    const auto otworz = [&](const QString& nazwa, bool prywatny) {
        TMFile plik;
        plik.SetPath(QDir(katalog.path()).filePath(nazwa));
        plik.SetReadOnly(false);
        plik.SetPrivate(prywatny);
        plik.Open();
        plik.WriteLine("dane");
    };
    {
        TOtwieraniePlikow otwieranie(katalog.path());
        otworz(u"prywatny.txt"_s, true);
        otworz(u"zwykly.txt"_s, false);
        EXPECT_EQ(otwieranie.TrybPliku(u"prywatny.txt"_s), 0600);
        EXPECT_EQ(otwieranie.TrybPliku(u"zwykly.txt"_s), 0644);
    }
    otworz(u"zwykly.txt"_s, true);
    EXPECT_EQ(QFile::permissions(QDir(katalog.path()).filePath(u"zwykly.txt"_s)),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    ::umask(maska);
}

// A file written for its owner alone goes only into a regular file of the user's own. In a folder shared for
// exchange another account can plant a file open to all (refused with the reason and left as it was, not
// filled with the export and left his), a link to a file of the user's elsewhere, a second name of one (a
// hard link) or a pipe (refused, what they lead to untouched); the user's own file is narrowed and written,
// and an ordinary file is still written through a link.
TEST(PlikPrywatny, GoesOnlyIntoARegularFileOfTheUsersOwn)
{
    QTemporaryDir katalog;
    const auto k = [&](const QString& nazwa) { return QDir(katalog.path()).filePath(nazwa); };
    Zapisz(k(u"cel.txt"_s), "cel");
    TPlikiPodrzucone::Dowiazanie(k(u"dowiazanie.txt"_s), k(u"cel.txt"_s));
    Zapisz(k(u"drugi.txt"_s), "drugi");
    TPlikiPodrzucone::TwardeDowiazanie(k(u"twarde.txt"_s), k(u"drugi.txt"_s));
    ASSERT_EQ(::mkfifo(QFile::encodeName(k(u"kolejka"_s)).constData(), 0666), 0);
    Zapisz(k(u"wlasny.txt"_s), "stary");
    ::chmod(QFile::encodeName(k(u"wlasny.txt"_s)).constData(), 0666);
    const bool obcy = TPlikiPodrzucone::Obcy(k(u"obcy.txt"_s), "obcy");

    const auto zapiszPrywatnie = [&](const QString& nazwa) -> QString {
        TMFile plik;
        plik.SetPath(k(nazwa));
        plik.SetReadOnly(false);
        plik.SetPrivate(true);
        try {
            plik.Open();
            plik.WriteLine("eksport");
        } catch (const EMException& e) {
            return e.MacMessage();
        }
        return {};
    };
    const struct {
        const char* nazwa;
        const char* blad;
        const char* zostaje;
    } przypadki[] = {
        {"obcy.txt", "należy do innego użytkownika", "obcy"},
        {"dowiazanie.txt", "jest dowiązaniem symbolicznym", "cel"},
        {"kolejka", "nie jest zwykłym plikiem", nullptr},
        {"twarde.txt", "ma także inną nazwę (dowiązanie twarde)", "drugi"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        if (!obcy && QByteArrayView(p.nazwa) == "obcy.txt")
            continue;
        const QString blad = zapiszPrywatnie(QString::fromLatin1(p.nazwa));
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.blad))) << blad.toStdString();
        EXPECT_TRUE(blad.endsWith(u"Wskaż inny plik."_s)) << blad.toStdString();
        EXPECT_EQ(TPlikiOtwartychBaz::BladPlikuPrywatnego(k(QString::fromLatin1(p.nazwa))), blad);
        if (p.zostaje) {
            EXPECT_EQ(Tresc(k(QString::fromLatin1(p.nazwa))), QByteArray(p.zostaje));
        }
    }
    EXPECT_EQ(Tresc(k(u"cel.txt"_s)), "cel");
    if (obcy) {
        EXPECT_EQ(TPlikiPodrzucone::Tryb(k(u"obcy.txt"_s)), 0666);
    }

    EXPECT_EQ(TPlikiOtwartychBaz::BladPlikuPrywatnego(k(u"wlasny.txt"_s)), QString());
    EXPECT_EQ(TPlikiOtwartychBaz::BladPlikuPrywatnego(k(u"nowy.txt"_s)), QString());
    EXPECT_EQ(zapiszPrywatnie(u"wlasny.txt"_s), QString());
    EXPECT_EQ(Tresc(k(u"wlasny.txt"_s)).trimmed(), "eksport");
    EXPECT_EQ(TPlikiPodrzucone::Tryb(k(u"wlasny.txt"_s)), 0600);
    QFile zwykly;
    ASSERT_TRUE(TPlikiOtwartychBaz::Otworz(zwykly, k(u"dowiazanie.txt"_s), QIODevice::WriteOnly));
    zwykly.write("zwykly");
    zwykly.close();
    EXPECT_EQ(Tresc(k(u"cel.txt"_s)), "zwykly");
}

} // namespace
