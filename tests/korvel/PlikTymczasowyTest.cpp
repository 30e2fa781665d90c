#include "platform/korvel/MException.h"
#include "platform/korvel/PlikTymczasowy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// Each test gets a shared temporary folder of its own, as /tmp is to the program.
class PlikTymczasowy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(Wspolny.path()));
    }
    void TearDown() override
    {
        if (FTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FTmp);
    }
    QString Glowny() const { return Wspolny.filePath(u"trelvo-"_s + QString::number(getuid())); }
    static mode_t Tryb(const QString& sciezka)
    {
        struct stat s {};
        EXPECT_EQ(lstat(QFile::encodeName(sciezka).constData(), &s), 0) << sciezka.toStdString();
        EXPECT_EQ(s.st_uid, getuid());
        return s.st_mode;
    }

    QTemporaryDir Wspolny;

private:
    QByteArray FTmp;
};

// Files of one name never meet: each is new, the user's alone, in a folder only the user can enter, and goes
// with its folder when removed.
TEST_F(PlikTymczasowy, EachFileIsNewAndTheUsersAlone)
{
    const QString a = TPlikTymczasowy::Utworz(u"XLS_Partie.xlsx"_s);
    const QString b = TPlikTymczasowy::Utworz(u"XLS_Partie.xlsx"_s);
    EXPECT_NE(a, b);
    for (const QString& plik : {a, b}) {
        EXPECT_EQ(QFileInfo(plik).fileName(), u"XLS_Partie.xlsx"_s);
        EXPECT_TRUE(plik.startsWith(Glowny() + u'/')) << plik.toStdString();
        EXPECT_EQ(Tryb(plik) & 07777, 0600u);
        EXPECT_TRUE(S_ISREG(Tryb(plik)));
        EXPECT_EQ(QFileInfo(plik).size(), 0);
        EXPECT_EQ(Tryb(QFileInfo(plik).path()) & 07777, 0700u);
    }
    EXPECT_EQ(Tryb(Glowny()) & 07777, 0700u);
    EXPECT_EQ(QFileInfo(TPlikTymczasowy::Utworz(u"../a/b"_s)).fileName(), u".._a_b"_s);

    TPlikTymczasowy::Usun(a);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(a).path()));
    EXPECT_TRUE(QFileInfo::exists(b));
}

// A private folder name that another user holds, or a link planted under it, is passed over for a fresh
// folder of the user's own; what the link points at is left untouched. A folder with rights for others
// loses them.
TEST_F(PlikTymczasowy, APlantedFolderOrLinkIsNotUsed)
{
    QTemporaryDir cudzy;
    ASSERT_TRUE(QFile::link(cudzy.path(), Glowny()));
    const QString plik = TPlikTymczasowy::Utworz(u"WykazQOR_1.txt"_s);
    EXPECT_FALSE(plik.startsWith(Glowny() + u'/')) << plik.toStdString();
    EXPECT_TRUE(plik.startsWith(Glowny() + u'-')) << plik.toStdString();
    EXPECT_TRUE(QDir(cudzy.path()).isEmpty());
    // The same fresh folder serves the rest of the run.
    EXPECT_EQ(TPlikTymczasowy::Katalog(), QFileInfo(QFileInfo(plik).path()).path() + u'/');
    ASSERT_TRUE(QFile::remove(Glowny()));

    if (getuid() == 0) {
        ASSERT_EQ(mkdir(QFile::encodeName(Glowny()).constData(), 0777), 0);
        ASSERT_EQ(chown(QFile::encodeName(Glowny()).constData(), 65534, 65534), 0);
        EXPECT_FALSE(TPlikTymczasowy::Utworz(u"a"_s).startsWith(Glowny() + u'/'));
        ASSERT_TRUE(QDir(Glowny()).removeRecursively());
    }
    ASSERT_EQ(mkdir(QFile::encodeName(Glowny()).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Glowny()).constData(), 0777), 0);
    EXPECT_TRUE(TPlikTymczasowy::Utworz(u"a"_s).startsWith(Glowny() + u'/'));
    EXPECT_EQ(Tryb(Glowny()) & 07777, 0700u);
}

// Where no folder of the user's own can be made, the shared temporary folder is not taken in its place.
TEST_F(PlikTymczasowy, WithoutAFolderOfItsOwnNothingIsMade)
{
    QFile plik(Wspolny.filePath(u"plik"_s));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    qputenv("TMPDIR", QFile::encodeName(plik.fileName()));
    try {
        const QString wynik = TPlikTymczasowy::Utworz(u"a.pdf"_s);
        ADD_FAILURE() << wynik.toStdString();
    } catch (const EMException& e) {
        EXPECT_TRUE(e.MacMessage().startsWith(u"Nie można utworzyć prywatnego folderu tymczasowego"_s));
    }
}

