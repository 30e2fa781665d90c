// The FTP fetch before an EDI import: what the fetch program is handed (arguments, environment, standard
// input), how its exit code is reported, the stop of a hanging fetch, the containment of the contractor's
// folder, and one real fetch from a loopback FTP server through the program of this repository.

#include "tests/exchange/InwentaryzatorTest.h"

#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "exchange/PytanieImportuFtp.h"
#include "framework/Postep.h"
#include "platform/korvel/xTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
const QString Haslo = u"Tajne-Haslo!42"_s;

class PobieranieFtp : public EdiTest
{
protected:
    void SetUp() override
    {
        EdiTest::SetUp();
        if (IsSkipped())
            return;
        Edi = UtworzEdi();
        Wspolny = Katalog.filePath(u"ftp"_s);
        QDir().mkpath(Wspolny);
        Edi->UstawKatalogImpFTP(Wspolny);
        Zapis = Katalog.filePath(u"zapis"_s);
        QDir().mkpath(Zapis);
        // Stands in for the fetch program: records what it was given and ends as the test says.
        Program = Katalog.filePath(u"zastepczy.sh"_s);
        QFile f(Program);
        f.open(QIODevice::WriteOnly);
        f.write(("#!/bin/sh\n"
                 "d='" +
                 Zapis.toUtf8() +
                 "'\n"
                 "printf '%s\\n' \"$@\" > \"$d/argumenty\"\n"
                 "env > \"$d/srodowisko\"\n"
                 "cat > \"$d/wejscie\"\n"
                 "echo $$ > \"$d/pid\"\n"
                 "[ -f \"$d/zawies\" ] && sleep 60\n"
                 "exit $(cat \"$d/kod\" 2>/dev/null || echo 0)\n"));
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Edi->SciezkaProgramuFtp = Program;
    }
    void TearDown() override
    {
        UstawWykonawceKrokow({});
        Edi.reset();
        EdiTest::TearDown();
    }

    QString Czytaj(const QString& nazwa)
    {
        QFile f(QDir(Zapis).filePath(nazwa));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    bool Uruchom()
    {
        return Edi->UruchomPobieranieFtp(u"ftp.example.pl"_s, -1, 10000, Wspolny, u"/edi"_s, Haslo, u"jan"_s,
                                         true);
    }
    int Kontrahent(const QString& katalogLokalny, const QString& definicja)
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, Wykazy.get());
        k->Nowy();
        k->UstawNazwa(u"Dostawca FTP"_s);
        k->UstawOpis(1, definicja);
        k->UstawOpis(2, katalogLokalny);
        k->UstawOpis(3, u"/edi"_s);
        return k->Zapisz();
    }

    TDmQORWDBase::TModul<TDmQOREDI> Edi;
    QString Wspolny, Zapis, Program;
};
} // namespace

TRELVO_NA_OBU_SILNIKACH(PobieranieFtp);

TEST_P(PobieranieFtp, HasloTylkoNaWejsciuProgramu)
{
    Odpowiedzi odpowiedzi;
    EXPECT_TRUE(Uruchom());
    EXPECT_TRUE(odpowiedzi.Pudelka.empty());
    EXPECT_EQ(Czytaj(u"argumenty"_s),
              u"--serwer\nftp.example.pl\n--port\n-1\n--pasywny\n1\n--uzytkownik\njan\n"
              "--katalog-zdalny\n/edi\n--katalog-lokalny\n"_s +
                  Wspolny + u"\n--czas\n10000\n"_s);
    EXPECT_FALSE(Czytaj(u"srodowisko"_s).contains(Haslo));
    EXPECT_EQ(Czytaj(u"wejscie"_s), Haslo + u'\n');
}

