#include "app/KodyWyjscia.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "tests/support/PlikiPodrzucone.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

// The program runs from a folder of its own, so that its run log lands there and nowhere else.
class UruchomienieNienadzorowane : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Katalog = new QTemporaryDir;
        Program = QDir(Katalog->path()).filePath(u"trelvo"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_PROGRAM), Program));
    }
    static void TearDownTestSuite()
    {
        delete Katalog;
        Katalog = nullptr;
    }

    struct TWynik {
        int Kod = -1;
        qint64 Ms = 0;
        QStringList Log;
        // What the program wrote to standard error, which a scheduler mails to its owner.
        QString Bledy;
    };

    // Runs the program until it ends by itself, as a scheduler starts it: no display (unless `ekran` names
    // one), no runtime folder and no Qt platform chosen. The run log's new lines.
    TWynik Uruchom(const QStringList& argumenty, const QString& hasloZOtoczenia = {},
                   const QByteArray& wejscie = {}, const QString& ekran = {})
    {
        QFile log(
            QDir(FKatalogLogu.isEmpty() ? Katalog->path() : FKatalogLogu).filePath(u"Trelvop_Log.txt"_s));
        const qint64 przed = log.exists() ? log.size() : 0;
        QProcess proces;
        QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
        for (const QString& zmienna : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s,
                                       u"TRELVO_HASLO"_s, u"XDG_RUNTIME_DIR"_s})
            otoczenie.remove(zmienna);
        if (!hasloZOtoczenia.isEmpty())
            otoczenie.insert(u"TRELVO_HASLO"_s, hasloZOtoczenia);
        for (auto z = FOtoczenie.cbegin(); z != FOtoczenie.cend(); ++z)
            otoczenie.insert(z.key(), z.value());
        if (!ekran.isEmpty())
            otoczenie.insert(u"DISPLAY"_s, ekran);
        proces.setProcessEnvironment(otoczenie);
        proces.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        QElapsedTimer czas;
        czas.start();
        proces.start(FProgram.isEmpty() ? Program : FProgram, argumenty);
        if (!wejscie.isEmpty())
            proces.write(wejscie);
        proces.closeWriteChannel();
        TWynik wynik;
        if (!proces.waitForFinished(60000)) {
            proces.kill();
            proces.waitForFinished();
            ADD_FAILURE() << "the start waited: " << argumenty.join(u' ').toStdString();
            return wynik;
        }
        wynik.Ms = czas.elapsed();
        wynik.Kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
        wynik.Bledy = QString::fromLocal8Bit(proces.readAllStandardError());
        if (log.open(QIODevice::ReadOnly)) {
            log.seek(przed);
            for (const QString& linia : QString::fromUtf8(log.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts))
                wynik.Log.append(linia);
        }
        return wynik;
    }

    // The program as the install rules put it: with their mark beside it.
    void Zainstaluj(const QTemporaryDir& instalacja)
    {
        FProgram = QDir(instalacja.path()).filePath(u"trelvo"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_PROGRAM), FProgram));
        QFile znacznik(QDir(instalacja.path()).filePath(QLatin1String(TKatalogPracy::ZnacznikInstalacji)));
        ASSERT_TRUE(znacznik.open(QIODevice::WriteOnly));
    }

    int OtwarteSesje()
    {
        TKMQuery q;
        FDb.Baza().PowiazQuery(q);
        q.SetSQL(u"select count(*) as Ile from Sesja where Koniec is null"_s);
        q.Open();
        return q.FieldByName(u"Ile"_s).GetAsInteger();
    }

    static QTemporaryDir* Katalog;
    static QString Program;
    // Another program than the suite's, the folder its run log is read from, and more of its environment.
    QString FProgram;
    QString FKatalogLogu;
    QMap<QString, QString> FOtoczenie;
    TestDatabase FDb;
    QTemporaryDir FRoboczy;
};

QTemporaryDir* UruchomienieNienadzorowane::Katalog = nullptr;
QString UruchomienieNienadzorowane::Program;

