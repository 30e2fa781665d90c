// The FTP fetch before an EDI import: what the fetch program is handed (arguments, environment, standard
// input), how its exit code is reported, the stop of a hanging fetch, the containment of the contractor's
// folder, and one real fetch from a loopback FTP server through the program of this repository.

#include "tests/exchange/InwentaryzatorTest.h"

#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "exchange/PytanieImportuFtp.h"
#include "framework/Postep.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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

TRELVO_NA_OBU_SILNIKACH(PobieranieFtp);

TEST_P(PobieranieFtp, HasloTylkoNaWejsciuProgramu)
{
    Odpowiedzi odpowiedzi;
    EXPECT_TRUE(Uruchom());
    EXPECT_TRUE(odpowiedzi.Pudelka.empty());
    EXPECT_EQ(Czytaj(u"argumenty"_s),
              u"--serwer\nftp.example.pl\n--port\n-1\n--pasywny\n1\n--uzytkownik\njan\n"
              "--katalog-zdalny\n/edi\n--katalog-lokalny\n"_s +
                  Wspolny +
                  u"\n--czas\n10000\n--bez-tls\n0\n--maks-rozmiar\n104857600\n--maks-plikow\n1000\n"
                  "--czas-calkowity\n900000\n"_s);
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

// A loopback FTP server without TLS, of Debian's FTP server module, that writes every byte its clients send
// on the control connection to a file; or, `milczacy`, one that takes connections and never answers.
const char* const SkryptSerwera = R"(
import socket, sys, time
port, katalog, haslo, zapis, milczacy = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5] == '1'
if milczacy:
    s = socket.socket()
    s.bind(('127.0.0.1', port))
    s.listen(5)
    print('starting FTP', flush=True)
    polaczenia = []
    while True:
        polaczenia.append(s.accept())
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
class Zapisujacy(FTPHandler):
    def collect_incoming_data(self, data):
        with open(zapis, 'ab') as f:
            f.write(data + b'\n')
        super().collect_incoming_data(data)
uprawnienia = DummyAuthorizer()
uprawnienia.add_user('jan', haslo, katalog, perm='elr')
Zapisujacy.authorizer = uprawnienia
serwer = FTPServer(('127.0.0.1', port), Zapisujacy)
print('starting FTP', flush=True)
serwer.serve_forever()
)";

class PobieranieZSerwera : public PobieranieFtp
{
protected:
    void SetUp() override
    {
        PobieranieFtp::SetUp();
        if (IsSkipped())
            return;
        ProgramFtp = QDir(QCoreApplication::applicationDirPath()).filePath(u"../../app/trelvo-ediftp"_s);
        // Debian's interpreter carries the FTP server module.
        Python = QFile::exists(u"/usr/bin/python3"_s) ? u"/usr/bin/python3"_s
                                                      : QStandardPaths::findExecutable(u"python3"_s);
        if (!QFileInfo(ProgramFtp).isExecutable() || Python.isEmpty())
            GTEST_SKIP() << "brak programu pobierania";
        KatalogSerwera = Katalog.filePath(u"serwer"_s);
        QDir().mkpath(KatalogSerwera + u"/edi"_s);
        for (const auto& [nazwa, tresc] : {std::pair{u"a.edi"_s, QByteArray("TypDok:PZ\r\n")},
                                           std::pair{u"b.edi"_s, QByteArray("TypDok:ZAM\r\n")}}) {
            QFile f(KatalogSerwera + u"/edi/"_s + nazwa);
            f.open(QIODevice::WriteOnly);
            f.write(tresc);
        }
        Przeslane = Katalog.filePath(u"przeslane"_s);
        Skrypt = Katalog.filePath(u"serwer.py"_s);
        QFile f(Skrypt);
        f.open(QIODevice::WriteOnly);
        f.write(SkryptSerwera);
        f.close();
        Edi->SciezkaProgramuFtp = ProgramFtp;
        Cel = QDir(Wspolny).filePath(u"dostawca"_s);
        QDir().mkpath(Cel);
    }
    void TearDown() override
    {
        if (Serwer.state() != QProcess::NotRunning) {
            Serwer.kill();
            Serwer.waitForFinished();
        }
        PobieranieFtp::TearDown();
    }

