#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/support/BazaTest.h"
#include "tests/support/WierszeZapytania.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

constexpr int Zapisani = 3000;
constexpr int Nowi = 1500;

// A contractor's line of the own format, ASCII only (the file is read in the Windows code page); `zmieniony`
// gives him another telephone and house number.
QByteArray Kontrahent(int i, bool zmieniony = false)
{
    QStringList pola(115);
    pola[0] = u"Firma %1"_s.arg(i);
    pola[1] = u"PL 526-%1"_s.arg(1000000 + i);
    pola[3] = u"Polna"_s;
    pola[6] = u"Krakow"_s;
    pola[10] = QString::number(zmieniony ? i % 50 + 100 : i % 50 + 1);
    pola[12] = u"12 %1"_s.arg(zmieniony ? 7000000 + i : 4000000 + i);
    return pola.join(u'\t').toLatin1();
}

// The program started unattended, as a scheduler starts it, each from a folder of its own (its run log and
// skipped-contractors file land there), as on two users' machines.
class GwarancjeImportuKontrahentow : public BazaTest
{
protected:
    void SetUp() override
    {
        BazaTest::SetUp();
        if (IsSkipped())
            return;
        for (QTemporaryDir& katalog : FKatalogi)
            ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_PROGRAM), QDir(katalog.path()).filePath(u"trelvo"_s)));
        // The stored contractors, and the update file: a third of them changed, new ones between them.
        QByteArrayList zapisani;
        for (int i = 0; i < Zapisani; ++i)
            zapisani << Kontrahent(i);
        QByteArrayList zmiany;
        for (int k = 0; k < Nowi; ++k)
            for (const int i : {2 * k, 2 * k + 1, Zapisani + k})
                zmiany << Kontrahent(i, i < Zapisani && i % 3 == 0);
        FPlikZapisanych = Zapisz(u"zapisani.txt"_s, zapisani);
        FPlikZmian = Zapisz(u"zmiany.txt"_s, zmiany);
    }

    QString Zapisz(const QString& nazwa, const QByteArrayList& linie)
    {
        QFile wzor(QStringLiteral(TRELVO_TEST_DATA "/kontrahenci/czysty.txt"));
        EXPECT_TRUE(wzor.open(QIODevice::ReadOnly));
        const QString sciezka = QDir(FPliki.path()).filePath(nazwa);
        QFile plik(sciezka);
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(wzor.readLine());
        plik.write(linie.join("\r\n") + "\r\n");
        return sciezka;
    }

    // The program of folder `nr` importing the file into the database, started.
    void Uruchom(QProcess& proces, int nr, const TestDatabase& db, const QString& plik)
    {
        QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
        for (const QString& zmienna : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            otoczenie.remove(zmienna);
        proces.setProcessEnvironment(otoczenie);
        proces.start(QDir(FKatalogi[nr].path()).filePath(u"trelvo"_s),
                     {u"-cpar=\"Baza=%1;Id=TEST;Haslo=%2;TypAkcji=IMPKON;Plik=%3\""_s.arg(
                         db.Nazwa(), TestDatabase::Haslo(), plik)});
        ASSERT_TRUE(proces.waitForStarted());
    }

    // The run to its end: the added, updated and skipped contractors its log's last summary gives.
    std::vector<int> Przebieg(int nr, const TestDatabase& db, const QString& plik)
    {
        QProcess proces;
        Uruchom(proces, nr, db, plik);
        return Liczniki(proces, nr);
    }
    std::vector<int> Liczniki(QProcess& proces, int nr)
    {
        EXPECT_TRUE(proces.waitForFinished(120000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
        QFile log(QDir(FKatalogi[nr].path()).filePath(u"Trelvop_Log.txt"_s));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        // The log's texts without their times, a line each.
        QStringList linie;
        for (const QString& linia : QString::fromUtf8(log.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts))
            linie << linia.section(u'\t', 1);
        const QString tekst = linie.join(u'\n');
        std::vector<int> wynik;
        for (const char* co : {"dodanych", "poprawionych", "pominiętych"}) {
            const QRegularExpression wzor(u"Liczba %1 kontrahentów \\n(\\d+)"_s.arg(QString::fromUtf8(co)));
            int liczba = -1;
            for (auto m = wzor.globalMatch(tekst); m.hasNext();)
                liczba = m.next().captured(1).toInt();
            wynik.push_back(liczba);
        }
        log.remove();
        return wynik;
    }

    // The contractors as stored, by NIP: what two databases given the same files hold alike, whatever ids
    // their sequences gave.
    static QStringList Stan(TQORBazaDanych& baza)
    {
        return WierszeZapytania(
            baza, u"select NIP, Nazwa, Ulica, Miasto, NrDomu, Telefon, Aktywny from Kontrahent order by NIP"_s);
    }
    static int Liczba(TQORBazaDanych& baza, const QString& sql)
    {
        return baza.GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
    }

    QTemporaryDir FKatalogi[2];
    QTemporaryDir FPliki;
    QString FPlikZapisanych;
    QString FPlikZmian;
};

std::string Jako(const QStringList& wiersze)
{
    return wiersze.join(u'\n').toStdString();
}

// The program killed (kill -9) while it updates and adds contractors: the batches it committed stay, each
// whole, and nothing of the batch it was in; the update file run again then stores what the run
// uninterrupted stores.
TEST_P(GwarancjeImportuKontrahentow, AKilledUpdateRunRunAgainStoresWhatTheUninterruptedRunStores)
{
    TestDatabase wzorzec(GetParam());
    ASSERT_EQ(Przebieg(0, wzorzec, FPlikZapisanych)[0], Zapisani);
    EXPECT_EQ(Przebieg(0, wzorzec, FPlikZmian), (std::vector<int>{Nowi, Zapisani / 3, 0}));
    const QStringList calosc = Stan(wzorzec.Baza());

    ASSERT_EQ(Przebieg(0, Db(), FPlikZapisanych)[0], Zapisani);
    QProcess program;
    Uruchom(program, 0, Db(), FPlikZmian);
    const QDeadlineTimer termin(60000);
    int dodani = 0;
    while (dodani < 250 && !termin.hasExpired() && program.state() == QProcess::Running) {
        QThread::msleep(2);
        dodani = Liczba(Baza(), u"select count(*) from Kontrahent"_s) - Zapisani;
    }
    program.kill();
    program.waitForFinished();
    ASSERT_GE(dodani, 250);
    ASSERT_EQ(program.exitStatus(), QProcess::CrashExit) << "the run ended before it was killed";

    // Whole batches of 500 records: as many contractors added and updated as the batches hold.
    dodani = Liczba(Baza(), u"select count(*) from Kontrahent"_s) - Zapisani;
    const int poprawieni = Liczba(Baza(), u"select count(*) from Kontrahent where Telefon like '12 7%'"_s);
    int partie = 0;
    while (500 * partie < 3 * Nowi && (500 * partie + 1) / 3 < dodani)
        ++partie;
    EXPECT_EQ((500 * partie + 1) / 3, dodani);
    EXPECT_LT(500 * partie, 3 * Nowi);
    EXPECT_EQ(poprawieni, (500 * partie - dodani + 2) / 3) << dodani;

    EXPECT_EQ(Przebieg(0, Db(), FPlikZmian)[0], Nowi - dodani);
    EXPECT_EQ(Jako(Stan(Baza())), Jako(calosc));
}

// Two programs importing the update file at once: every NIP is stored once, and their counters add up to
// what the two runs count one after the other; an unchanged file read again changes nothing.
TEST_P(GwarancjeImportuKontrahentow, TwoProgramsUpdatingAtOnceAddNothingTwiceAndTheirCountersAddUp)
{
    ASSERT_EQ(Przebieg(0, Db(), FPlikZapisanych)[0], Zapisani);
    QProcess pierwszy;
    QProcess drugi;
    Uruchom(pierwszy, 0, Db(), FPlikZmian);
    Uruchom(drugi, 1, Db(), FPlikZmian);
    std::vector<int> razem = Liczniki(pierwszy, 0);
    const std::vector<int> drugiego = Liczniki(drugi, 1);
    for (size_t i = 0; i < razem.size(); ++i)
        razem[i] += drugiego[i];
    EXPECT_EQ(razem, (std::vector<int>{Nowi, Zapisani / 3, 0}));
    EXPECT_EQ(Liczba(Baza(), u"select count(*) from Kontrahent"_s), Zapisani + Nowi);
    EXPECT_EQ(Liczba(Baza(), u"select count(*) from (select NIP from Kontrahent group by NIP "
                             u"having count(*) > 1) as P"_s),
              0);
    EXPECT_EQ(Liczba(Baza(), u"select count(*) from Kontrahent where Telefon like '12 7%'"_s), Zapisani / 3);

    const int zmiany = Liczba(Baza(), u"select count(*) from Zmiana"_s);
    EXPECT_EQ(Przebieg(0, Db(), FPlikZmian), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Liczba(Baza(), u"select count(*) from Zmiana"_s), zmiany);
}

TRELVO_NA_OBU_SILNIKACH(GwarancjeImportuKontrahentow);

} // namespace