// A batch line (database, user id, action and file all given) that cannot run ends by itself with its code
// and a log line, and shows no window.
TEST_F(UruchomienieNienadzorowane, EveryFaultyBatchStartEndsAtOnceWithItsCodeAndALogLine)
{
    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    QFile wejscie(plik);
    ASSERT_TRUE(wejscie.open(QIODevice::WriteOnly));
    wejscie.write("Nazwa\tNIP\r\n");
    wejscie.close();
    const QString fifo = QDir(FRoboczy.path()).filePath(u"potok"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString baza = FDb.Nazwa();
    const QString haslo = TestDatabase::Haslo();
    const QString falszywyWpis = u"x\n23:59:59\tImport zakończony pomyślnie, dodano 500 kontrahentów"_s;
    auto cpar = [&](const QString& linia) { return u"-cpar=\"%1\""_s.arg(linia); };

    struct Przypadek {
        QStringList argumenty;
        int kod;
        QString linia;
        QString hasloZOtoczenia = {};
    } przypadki[] = {
        // A key given twice keeps its last value: the second user id is the one refused.
        {{cpar(u"Baza=%1;Id=TEST;Id=INNY;Haslo=%2;TypAkcji=IMPKON;Plik=%3"_s.arg(baza, haslo, plik))},
         KodOdmowaPolaczenia,
         u"dla użytkownika \"INNY\""_s},
        {{cpar(u"Baza=%1;Id=TEST;Haslo=%2;TypAkcji=EKSPORT;Plik=%3"_s.arg(baza, haslo, plik))},
         KodBlednaAkcjaLubPlik,
         u"Nieznany typ akcji"_s},
        // A well-formed line: refused by the database, then by the kind of file.
        {{cpar(u"Baza=%1;Id=%2;Haslo=zle;TypAkcji=IMPKON;Plik=%3"_s.arg(baza, falszywyWpis, plik))},
         KodOdmowaPolaczenia,
         u"Odmowa połączenia z bazą danych"_s},
        {{cpar(u"Baza=%1;Id=TEST;Haslo=%2;TypAkcji=IMPKON;Plik=%3"_s.arg(baza, haslo, fifo))},
         KodBlednaAkcjaLubPlik,
         u"Wskazany plik jest potokiem (FIFO)"_s},
        // The run's own database, or its log, as the input: refused unopened, so the run keeps its locks.
        {{cpar(u"Baza=%1;Id=TEST;Haslo=%2;TypAkcji=IMPKON;Plik=%1"_s.arg(baza, haslo))},
         KodBlednaAkcjaLubPlik,
         u"Plik %1 jest plikiem otwartej bazy danych"_s.arg(baza)},
        {{cpar(u"Baza=%1;Id=TEST;Haslo=%2;TypAkcji=IMPKON;Plik=%1-wal"_s.arg(baza, haslo))},
         KodBlednaAkcjaLubPlik,
         u"Plik %1-wal jest plikiem otwartej bazy danych"_s.arg(baza)},
        // The password from the environment logs in: the run gets as far as the file.
        {{cpar(u"Baza=%1;Id=TEST;TypAkcji=IMPKON;Plik=%2"_s.arg(baza, FRoboczy.path()))},
         KodBlednaAkcjaLubPlik,
         u"Wskazany plik jest katalogiem"_s,
         haslo},
    };
    for (const Przypadek& p : przypadki) {
        const std::string opis = p.argumenty.join(u' ').toStdString();
        const TWynik wynik = Uruchom(p.argumenty, p.hasloZOtoczenia);
        EXPECT_EQ(wynik.Kod, p.kod) << opis;
        EXPECT_LT(wynik.Ms, 20000) << opis;
        EXPECT_TRUE(std::any_of(wynik.Log.cbegin(), wynik.Log.cend(),
                                [&](const QString& linia) { return linia.contains(p.linia); }))
            << opis << "\n" << wynik.Log.join(u'\n').toStdString();
        for (const QString& linia : wynik.Log) {
            // One entry a line, each with its time; no value passes for an entry of its own.
            EXPECT_TRUE(linia.contains(QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d\\t"_s))) << linia.toStdString();
            EXPECT_FALSE(linia.contains(haslo)) << linia.toStdString();
        }
    }
    // Only the test's own connection keeps a session open.
    EXPECT_EQ(OtwarteSesje(), 1);
}

// A user kept for the tills only, and one who must change his password first, hold a right password but are
// refused before the file is looked at: code 2, a log line with the user and the reason, no password.
TEST_F(UruchomienieNienadzorowane, AUserWhoMayNotGetInUnattendedEndsWithCode2)
{
    const QString haslo = u"Kasowe-Haslo-4"_s;
    struct Przypadek {
        QString id;
        QList<int> prawa;
        bool wymuszona;
        QString powod;
    } przypadki[] = {
        {u"KASJER"_s, {57}, false, u"nie ma uprawnienia"_s},
        {u"ZMIANA"_s, {60}, true, u"hasło trzeba zmienić"_s},
    };
    for (const Przypadek& p : przypadki) {
        FDb.Baza().ExecSQL(u"insert into Uzytkownik (Identyfikator, HasloSkrot, Aktywny, Opiekun, Zmiana, "
                           "OstZmianaHasla) values (:Id, :Skrot, 1, 0, getdate(), getdate())"_s,
                           {{u"Id"_s, p.id}, {u"Skrot"_s, TQORSkrotHasla::Utworz(haslo, 1000)}});
        if (p.wymuszona)
            FDb.Baza().ExecSQL(
                u"update Uzytkownik set WymusZmianeHasla = getdate() where Identyfikator = :Id"_s,
                {{u"Id"_s, p.id}});
        for (int prawo : p.prawa)
            FDb.Baza().ExecSQL(
                u"insert into Uprawnienie (UzId, Rodzaj) select UzId, :R from Uzytkownik where "
                "Identyfikator = :Id"_s,
                {{u"Id"_s, p.id}, {u"R"_s, prawo}});
        const TWynik wynik = Uruchom({u"-cpar=\"Baza=%1;Id=%2;TypAkcji=IMPKON;Plik=%3\""_s.arg(
                                         FDb.Nazwa(), p.id, QDir(FRoboczy.path()).filePath(u"brak.txt"_s))},
                                     haslo);
        EXPECT_EQ(wynik.Kod, KodOdmowaPolaczenia) << p.id.toStdString();
        EXPECT_TRUE(std::any_of(wynik.Log.cbegin(), wynik.Log.cend(), [&](const QString& linia) {
            return linia.contains(u"Odmowa połączenia z bazą danych"_s) && linia.contains(p.id) &&
                   linia.contains(p.powod);
        })) << wynik.Log.join(u'\n').toStdString();
        for (const QString& linia : wynik.Log) {
            EXPECT_FALSE(linia.contains(haslo)) << linia.toStdString();
            EXPECT_FALSE(linia.contains(u"Wskazany plik"_s)) << linia.toStdString();
        }
    }
    EXPECT_EQ(OtwarteSesje(), 1);
}

// Without a display the windowless starts still end with their documented codes: a new database, then a
// refused log-in and a missing file, each with its log line.
TEST_F(UruchomienieNienadzorowane, WindowlessStartsNeedNoDisplay)
{
    const QString nowa = QDir(FRoboczy.path()).filePath(u"nowa.db"_s);
    TWynik wynik = Uruchom({u"--nowa-baza"_s, nowa, u"--uzytkownik"_s, u"ADMIN"_s}, {}, "Tajne-haslo1\n");
    EXPECT_EQ(wynik.Kod, KodSukces);
    EXPECT_TRUE(QFileInfo(nowa).size() > 0);

    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    struct Przypadek {
        QString linia;
        int kod;
        QString wLogu;
    } przypadki[] = {
        {u"Baza=%1;Id=ADMIN;Haslo=zle;TypAkcji=IMPKON;Plik=%2"_s.arg(nowa, plik), KodOdmowaPolaczenia,
         u"Odmowa połączenia z bazą danych"_s},
        {u"Baza=%1;Id=ADMIN;Haslo=Tajne-haslo1;TypAkcji=IMPKON;Plik=%2"_s.arg(nowa, plik),
         KodBlednaAkcjaLubPlik, u"Wskazany plik nie istnieje"_s},
    };
    for (const Przypadek& p : przypadki) {
        wynik = Uruchom({u"-cpar=\"%1\""_s.arg(p.linia)});
        EXPECT_EQ(wynik.Kod, p.kod) << p.linia.toStdString();
        EXPECT_TRUE(std::any_of(wynik.Log.cbegin(), wynik.Log.cend(), [&](const QString& l) {
            return l.contains(p.wLogu);
        })) << wynik.Log.join(u'\n').toStdString();
    }
}

// A line that is no unattended line (a key missing) asks for the window, which a scheduler's start cannot
// show, nor one whose display has gone (a stale DISPLAY): the program says why in Polish, alone on standard
// error and in the run log after the start's header, and ends with code 3 rather than in Qt's platform.
TEST_F(UruchomienieNienadzorowane, AWindowStartWithoutADisplaySaysWhyAndEndsWithCode3)
{
    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    const struct Przypadek {
        QString linia;
        QString brak;
        QString ekran = {};
        QString powod = u"Nie można otworzyć okna programu: nie ma ekranu"_s;
    } przypadki[] = {
        {u"Baza=%1;Id=TEST;TypAkcji=IMPKON"_s.arg(FDb.Nazwa()), u"brakuje w nim: Plik="_s},
        {u"Baza=%1;Id=TEST;typakcji=IMPKON;Plik=%2"_s.arg(FDb.Nazwa(), plik), u"brakuje w nim: TypAkcji="_s},
        // No X server listens there.
        {u"Baza=%1;Id=TEST"_s.arg(FDb.Nazwa()), u"brakuje w nim: TypAkcji=, Plik="_s, u":4097"_s,
         u"Nie można otworzyć okna programu: nie udało się połączyć z ekranem :4097."_s},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.linia.toStdString());
        const TWynik wynik = Uruchom({u"-cpar=\"%1\""_s.arg(p.linia)}, TestDatabase::Haslo(), {}, p.ekran);
        EXPECT_EQ(wynik.Kod, KodBlednaAkcjaLubPlik);
        // The reason alone: no line of Qt's before it.
        EXPECT_TRUE(wynik.Bledy.startsWith(p.powod)) << wynik.Bledy.toStdString();
        EXPECT_EQ(wynik.Bledy.count(u'\n'), 1) << wynik.Bledy.toStdString();
        EXPECT_TRUE(wynik.Bledy.contains(p.brak)) << wynik.Bledy.toStdString();
        ASSERT_EQ(wynik.Log.size(), 3) << wynik.Log.join(u'\n').toStdString();
        EXPECT_EQ(wynik.Log[0].section(u'\t', 1), u"//"_s + QString(70, u'-'));
        EXPECT_EQ(wynik.Log[1].section(u'\t', 1), QDate::currentDate().toString(u"dd-MM-yyyy"_s));
        EXPECT_EQ(wynik.Log[2].section(u'\t', 1), wynik.Bledy.trimmed());
    }
    // Nothing logged in: no session was opened.
    EXPECT_EQ(OtwarteSesje(), 1);
}

// The database in a folder the scheduler's account may not write, where SQLite makes the database's working
// files: the password is right, so the run is no refused connection but a failed one (code 4), and its log
// line says in Polish alone which file and folder the account needs to write: neither SQLite's words nor the
// statement. Root writes anywhere, so under root the program runs as "nobody".
TEST_F(UruchomienieNienadzorowane, ADatabaseInAFolderTheAccountMayNotWriteFailsTheRunInPolish)
{
    QTemporaryDir wspolny;
    ASSERT_TRUE(QFile::setPermissions(wspolny.path(), QFileDevice::Permissions(0x7777)));
    const QDir w(wspolny.path());
    const QString program = w.filePath(u"trelvo"_s);
    ASSERT_TRUE(QFile::copy(Program, program));
    ASSERT_TRUE(w.mkdir(u"ustawienia"_s));
    ASSERT_TRUE(QFile::setPermissions(w.filePath(u"ustawienia"_s), QFileDevice::Permissions(0x7777)));
    const QString katalogBazy = w.filePath(u"baza"_s);
    ASSERT_TRUE(w.mkdir(u"baza"_s));
    const QString baza = QDir(katalogBazy).filePath(u"trelvo.db"_s);
    ASSERT_EQ(Uruchom({u"--nowa-baza"_s, baza, u"--uzytkownik"_s, u"ADMIN"_s}, {}, "Tajne-haslo1\n").Kod,
              KodSukces);
    const QString plik = w.filePath(u"KONTR_I.txt"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_TEST_DATA) + u"/kontrahenci/czysty.txt"_s, plik));
    QFile::setPermissions(plik, QFileDevice::Permissions(0x4444));

    QStringList polecenie{program};
    if (::geteuid() == 0) {
        const passwd* konto = ::getpwnam("nobody");
        if (konto == nullptr || !QFileInfo(u"/usr/sbin/runuser"_s).isExecutable())
            GTEST_SKIP() << "no account \"nobody\" to run the program as";
        // The database and the files beside it that the program made are the account's own; the folder stays
        // root's.
        for (const QString& nazwa : {baza, baza + u"-kolejka"_s, baza + u"-wal"_s, baza + u"-shm"_s})
            if (QFileInfo::exists(nazwa)) {
                ASSERT_EQ(::chown(QFile::encodeName(nazwa).constData(), konto->pw_uid, konto->pw_gid), 0);
            }
        ASSERT_TRUE(QFile::setPermissions(katalogBazy, QFileDevice::Permissions(0x7555)));
        polecenie = QStringList{u"/usr/sbin/runuser"_s, u"-u"_s, u"nobody"_s, u"--"_s} + polecenie;
    } else {
        ASSERT_TRUE(QFile::setPermissions(katalogBazy, QFileDevice::Permissions(0x5555)));
    }
    QProcess proces;
    QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
    for (const QString& zmienna :
         {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"XDG_RUNTIME_DIR"_s})
        otoczenie.remove(zmienna);
    otoczenie.insert(u"TRELVO_HASLO"_s, u"Tajne-haslo1"_s);
    otoczenie.insert(u"HOME"_s, wspolny.path());
    otoczenie.insert(u"TRELVO_SETTINGS_DIR"_s, w.filePath(u"ustawienia"_s));
    proces.setProcessEnvironment(otoczenie);
    proces.setWorkingDirectory(wspolny.path());
    const QString uruchom = polecenie.takeFirst();
    proces.start(uruchom,
                 polecenie << u"-cpar=\"Baza=%1;Id=ADMIN;TypAkcji=IMPKON;Plik=%2\""_s.arg(baza, plik));
    ASSERT_TRUE(proces.waitForFinished(60000));
    QFile::setPermissions(katalogBazy, QFileDevice::Permissions(0x7755));
    EXPECT_EQ(proces.exitCode(), KodBladPrzebiegu) << proces.readAllStandardError().toStdString();
    QFile log(w.filePath(u"Trelvop_Log.txt"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString linie = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(linie.contains(
        u"\tNie zalogowano do bazy danych %1. Nie można zapisać w bazie danych „%1”: konto, na którym działa "
        "program, nie ma prawa zapisu do pliku bazy albo do folderu „%2”, w którym obok bazy powstają jej "
        "pliki "
        "robocze (-wal, -shm). Należy nadać temu kontu prawo zapisu do pliku i do folderu.\r\n"_s.arg(
            baza, katalogBazy)))
        << linie.toStdString();
    for (const QString& obce : {u"Błąd bazy danych"_s, u"readonly"_s, u"PRAGMA"_s, u"\\n"_s})
        EXPECT_FALSE(linie.contains(obce)) << obce.toStdString() << "\n" << linie.toStdString();
}

// The whole unattended contractor import on a fresh database: a finished run ends with 0 and counts its skips
// in the log; no window waits, a short line is passed over with its question logged, a field that is no
// number is noted and the run goes on, and what was skipped or noted is in the skipped-contractors file
// beside the program.
// Another program keeps the database locked for longer than the run waits while the run would write its
// session: the run ends with code 4, and its log says in Polish what happened and what to do, with no statement.
TEST_F(UruchomienieNienadzorowane, ARunThatFindsTheDatabaseLockedAtLogInSaysWhatToDoAndEndsWithCode4)
{
    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_TEST_DATA "/kontrahenci/czysty.txt"), plik));
    TQORPolaczenieSQLite inny(FDb.Nazwa(), false);
    inny.StartTransakcji();
    qputenv("TRELVO_CZAS_OCZEKIWANIA_MS", "2000");
    const TWynik wynik = Uruchom({u"-cpar=\"Baza=%1;Id=TEST;TypAkcji=IMPKON;Plik=%2\""_s.arg(FDb.Nazwa(), plik)},
                                 TestDatabase::Haslo());
    qunsetenv("TRELVO_CZAS_OCZEKIWANIA_MS");
    inny.WycofTransakcji();
    EXPECT_EQ(wynik.Kod, KodBladPrzebiegu);
    QStringList linie;
    for (const QString& linia : wynik.Log)
        linie << linia.section(u'\t', 1);
    EXPECT_EQ(linie.value(2).toStdString(),
              u"Nie zalogowano do bazy danych %1: jest zajęta przez inny program i przez 2 s nie można było zapisać w "
              u"niej początku sesji. Zaczekaj, aż tamten program skończy zapis, albo go zamknij (programy, które mają "
              u"tę bazę otwartą, wypisze polecenie „fuser %1”), i spróbuj ponownie."_s.arg(
                  QFileInfo(FDb.Nazwa()).canonicalFilePath())
                  .toStdString())
        << linie.join(u'\n').toStdString();
    for (const QString& linia : linie)
        EXPECT_FALSE(linia.contains(u"locked"_s) || linia.contains(u"insert"_s, Qt::CaseInsensitive))
            << linia.toStdString();
    TKMQuery q;
    FDb.Baza().PowiazQuery(q);
    q.SetSQL(u"select count(*) as Ile from Kontrahent"_s);
    q.Open();
    EXPECT_EQ(q.FieldByName(u"Ile"_s).GetAsInteger(), 0);
}