TEST_P(PobieranieFtp, KodWyjsciaIBrakProgramu)
{
    const std::vector<std::pair<int, QString>> przypadki = {{2, u"serwer odrzucił logowanie"_s},
                                                            {3, u"brak połączenia z serwerem"_s},
                                                            {4, u"brak katalogu na serwerze"_s},
                                                            {6, u"zapis pliku nie powiódł się"_s}};
    for (const auto& [kod, powod] : przypadki) {
        QFile k(QDir(Zapis).filePath(u"kod"_s));
        k.open(QIODevice::WriteOnly | QIODevice::Truncate);
        k.write(QByteArray::number(kod));
        k.close();
        Odpowiedzi odpowiedzi;
        EXPECT_FALSE(Uruchom());
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_EQ(odpowiedzi.Pudelka[0],
                  u"Błąd importu FTP|Pobieranie plików z serwera FTP nie powiodło się: "_s + powod);
    }
    Edi->SciezkaProgramuFtp = Katalog.filePath(u"nie-ma"_s);
    Odpowiedzi odpowiedzi;
    EXPECT_FALSE(Uruchom());
    EXPECT_EQ(odpowiedzi.Pudelka.at(0),
              u"Błąd importu FTP|Nie znaleziono wymaganego składnika:\r\n"_s + Edi->SciezkaProgramuFtp);
}

TEST_P(PobieranieFtp, PrzerwanieKonczyProgramIZwalniaBlokade)
{
    QFile(QDir(Zapis).filePath(u"zawies"_s)).open(QIODevice::WriteOnly);
    // The user presses "Przerwij" after a few ticks.
    UstawWykonawceKrokow([](TDmQORWDWykazy*, bool mozliwePrzerwanie, int, const TKrokZPostepem& krok) {
        EXPECT_TRUE(mozliwePrzerwanie);
        CichyPostep postep;
        for (int i = 0; i < 10; ++i) {
            bool koniec = false;
            krok(postep, koniec);
            if (koniec)
                return true;
        }
        return false;
    });
    const int id = Kontrahent(
        u"dostawca"_s, ZapiszDefinicjePolaczeniaFtp(u"ftp.example.pl"_s, -1, true, 10000, Haslo, u"jan"_s));
    QString katalog;
    EXPECT_FALSE(Edi->PobierzPlikiZFtp(Wykazy.get(), katalog, id));
    const QString pid = Czytaj(u"pid"_s).trimmed();
    ASSERT_FALSE(pid.isEmpty());
    EXPECT_FALSE(QFile::exists(u"/proc/"_s + pid));
    // The lock is free again: a take without waiting succeeds.
    EXPECT_TRUE(Wykazy->ZablokujPlikiLokalne(false, u"test"_s));
    Wykazy->ZwolnijPlikiLokalne();
}

TEST_P(PobieranieFtp, KatalogKontrahentaWKataloguWspolnym)
{
    TOknoImportuEdiZFtp poprzednie = UstawOknoImportuEdiZFtp([](TDmQOREDI&) { return wifBezPobierania; });
    const QString definicja =
        ZapiszDefinicjePolaczeniaFtp(u"ftp.example.pl"_s, 21, false, 5000, Haslo, u"jan"_s);
    QString katalog;
    EXPECT_TRUE(Edi->PobierzPlikiZFtp(Wykazy.get(), katalog, Kontrahent(u"..\\dostawca\\"_s, definicja)));
    EXPECT_EQ(katalog, QDir(Wspolny).filePath(u"dostawca"_s));
    EXPECT_TRUE(QFileInfo(katalog).isDir());

    for (const QString& zly : {u"a/../../poza"_s, u"/etc"_s, u"c:\\x"_s}) {
        Odpowiedzi odpowiedzi;
        EXPECT_FALSE(Edi->PobierzPlikiZFtp(Wykazy.get(), katalog, Kontrahent(zly, definicja)))
            << zly.toStdString();
        EXPECT_TRUE(katalog.isEmpty());
        EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
    }
    EXPECT_FALSE(QDir(Katalog.filePath(u"poza"_s)).exists());

    // A password cut short in its store does not decipher: nothing is started.
    UstawOknoImportuEdiZFtp([](TDmQOREDI&) { return wifPobierz; });
    Odpowiedzi odpowiedzi;
    EXPECT_FALSE(Edi->PobierzPlikiZFtp(Wykazy.get(), katalog,
                                       Kontrahent(u"d2"_s, definicja.left(definicja.size() - 12))));
    EXPECT_FALSE(QFile::exists(QDir(Zapis).filePath(u"argumenty"_s)));
    EXPECT_EQ(odpowiedzi.Pudelka.size(), 1u);
    UstawOknoImportuEdiZFtp(poprzednie);
}

