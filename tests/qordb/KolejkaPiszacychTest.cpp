// Writers of one SQLite file take turns through the database's own lock file: a waiter of that database is let
// in at the holder's next commit, and nothing else (a waiter of another database, anyone's lock on the folder,
// a waiter that stopped) holds a commit back.

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORExceptionBase.h"
#include "platform/qordb/QORKolejkaPiszacych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "tests/support/PomocnikTestu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

constexpr const char* ZmiennaCzekajacego = "TRELVO_CZEKAJACY_NA_ZAPIS";

std::unique_ptr<TQORPolaczenieSQLite> Polacz(const QString& baza)
{
    auto p = std::make_unique<TQORPolaczenieSQLite>(baza, true);
    p->WlaczWAL();
    p->Wykonaj(u"create table if not exists T (x integer)"_s);
    return p;
}

int Wiersze(TMSqlPolaczenie& p)
{
    TKMQuery q;
    q.SetPolaczenie(&p);
    q.SetSQL(u"select count(*) as Ile from T"_s);
    q.Open();
    return q.FieldByName(u"Ile"_s).GetAsInteger();
}

// How long the transactions of one row each took.
qint64 Transakcje(TMSqlPolaczenie& p, int ile)
{
    QElapsedTimer czas;
    czas.start();
    for (int i = 0; i < ile; ++i) {
        p.StartTransakcji();
        p.Wykonaj(u"insert into T values (1)"_s);
        p.KoniecTransakcji();
    }
    return czas.elapsed();
}

// Whether a writer announces a wait on the database's lock file (a holder's look, let go at once).
bool KtosCzeka(const QString& baza)
{
    const int fd = ::open(QFile::encodeName(TQORKolejkaPiszacych::PlikKolejki(baza)).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool zajety = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!zajety)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return zajety;
}