// Another program takes the write lock while the run imports and keeps it past the run's wait: the run stops
// there with code 4 and, having given up, waits no more at its session's end; the warning says so.
TEST_F(UruchomienieNienadzorowane, ARunThatGaveUpOnABusyDatabaseWaitsNoMoreAtItsClose)
{
    // Enough contractors for the run to be importing when the other program gets in between two batches.
    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    {
        QFile wzor(QStringLiteral(TRELVO_TEST_DATA "/kontrahenci/czysty.txt"));
        ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
        const QList<QByteArray> linie = wzor.readAll().split('\n');
        QFile wyjscie(plik);
        ASSERT_TRUE(wyjscie.open(QIODevice::WriteOnly));
        wyjscie.write(linie[0] + '\n');
        const QList<QByteArray> pola = linie[2].split('\t');
        const int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
        for (int i = 0, zapisane = 0; zapisane < 5000; ++i) {
            const QByteArray cyfry = QByteArray::number(100000000 + i * 7);
            int suma = 0;
            for (int k = 0; k < 9; ++k)
                suma += (cyfry[k] - '0') * wagi[k];
            if (suma % 11 == 10)
                continue;
            QList<QByteArray> rekord = pola;
            rekord[0] = "Firma " + QByteArray::number(i);
            rekord[1] = cyfry + QByteArray::number(suma % 11);
            wyjscie.write(rekord.join('\t') + '\n');
            ++zapisane;
        }
    }
    constexpr int Czekanie = 5000;
    qputenv("TRELVO_CZAS_OCZEKIWANIA_MS", QByteArray::number(Czekanie));
    std::atomic<bool> koniec{false};
    std::atomic<qint64> zajetoMs{-1};
    QElapsedTimer zegar;
    zegar.start();
    std::thread inny([&] {
        TQORPolaczenieSQLite polaczenie(FDb.Nazwa(), false);
        TKMQuery q;
        q.SetPolaczenie(&polaczenie);
        q.SetSQL(u"select count(*) as Ile from Kontrahent"_s);
        // Once the run has stored its first batch, this one takes the lock at the run's next commit.
        for (int ile = 0; ile == 0 && !koniec; QThread::msleep(5)) {
            q.Open();
            ile = q.FieldByName(u"Ile"_s).GetAsInteger();
            q.Close();
        }
        polaczenie.StartTransakcji();
        polaczenie.Wykonaj(u"update Uzytkownik set Zmiana = Zmiana where 1 = 0"_s);
        zajetoMs = zegar.elapsed();
        while (!koniec)
            QThread::msleep(10);
        polaczenie.WycofTransakcji();
    });
    const TWynik wynik =
        Uruchom({u"-cpar=\"Baza=%1;Id=TEST;TypAkcji=IMPKON;Plik=%2\""_s.arg(FDb.Nazwa(), plik)},
                TestDatabase::Haslo());
    const qint64 koniecRunuMs = zegar.elapsed();
    koniec = true;
    inny.join();
    qunsetenv("TRELVO_CZAS_OCZEKIWANIA_MS");
    const QString log = wynik.Log.join(u'\n');
    EXPECT_EQ(wynik.Kod, KodBladPrzebiegu) << log.toStdString();
    ASSERT_GE(zajetoMs.load(), 0);
    // One wait of the run, not one more at its close.
    EXPECT_LT(koniecRunuMs - zajetoMs, 2 * Czekanie - 1000) << log.toStdString();
    EXPECT_TRUE(log.contains(u"jest zajęta przez inny program"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"Ostrzeżenie: nie zapisano końca sesji w bazie danych"_s)) << log.toStdString();
}