    // A free port is not known in advance: a server that cannot bind ends, and another port is tried. The
    // server says when it listens. 0 when none started.
    int UruchomSerwer(bool milczacy = false)
    {
        for (int proba = 0; proba < 5; ++proba) {
            const int p = 20000 + int(QRandomGenerator::global()->bounded(30000));
            Serwer.setProcessChannelMode(QProcess::MergedChannels);
            Serwer.start(Python, {Skrypt, QString::number(p), KatalogSerwera, Haslo, Przeslane,
                                  milczacy ? u"1"_s : u"0"_s});
            if (!Serwer.waitForStarted(5000))
                return 0;
            QByteArray wyjscie;
            for (int i = 0;
                 i < 200 && Serwer.state() == QProcess::Running && !wyjscie.contains("starting FTP"); ++i) {
                Serwer.waitForReadyRead(100);
                wyjscie += Serwer.readAll();
            }
            if (wyjscie.contains("starting FTP") && Serwer.state() == QProcess::Running)
                return p;
            Serwer.kill();
            Serwer.waitForFinished();
        }
        return 0;
    }
    QByteArray CoPrzeslano() const
    {
        QFile f(Przeslane);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QStringList Pobrane() const { return QDir(Cel).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QString ProgramFtp, Python, KatalogSerwera, Przeslane, Skrypt, Cel;
    QProcess Serwer;
};

TRELVO_NA_OBU_SILNIKACH(PobieranieZSerwera);

TEST_P(PobieranieZSerwera, PobranieZSerweraLokalnego)
{
    const int port = UruchomSerwer();
    if (port == 0)
        GTEST_SKIP() << "serwer FTP nie działa";
    // Required TLS: the server has none, so it is left before the user name and the password go out.
    Odpowiedzi odpowiedzi;
    EXPECT_FALSE(
        Edi->UruchomPobieranieFtp(u"127.0.0.1"_s, port, 5000, Cel, u"/edi"_s, Haslo, u"jan"_s, true));
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_TRUE(
        odpowiedzi.Pudelka[0].contains(u"serwer nie obsługuje połączenia szyfrowanego (TLS), hasła nie "
                                       "wysłano"_s))
        << odpowiedzi.Pudelka[0].toStdString();
    EXPECT_TRUE(CoPrzeslano().contains("AUTH")) << CoPrzeslano().toStdString();
    EXPECT_FALSE(CoPrzeslano().contains(Haslo.toUtf8())) << CoPrzeslano().toStdString();
    EXPECT_FALSE(CoPrzeslano().contains("PASS")) << CoPrzeslano().toStdString();
    EXPECT_TRUE(Pobrane().isEmpty());

    // Said to speak plain FTP, the same server serves the files.
    odpowiedzi.Pudelka.clear();
    EXPECT_TRUE(
        Edi->UruchomPobieranieFtp(u"127.0.0.1"_s, port, 5000, Cel, u"/edi"_s, Haslo, u"jan"_s, true, true));
    EXPECT_TRUE(odpowiedzi.Pudelka.empty()) << odpowiedzi.Pudelka.front().toStdString();
    EXPECT_EQ(Pobrane(), (QStringList{u"a.edi"_s, u"b.edi"_s}));
    EXPECT_TRUE(CoPrzeslano().contains("PASS " + Haslo.toUtf8()));

    // A wrong password is refused by the server and said so.
    EXPECT_FALSE(Edi->UruchomPobieranieFtp(u"127.0.0.1"_s, port, 5000, Cel, u"/edi"_s, u"zle"_s, u"jan"_s,
                                           true, true));
    ASSERT_FALSE(odpowiedzi.Pudelka.empty());
    EXPECT_TRUE(odpowiedzi.Pudelka.back().contains(u"serwer odrzucił logowanie"_s))
        << odpowiedzi.Pudelka.back().toStdString();

    // A server name that nothing resolves (the reserved domain) is named, and said in Polish before libcurl.
    EXPECT_FALSE(Edi->UruchomPobieranieFtp(u"serwer.invalid"_s, port, 5000, Cel, u"/edi"_s, Haslo, u"jan"_s,
                                           true, true));
    EXPECT_TRUE(odpowiedzi.Pudelka.back().contains(u"brak połączenia z serwerem (Nie znaleziono serwera "
                                                   "„serwer.invalid”: "_s))
        << odpowiedzi.Pudelka.back().toStdString();
}

// The definition's option reaches the fetch: only a connection whose operator chose plain FTP goes without TLS;
// a new one and one stored before the option existed require it, and the password never goes out.
TEST_P(PobieranieZSerwera, OpcjaDefinicjiDecydujeOTls)
{
    const int port = UruchomSerwer();
    if (port == 0)
        GTEST_SKIP() << "serwer FTP nie działa";
    TOknoImportuEdiZFtp poprzednie = UstawOknoImportuEdiZFtp([](TDmQOREDI&) { return wifPobierz; });
    const QString nowa = ZapiszDefinicjePolaczeniaFtp(u"127.0.0.1"_s, port, true, 5000, Haslo, u"jan"_s);
    QString katalog;
    Odpowiedzi odpowiedzi;
    // A new definition and one written before the option existed (six fields) both require TLS.
    for (const QString& definicja : {nowa, nowa.section(u';', 0, 5)}) {
        EXPECT_FALSE(Edi->PobierzPlikiZFtp(Wykazy.get(), katalog, Kontrahent(u"dostawca"_s, definicja)));
        EXPECT_FALSE(CoPrzeslano().contains(Haslo.toUtf8()));
        EXPECT_TRUE(Pobrane().isEmpty());
    }
    EXPECT_TRUE(Edi->PobierzPlikiZFtp(Wykazy.get(), katalog,
                                      Kontrahent(u"dostawca"_s, nowa.section(u';', 0, 5) + u";1"_s)));
    EXPECT_EQ(Pobrane(), (QStringList{u"a.edi"_s, u"b.edi"_s}));
    UstawOknoImportuEdiZFtp(poprzednie);
}

// The peer's bytes land only in files the fetch made itself: a link planted where its temporary file goes is
// removed, not followed, and a link in place of a file's name is left as it was, with the fetch failed.
TEST_P(PobieranieZSerwera, DowiazaniaWKatalogu)
{
    const int port = UruchomSerwer();
    if (port == 0)
        GTEST_SKIP() << "serwer FTP nie działa";
    const QString ofiara = Katalog.filePath(u"ofiara"_s), druga = Katalog.filePath(u"druga"_s);
    for (const QString& plik : {ofiara, druga}) {
        QFile f(plik);
        f.open(QIODevice::WriteOnly);
        f.write("nietknięte");
    }
    ASSERT_TRUE(QFile::link(ofiara, QDir(Cel).filePath(u".a.edi.czesc"_s)));
    ASSERT_TRUE(QFile::link(druga, QDir(Cel).filePath(u"b.edi"_s)));
    Odpowiedzi odpowiedzi;
    EXPECT_FALSE(
        Edi->UruchomPobieranieFtp(u"127.0.0.1"_s, port, 5000, Cel, u"/edi"_s, Haslo, u"jan"_s, true, true));
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(u"zapis pliku nie powiódł się"_s))
        << odpowiedzi.Pudelka[0].toStdString();
    for (const QString& plik : {ofiara, druga}) {
        QFile f(plik);
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), QByteArray("nietknięte")) << plik.toStdString();
    }
    QFile a(QDir(Cel).filePath(u"a.edi"_s));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("TypDok:PZ\r\n"));
    EXPECT_TRUE(QFileInfo(QDir(Cel).filePath(u"b.edi"_s)).isSymLink());
    EXPECT_EQ(Pobrane(), (QStringList{u"a.edi"_s, u"b.edi"_s}));
}