TEST_P(PobieranieFtp, PobranieZSerweraLokalnego)
{
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(u"../../app/trelvo-ediftp"_s);
    // Debian's interpreter carries the FTP server module.
    const QString python = QFile::exists(u"/usr/bin/python3"_s)
                               ? u"/usr/bin/python3"_s
                               : QStandardPaths::findExecutable(u"python3"_s);
    if (!QFileInfo(program).isExecutable() || python.isEmpty())
        GTEST_SKIP() << "brak programu pobierania";
    const QString serwerKatalog = Katalog.filePath(u"serwer"_s);
    QDir().mkpath(serwerKatalog + u"/edi"_s);
    for (const auto& [nazwa, tresc] : {std::pair{u"a.edi"_s, QByteArray("TypDok:PZ\r\n")},
                                       std::pair{u"b.edi"_s, QByteArray("TypDok:ZAM\r\n")}}) {
        QFile f(serwerKatalog + u"/edi/"_s + nazwa);
        f.open(QIODevice::WriteOnly);
        f.write(tresc);
    }
    // A free port is not known in advance: a server that cannot bind ends, and another port is tried. The
    // server says when it listens.
    QProcess serwer;
    int port = 0;
    for (int proba = 0; proba < 5 && port == 0; ++proba) {
        const int p = 20000 + int(QRandomGenerator::global()->bounded(30000));
        serwer.setProcessChannelMode(QProcess::MergedChannels);
        serwer.start(python, {u"-m"_s, u"pyftpdlib"_s, u"-i"_s, u"127.0.0.1"_s, u"-p"_s, QString::number(p),
                              u"-d"_s, serwerKatalog, u"-u"_s, u"jan"_s, u"-P"_s, Haslo});
        if (!serwer.waitForStarted(5000))
            GTEST_SKIP() << "brak serwera FTP";
        QByteArray wyjscie;
        for (int i = 0; i < 200 && serwer.state() == QProcess::Running && !wyjscie.contains("starting FTP");
             ++i) {
            serwer.waitForReadyRead(100);
            wyjscie += serwer.readAll();
        }
        if (wyjscie.contains("starting FTP") && serwer.state() == QProcess::Running)
            port = p;
        else {
            serwer.kill();
            serwer.waitForFinished();
        }
    }
    if (port == 0)
        GTEST_SKIP() << "serwer FTP nie działa";

    Edi->SciezkaProgramuFtp = program;
    const QString cel = QDir(Wspolny).filePath(u"dostawca"_s);
    QDir().mkpath(cel);
    Odpowiedzi odpowiedzi;
    EXPECT_TRUE(Edi->UruchomPobieranieFtp(u"127.0.0.1"_s, port, 5000, cel, u"/edi"_s, Haslo, u"jan"_s, true));
    EXPECT_TRUE(odpowiedzi.Pudelka.empty()) << odpowiedzi.Pudelka.front().toStdString();
    EXPECT_EQ(QDir(cel).entryList(QDir::Files | QDir::Hidden), (QStringList{u"a.edi"_s, u"b.edi"_s}));

    // A wrong password is refused by the server and said so.
    EXPECT_FALSE(
        Edi->UruchomPobieranieFtp(u"127.0.0.1"_s, port, 5000, cel, u"/edi"_s, u"zle"_s, u"jan"_s, true));
    ASSERT_FALSE(odpowiedzi.Pudelka.empty());
    EXPECT_TRUE(odpowiedzi.Pudelka.back().contains(u"serwer odrzucił logowanie"_s))
        << odpowiedzi.Pudelka.back().toStdString();
    serwer.kill();
    serwer.waitForFinished();
}