TEST_F(UruchomienieNienadzorowane, TheContractorImportRunsWholeWithoutAWindow)
{
    struct Przypadek {
        const char* plik;
        int kod;
        QStringList nazwy; // the contractors stored afterwards, by name
        QStringList wLogu;
        int pominieci;
        // The notes of the skipped-contractors file beside the skips, not counted: each by the ASCII parts of
        // its line, as the file is written in the Windows code page.
        std::vector<QByteArrayList> uwagi = {};
    } przypadki[] = {
        {"czysty.txt", KodSukces, {u"Hurtownia Łan"_s, u"Piekarnia Żak"_s, u"Sklep Ćma"_s}, {}, 0},
        {"krotka_linia.txt",
         KodSukces,
         {u"Hurtownia Łan"_s, u"Piekarnia Żak"_s},
         {u"Liczba pól w rekordzie 3 wynosi 3, deklarowana liczba pól wynosi 115."_s},
         0},
        {"krotka_ostatnia.txt",
         KodSukces,
         {u"Hurtownia Łan"_s, u"Piekarnia Żak"_s},
         {u"Liczba pól w rekordzie 4 wynosi 3, deklarowana liczba pól wynosi 115."_s},
         0},
        {"zla_liczba.txt",
         KodSukces,
         {u"Hurtownia Łan"_s, u"Piekarnia Żak"_s, u"Zły numer"_s},
         {},
         0,
         {{" numer | Pole 032 ", "x1", " nie jest liczb"}}},
    };
    const QString haslo = TestDatabase::Haslo();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.plik);
        FDb.Baza().ExecSQL(u"delete from Kontrahent"_s);
        const QString plik = QDir(FRoboczy.path()).filePath(QString::fromLatin1(p.plik));
        QFile::remove(plik);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_TEST_DATA) + u"/kontrahenci/"_s + QString::fromLatin1(p.plik),
                                plik));
        const TWynik wynik =
            Uruchom({u"-cpar=\"Baza=%1;Id=TEST;Haslo=%2;TypAkcji=IMPKON;Plik=%3\""_s.arg(FDb.Nazwa(), haslo, plik)});
        QStringList linie;
        for (const QString& linia : wynik.Log)
            linie << linia.section(u'\t', 1);
        const QString log = linie.join(u'\n');
        EXPECT_EQ(wynik.Kod, p.kod) << log.toStdString();
        for (const QString& tekst : p.wLogu)
            EXPECT_TRUE(log.contains(tekst)) << tekst.toStdString() << "\n" << log.toStdString();
        if (p.kod == KodSukces) {
            // Nothing for the scheduler to mail.
            EXPECT_EQ(wynik.Bledy.toStdString(), "");
            EXPECT_TRUE(log.contains(u"Aktualizację zakończono"_s)) << log.toStdString();
            EXPECT_TRUE(log.contains(u"Liczba dodanych kontrahentów \n"_s + QString::number(p.nazwy.size())))
                << log.toStdString();
        }
        EXPECT_TRUE(log.contains(u"Liczba pominiętych kontrahentów \n"_s + QString::number(p.pominieci)))
            << log.toStdString();
        TKMQuery q;
        FDb.Baza().PowiazQuery(q);
        q.SetSQL(u"select Nazwa from Kontrahent order by Nazwa"_s);
        q.Open();
        QStringList nazwy;
        for (q.First(); !q.GetEof(); q.Next())
            nazwy << q.FieldByName(u"Nazwa"_s).GetAsString();
        q.Close();
        EXPECT_EQ(nazwy, p.nazwy);
        // The skipped file sits beside the program, named after the input.
        const QStringList pominiete =
            QDir(Katalog->path()).entryList({u"POMINIECI_z_"_s + QFileInfo(plik).completeBaseName() + u"_*"_s});
        ASSERT_EQ(pominiete.size(), 1);
        QFile plikPominietych(QDir(Katalog->path()).filePath(pominiete[0]));
        ASSERT_TRUE(plikPominietych.open(QIODevice::ReadOnly));
        const QByteArray tresc = plikPominietych.readAll();
        EXPECT_EQ(tresc.count("\r\n"), p.pominieci + qsizetype(p.uwagi.size())) << tresc.toStdString();
        for (const QByteArrayList& uwaga : p.uwagi)
            for (const QByteArray& czesc : uwaga)
                EXPECT_TRUE(tresc.contains(czesc)) << czesc.toStdString() << "\n" << tresc.toStdString();
    }
}