// A fetch is bounded: a file over the size limit, a folder of more files than the count limit and a server
// that keeps the fetch past its total time each end it with the reason, nothing of it kept.
TEST_P(PobieranieZSerwera, LimityPobierania)
{
    int port = UruchomSerwer();
    if (port == 0)
        GTEST_SKIP() << "serwer FTP nie działa";
    struct {
        qint64 rozmiar;
        int pliki;
        QString powod;
    } przypadki[] = {
        {10, 1000, u"Plik a.edi jest większy niż dopuszczalne 10 bajtów"_s},
        {1000, 1, u"Na serwerze jest 2 plików, więcej niż 1 dopuszczalnych"_s},
    };
    for (const auto& p : przypadki) {
        Edi->LimityFtp.MaksRozmiarPliku = p.rozmiar;
        Edi->LimityFtp.MaksLiczbaPlikow = p.pliki;
        Odpowiedzi odpowiedzi;
        EXPECT_FALSE(Edi->UruchomPobieranieFtp(u"127.0.0.1"_s, port, 5000, Cel, u"/edi"_s, Haslo, u"jan"_s,
                                               true, true));
        ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
        EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(u"przekroczono limit pobierania"_s))
            << odpowiedzi.Pudelka[0].toStdString();
        EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(p.powod)) << odpowiedzi.Pudelka[0].toStdString();
        EXPECT_TRUE(Pobrane().isEmpty()) << Pobrane().join(u' ').toStdString();
    }
    Edi->LimityFtp = {};
    Serwer.kill();
    Serwer.waitForFinished();

    // A server that never answers: the connection's own time-out is long, the fetch's total time ends it.
    port = UruchomSerwer(true);
    ASSERT_NE(port, 0);
    Edi->LimityFtp.CzasCalkowityMs = 1500;
    QElapsedTimer czas;
    czas.start();
    Odpowiedzi odpowiedzi;
    EXPECT_FALSE(
        Edi->UruchomPobieranieFtp(u"127.0.0.1"_s, port, 60000, Cel, u"/edi"_s, Haslo, u"jan"_s, true, true));
    EXPECT_LT(czas.elapsed(), 20000);
    ASSERT_EQ(odpowiedzi.Pudelka.size(), 1u);
    EXPECT_TRUE(odpowiedzi.Pudelka[0].contains(u"Przekroczono łączny czas pobierania"_s))
        << odpowiedzi.Pudelka[0].toStdString();
}