bool CzekajNa(const std::function<bool()>& warunek, int ms = 10000)
{
    QElapsedTimer czas;
    czas.start();
    while (!warunek()) {
        if (czas.elapsed() > ms)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// The holder of the lock commits and begins again at once: true when the waiter wrote in between.
bool WpuszczaCzekajacego(TMSqlPolaczenie& trzymajacy)
{
    const int przed = Wiersze(trzymajacy);
    trzymajacy.KoniecTransakcji();
    trzymajacy.StartTransakcji();
    return Wiersze(trzymajacy) > przed;
}

// A writer of the database in a thread of its own: it waits for the lock while another holds it. With konto
// the thread reaches files as that account does.
class TPiszacyWWatku
{
public:
    explicit TPiszacyWWatku(const QString& baza, uid_t konto = 0)
    {
        FWatek = std::thread([this, baza, konto] {
            try {
                if (konto != 0)
                    ::setfsuid(konto);
                TQORPolaczenieSQLite p(baza, false);
                p.Wykonaj(u"insert into T values (2)"_s);
            } catch (const std::exception& e) {
                Blad = QString::fromUtf8(e.what());
            }
        });
    }
    ~TPiszacyWWatku() { FWatek.join(); }
    TPiszacyWWatku(const TPiszacyWWatku&) = delete;
    TPiszacyWWatku& operator=(const TPiszacyWWatku&) = delete;
    QString Blad;

private:
    std::thread FWatek;
};

class KolejkaPiszacych : public ::testing::Test
{
protected:
    void SetUp() override { FCzas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(60000); }
    void TearDown() override { TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(FCzas); }

    QString W(const QString& nazwa) const { return QDir(Katalog.path()).filePath(nazwa); }

    QTemporaryDir Katalog;
    int FCzas = 0;
};

// The other program of the test below: opens the database, says so, writes one row (waiting for the lock as
// long as it takes) and says so again.
TEST(KolejkaPiszacychPomocnik, DISABLED_CzekaNaZapis)
{
    TQORPolaczenieSQLite p(qEnvironmentVariable(ZmiennaCzekajacego), false);
    std::cout << "OTWARTA" << std::endl;
    p.Wykonaj(u"insert into T values (3)"_s);
    std::cout << "ZAPISANO" << std::endl;
}

TEST_F(KolejkaPiszacych, OnlyAWriterOfTheSameDatabaseHoldsACommitBack)
{
    const QString a = W(u"a.db"_s);
    const QString b = W(u"b.db"_s);
    const auto trzymajacy = Polacz(a);
    const auto inna = Polacz(b);
    EXPECT_LT(Transakcje(*inna, 5), 1000) << "with nobody waiting";

    trzymajacy->StartTransakcji();
    {
        TPiszacyWWatku czekajacy(a);
        ASSERT_TRUE(CzekajNa([&] { return KtosCzeka(a); }));
        EXPECT_FALSE(KtosCzeka(b));
        EXPECT_LT(Transakcje(*inna, 5), 1000) << "while a writer of another database of the folder waits";
        EXPECT_TRUE(WpuszczaCzekajacego(*trzymajacy)) << "the waiter of the same database was not let in";
        trzymajacy->WycofTransakcji();
    }

    // Anyone who may read the folder takes a lock on it.
    QProcess flock;
    flock.start(u"flock"_s, {u"-s"_s, Katalog.path(), u"sleep"_s, u"60"_s});
    ASSERT_TRUE(flock.waitForStarted());
    const int folder = ::open(QFile::encodeName(Katalog.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_TRUE(CzekajNa([&] {
        if (::flock(folder, LOCK_EX | LOCK_NB) != 0)
            return true;
        ::flock(folder, LOCK_UN);
        return false;
    }));
    ::close(folder);
    EXPECT_LT(Transakcje(*inna, 5), 1000) << "while another program holds a lock on the folder";
    EXPECT_LT(Transakcje(*trzymajacy, 5), 1000) << "while another program holds a lock on the folder";
    flock.kill();
    flock.waitForFinished();
}

// A stopped process no longer waits for the lock: once the holder has seen its beat stand still for a moment,
// no commit holds back for it, until it goes on and tries again; then it is let in at the next commit.
TEST_F(KolejkaPiszacych, AStoppedWaiterHoldsNoCommitBackUntilItTriesAgain)
{
    const QString a = W(u"a.db"_s);
    const auto trzymajacy = Polacz(a);
    trzymajacy->StartTransakcji();
    QProcess czekajacy;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QString::fromLatin1(ZmiennaCzekajacego), a);
    srodowisko.insert(u"TRELVO_CZAS_OCZEKIWANIA_MS"_s, u"60000"_s);
    UruchomPomocnika(czekajacy, u"KolejkaPiszacychPomocnik.DISABLED_CzekaNaZapis"_s, srodowisko);
    ASSERT_TRUE(czekajacy.waitForStarted());
    ASSERT_TRUE(CzekajNa([&] { return KtosCzeka(a); }, 30000))
        << czekajacy.readAllStandardOutput().toStdString() << czekajacy.readAllStandardError().toStdString();
    const pid_t pid = pid_t(czekajacy.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);

    QElapsedTimer czas;
    czas.start();
    trzymajacy->KoniecTransakcji();
    EXPECT_LT(czas.elapsed() + Transakcje(*trzymajacy, 5), 1000) << "commits held back for a stopped waiter";
    EXPECT_TRUE(KtosCzeka(a)) << "the stopped waiter still holds its announcement";

    trzymajacy->StartTransakcji();
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    QThread::msleep(50);
    EXPECT_TRUE(WpuszczaCzekajacego(*trzymajacy)) << "the waiter that went on was not let in";
    trzymajacy->WycofTransakcji();
    ASSERT_TRUE(czekajacy.waitForFinished(30000));
    EXPECT_EQ(czekajacy.exitCode(), 0) << czekajacy.readAllStandardError().toStdString();
    EXPECT_TRUE(czekajacy.readAllStandardOutput().contains("ZAPISANO"));
}

// A writer that may search the database's folder but not list it (mode 0711, another account's) still
// announces its wait, and is let in at the holder's next commit.
TEST_F(KolejkaPiszacych, AWriterThatMayNotListTheFolderStillAnnouncesItsWait)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another account";
    const struct passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const QString katalog = W(u"bazy"_s);
    ASSERT_TRUE(QDir().mkpath(katalog));
    ASSERT_EQ(::chmod(QFile::encodeName(Katalog.path()).constData(), 0711), 0);
    const QString a = QDir(katalog).filePath(u"a.db"_s);
    // The database is the other account's; the administrator's program opens it first and makes its files.
    TQORPolaczenieSQLite(a, true);
    ASSERT_EQ(::chown(QFile::encodeName(a).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    const auto trzymajacy = Polacz(a);
    struct stat kolejka {
    };
    ASSERT_EQ(::stat(QFile::encodeName(TQORKolejkaPiszacych::PlikKolejki(a)).constData(), &kolejka), 0);
    EXPECT_EQ(kolejka.st_uid, nobody->pw_uid) << "the lock file was not handed to the database's account";
    EXPECT_EQ(kolejka.st_mode & 0777, 0600u);
    ASSERT_EQ(::chmod(QFile::encodeName(katalog).constData(), 0711), 0);

    trzymajacy->StartTransakcji();
    {
        TPiszacyWWatku czekajacy(a, nobody->pw_uid);
        EXPECT_TRUE(CzekajNa([&] { return KtosCzeka(a); })) << "the wait was not announced";
        EXPECT_TRUE(WpuszczaCzekajacego(*trzymajacy)) << "the waiter was not let in";
        trzymajacy->WycofTransakcji();
        QThread::msleep(50);
        EXPECT_TRUE(czekajacy.Blad.isEmpty()) << czekajacy.Blad.toStdString();
    }
    ::chmod(QFile::encodeName(katalog).constData(), 0700);
}

// What lies in the lock file's place and is not the database's own is refused, in the operator's words, before
// the database opens; the file it leads to stays as it was. The program's own file is its owner's alone.
TEST_F(KolejkaPiszacych, ALinkOrAnotherAccountsFileInTheLockFilesPlaceIsRefused)
{
    const QString a = W(u"a.db"_s);
    const QString kolejka = TQORKolejkaPiszacych::PlikKolejki(a);
    Polacz(a);
    struct stat dane {
    };
    ASSERT_EQ(::stat(QFile::encodeName(kolejka).constData(), &dane), 0);
    EXPECT_EQ(dane.st_mode & 0777, 0600u);
    EXPECT_EQ(dane.st_uid, ::geteuid());
    // Widened by hand, it is narrowed again at the next opening.
    ASSERT_EQ(::chmod(QFile::encodeName(kolejka).constData(), 0644), 0);
    Polacz(a);
    ASSERT_EQ(::stat(QFile::encodeName(kolejka).constData(), &dane), 0);
    EXPECT_EQ(dane.st_mode & 0777, 0600u);

    const QString cel = W(u"cel.txt"_s);
    QFile plik(cel);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("cel");
    plik.close();
    const struct passwd* nobody = ::getpwnam("nobody");
    const struct {
        const char* przypadek;
        bool jakoRoot;
        std::function<bool()> przygotuj;
        QString powod;
    } przypadki[] = {
        {"a link to a file", false, [&] { return QFile::link(cel, kolejka); },
         u"dowiązanie symboliczne zajmuje miejsce"_s},
        {"a link to nothing", false, [&] { return QFile::link(W(u"nowy.txt"_s), kolejka); },
         u"dowiązanie symboliczne zajmuje miejsce"_s},
        {"a second name of the database", false,
         [&] {
             return ::link(QFile::encodeName(a).constData(), QFile::encodeName(kolejka).constData()) == 0;
         },
         u"plik o kilku nazwach (dowiązaniach twardych) zajmuje miejsce"_s},
        {"a folder", false, [&] { return QDir().mkdir(kolejka); },
         u"coś, co nie jest zwykłym plikiem, zajmuje miejsce"_s},
        {"another account's file", true,
         [&] {
             QFile f(kolejka);
             return nobody != nullptr && f.open(QIODevice::WriteOnly) &&
                    ::fchown(f.handle(), nobody->pw_uid, nobody->pw_gid) == 0;
         },
         u"konto nobody jest właścicielem"_s},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        // Only the administrator hands a file to another account.
        if (p.jakoRoot && ::geteuid() != 0)
            continue;
        QFile::remove(kolejka);
        QDir().rmdir(kolejka);
        if (!p.przygotuj()) {
            ADD_FAILURE_AT(__FILE__, __LINE__) << "could not be set up";
            continue;
        }
        for (const bool utworz : {false, true}) {
            try {
                TQORPolaczenieSQLite polaczenie(a, utworz);
                polaczenie.WlaczWAL();
                ADD_FAILURE() << "opened";
            } catch (const EQORExceptionBase& e) {
                EXPECT_EQ(e.MacMessage().toStdString(),
                          u"Nie otwarto bazy danych %1: %2 jej plik kolejki zapisu %3, przez który programy piszące "
                          u"w bazie ustępują sobie miejsca. Usuń go (program utworzy go na nowo jako plik tylko "
                          u"swojego konta) i spróbuj ponownie."_s.arg(a, p.powod, kolejka)
                              .toStdString());
            }
        }
    }
    EXPECT_FALSE(QFile::exists(W(u"nowy.txt"_s)));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), "cel");
}

} // namespace