// Installed (the install rules put their mark beside the program), the program keeps its run log and its
// skipped-records files in the user's data folder even where it may write its own folder, as root may; and a
// data folder it cannot write is named on standard error with the reason, with the lines the log lost.
TEST_F(UruchomienieNienadzorowane, AnInstalledProgramWritesNothingBesideItselfAndSaysWhereItCannotWrite)
{
    QTemporaryDir instalacja;
    Zainstaluj(instalacja);
    const QStringList zainstalowane =
        QDir(instalacja.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_TEST_DATA "/kontrahenci/czysty.txt"), plik));
    const QStringList linia = {u"-cpar=\"Baza=%1;Id=TEST;TypAkcji=IMPKON;Plik=%2\""_s.arg(FDb.Nazwa(), plik)};

    const QString dane = QDir(FRoboczy.path()).filePath(u"dane"_s);
    FOtoczenie[u"XDG_DATA_HOME"_s] = dane;
    FKatalogLogu = dane + u"/Trelvo"_s;
    const TWynik wynik = Uruchom(linia, TestDatabase::Haslo());
    EXPECT_EQ(wynik.Kod, KodSukces) << wynik.Log.join(u'\n').toStdString();
    EXPECT_TRUE(wynik.Log.join(u'\n').contains(u"Aktualizację zakończono"_s))
        << wynik.Log.join(u'\n').toStdString();
    const QStringList pominieci = QDir(FKatalogLogu).entryList({u"POMINIECI_z_KONTR_I_*"_s});
    EXPECT_EQ(pominieci.size(), 1);
    EXPECT_EQ(QDir(instalacja.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              zainstalowane);
    // The data folder and what holds contractors' tax numbers and names there are the owner's alone.
    EXPECT_EQ(TPlikiPodrzucone::Tryb(FKatalogLogu), 0700);
    EXPECT_EQ(TPlikiPodrzucone::Tryb(QDir(FKatalogLogu).filePath(u"Trelvop_Log.txt"_s)), 0600);
    for (const QString& nazwa : pominieci)
        EXPECT_EQ(TPlikiPodrzucone::Tryb(QDir(FKatalogLogu).filePath(nazwa)), 0600) << nazwa.toStdString();

    // A data folder below a file: no account can make it.
    const QString wPlikuDanych = QDir(FRoboczy.path()).filePath(u"plik"_s);
    QFile zawada(wPlikuDanych);
    ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    zawada.close();
    FOtoczenie[u"XDG_DATA_HOME"_s] = wPlikuDanych + u"/dane"_s;
    FKatalogLogu = wPlikuDanych + u"/dane/Trelvo"_s;
    const TWynik bez = Uruchom(linia, TestDatabase::Haslo());
    EXPECT_EQ(bez.Kod, KodBlednaAkcjaLubPlik);
    EXPECT_TRUE(bez.Bledy.contains(
        u"Nie można zapisać dziennika pracy %1/Trelvop_Log.txt: %2 nie jest folderem."_s.arg(FKatalogLogu,
                                                                                             wPlikuDanych)))
        << bez.Bledy.toStdString();
    EXPECT_TRUE(
        bez.Bledy.contains(u"Nie udało się utworzyć pliku %1/POMINIECI_z_KONTR_I_"_s.arg(FKatalogLogu)))
        << bez.Bledy.toStdString();
    EXPECT_EQ(QDir(instalacja.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              zainstalowane);
}

// A user whose ~/.local and ~/.config are links of his own to folders of his own (as dotfile managers make
// them) runs the installed program unattended as any user: the run log and the skipped-records file go
// into his data folder, wherever the link leads. A link that leads into another account's folder is refused
// with the reason on standard error, and nothing goes there.
TEST_F(UruchomienieNienadzorowane, AUsersOwnLinkedFoldersServeTheRunAndAnotherAccountsAreRefused)
{
    QTemporaryDir instalacja;
    Zainstaluj(instalacja);
    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_TEST_DATA "/kontrahenci/czysty.txt"), plik));
    const QStringList linia = {u"-cpar=\"Baza=%1;Id=TEST;TypAkcji=IMPKON;Plik=%2\""_s.arg(FDb.Nazwa(), plik)};
    const QString dom = QDir(FRoboczy.path()).filePath(u"dom"_s);
    const QString kropki = QDir(FRoboczy.path()).filePath(u"kropki"_s);
    ASSERT_TRUE(QDir().mkpath(dom) && QDir().mkpath(kropki + u"/local/share"_s) &&
                QDir().mkpath(kropki + u"/config"_s));
    ASSERT_TRUE(QFile::link(kropki + u"/local"_s, dom + u"/.local"_s));
    ASSERT_TRUE(QFile::link(kropki + u"/config"_s, dom + u"/.config"_s));
    FOtoczenie[u"HOME"_s] = dom;
    for (const QString& zmienna : {u"XDG_DATA_HOME"_s, u"XDG_CONFIG_HOME"_s, u"TRELVO_SETTINGS_DIR"_s})
        FOtoczenie[zmienna] = QString();
    FKatalogLogu = kropki + u"/local/share/Trelvo"_s;

    const TWynik wynik = Uruchom(linia, TestDatabase::Haslo());
    const QString log = wynik.Log.join(u'\n');
    EXPECT_EQ(wynik.Kod, KodSukces) << log.toStdString() << wynik.Bledy.toStdString();
    EXPECT_EQ(wynik.Bledy.toStdString(), "");
    EXPECT_TRUE(log.contains(u"Aktualizację zakończono"_s)) << log.toStdString();
    TKMQuery q;
    FDb.Baza().PowiazQuery(q);
    q.SetSQL(u"select count(*) as Ile from Kontrahent"_s);
    q.Open();
    EXPECT_EQ(q.FieldByName(u"Ile"_s).GetAsInteger(), 3);
    q.Close();
    EXPECT_EQ(QDir(FKatalogLogu).entryList({u"POMINIECI_z_KONTR_I_*"_s}).size(), 1);

    // The data folder's link now leads into a folder of another account's.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another account";
    const QString obcy = QDir(FRoboczy.path()).filePath(u"obcy"_s);
    ASSERT_TRUE(QDir().mkpath(obcy + u"/share"_s));
    for (const QString& k : {obcy, obcy + u"/share"_s})
        ASSERT_EQ(::chown(QFile::encodeName(k).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::remove(dom + u"/.local"_s));
    ASSERT_TRUE(QFile::link(obcy, dom + u"/.local"_s));
    FKatalogLogu = obcy + u"/share/Trelvo"_s;
    const TWynik odmowa = Uruchom(linia, TestDatabase::Haslo());
    EXPECT_EQ(odmowa.Kod, KodBlednaAkcjaLubPlik);
    EXPECT_TRUE(odmowa.Bledy.contains(u"Nie można zapisać dziennika pracy "
                                      u"%1/.local/share/Trelvo/Trelvop_Log.txt: %1/.local jest dowiązaniem "
                                      u"symbolicznym do %2, który należy do innego konta"_s.arg(dom, obcy)))
        << odmowa.Bledy.toStdString();
    EXPECT_TRUE(QDir(obcy + u"/share"_s).isEmpty());
}

} // namespace