// Only the files of the given names go, with the folders they leave empty; nothing is made where nothing was.
TEST_F(PlikTymczasowy, OldFilesGoByTheirNames)
{
    TPlikTymczasowy::UsunStare(u"WykazQOR_*.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(Glowny()));
    const QString wykaz = TPlikTymczasowy::Utworz(u"WykazQOR_20261228.txt"_s);
    const QString inny = TPlikTymczasowy::Utworz(u"XLS_Lista.xlsx"_s);
    TPlikTymczasowy::UsunStare(u"WykazQOR_*.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(wykaz).path()));
    EXPECT_TRUE(QFileInfo::exists(inny));
}

// Another run of the same user, with the same temporary folder: it makes a file for a mail program and goes
// on until it is killed; its path is the line after "PLIK:".
QString UruchomInnyPrzebieg(QProcess& program)
{
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(u"TRELVO_INNY_PRZEBIEG"_s, u"1"_s);
    for (const char* zmienna : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_FILTER"})
        srodowisko.remove(QString::fromLatin1(zmienna));
    program.setProcessEnvironment(srodowisko);
    program.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=InnyPrzebieg.*"_s});
    QByteArray wyjscie;
    while (program.waitForReadyRead(30000)) {
        wyjscie += program.readAll();
        const qsizetype poczatek = wyjscie.indexOf("PLIK:");
        const qsizetype koniec = poczatek < 0 ? -1 : wyjscie.indexOf('\n', poczatek);
        if (koniec > 0)
            return QString::fromUtf8(wyjscie.mid(poczatek + 5, koniec - poczatek - 5)).trimmed();
    }
    ADD_FAILURE() << "the other run gave no file: " << wyjscie.toStdString();
    return {};
}

// What a run left, however it ended (killed here), goes at a later start with its run's folder; the files of
// a run still going (the same user's second window) stay until it ends, also when old files go by their names,
// and so do this run's own. A folder from before runs had folders of their own goes once it is a day old.
TEST_F(PlikTymczasowy, AStartRemovesWhatEndedRunsLeftAndNothingOfARunStillGoing)
{
    QProcess zabity;
    QProcess trwajacy;
    const QString porzucony = UruchomInnyPrzebieg(zabity);
    const QString zywy = UruchomInnyPrzebieg(trwajacy);
    ASSERT_TRUE(QFileInfo::exists(porzucony)) << porzucony.toStdString();
    ASSERT_TRUE(QFileInfo::exists(zywy)) << zywy.toStdString();
    const QString katalogPorzuconego = QFileInfo(QFileInfo(porzucony).path()).path();
    EXPECT_TRUE(katalogPorzuconego.startsWith(Glowny() + u'/')) << katalogPorzuconego.toStdString();
    zabity.kill();
    ASSERT_TRUE(zabity.waitForFinished(10000));
    const QString wlasny = TPlikTymczasowy::Utworz(u"WykazQOR_2.txt"_s);
    ASSERT_TRUE(QDir(Glowny()).mkpath(u"stary/a"_s));
    ASSERT_TRUE(QDir(Glowny()).mkpath(u"mlody/a"_s));
    const struct timeval dwaDniTemu[2] = {{::time(nullptr) - 2 * 86400, 0}, {::time(nullptr) - 2 * 86400, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(Glowny() + u"/stary"_s).constData(), dwaDniTemu), 0);

    TPlikTymczasowy::UsunPozostawione();
    EXPECT_FALSE(QFileInfo::exists(katalogPorzuconego));
    EXPECT_TRUE(QFileInfo::exists(zywy));
    EXPECT_TRUE(QFileInfo::exists(wlasny));
    EXPECT_FALSE(QFileInfo::exists(Glowny() + u"/stary"_s));
    EXPECT_TRUE(QFileInfo::exists(Glowny() + u"/mlody"_s));
    // Old files by their names go only where no run still goes on.
    TPlikTymczasowy::UsunStare(u"Lista*.xlsx"_s);
    EXPECT_TRUE(QFileInfo::exists(zywy));

    trwajacy.kill();
    ASSERT_TRUE(trwajacy.waitForFinished(10000));
    TPlikTymczasowy::UsunPozostawione();
    EXPECT_FALSE(QFileInfo::exists(zywy));
    EXPECT_TRUE(QFileInfo::exists(wlasny));
}

// Where another account holds the private folder's name, a run's fresh folder beside it is found by a later
// start, and what a killed run left there goes as it goes from the folder of its own name.
TEST_F(PlikTymczasowy, AStartRemovesWhatARunLeftInTheFolderBesideATakenName)
{
    QTemporaryDir cudzy;
    ASSERT_TRUE(QFile::link(cudzy.path(), Glowny()));
    QProcess zabity;
    const QString porzucony = UruchomInnyPrzebieg(zabity);
    ASSERT_TRUE(porzucony.startsWith(Glowny() + u'-')) << porzucony.toStdString();
    zabity.kill();
    ASSERT_TRUE(zabity.waitForFinished(10000));
    TPlikTymczasowy::UsunPozostawione();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(QFileInfo(porzucony).path()).path()));
    EXPECT_TRUE(QDir(cudzy.path()).isEmpty());
}

// The other run of the tests above, in a process of its own.
TEST(InnyPrzebieg, TrwaDoZabicia)
{
    if (qEnvironmentVariableIsEmpty("TRELVO_INNY_PRZEBIEG"))
        GTEST_SKIP() << "a run of PlikTymczasowy.AStartRemovesWhatEndedRunsLeftAndNothingOfARunStillGoing";
    std::cout << "PLIK:" << TPlikTymczasowy::Utworz(u"Lista partii.xlsx"_s).toStdString() << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

} // namespace