// The limits come from the installation's EDI settings, each kept within its range.
TEST_P(PobieranieFtp, LimityZUstawien)
{
    Edi->WczytajUstawienia();
    EXPECT_EQ(Edi->LimityFtp.MaksRozmiarPliku, qint64(100) * 1024 * 1024);
    EXPECT_EQ(Edi->LimityFtp.MaksLiczbaPlikow, 1000);
    EXPECT_EQ(Edi->LimityFtp.CzasCalkowityMs, 900000);
    auto ustawienia = Ustawienia::Instalacji();
    ustawienia->setValue(u"EDI/FtpMaksRozmiarPlikuMB"_s, 5);
    ustawienia->setValue(u"EDI/FtpMaksLiczbaPlikow"_s, 0);
    ustawienia->setValue(u"EDI/FtpCzasCalkowityS"_s, 0);
    Edi->WczytajUstawienia();
    EXPECT_EQ(Edi->LimityFtp.MaksRozmiarPliku, qint64(5) * 1024 * 1024);
    EXPECT_EQ(Edi->LimityFtp.MaksLiczbaPlikow, 1);
    EXPECT_EQ(Edi->LimityFtp.CzasCalkowityMs, 10000);
    ustawienia->remove(u"EDI/FtpMaksRozmiarPlikuMB"_s);
    ustawienia->remove(u"EDI/FtpMaksLiczbaPlikow"_s);
    ustawienia->remove(u"EDI/FtpCzasCalkowityS"_s);
}

} // namespace
