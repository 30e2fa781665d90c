// The installed program under an ordinary account: its installation settings in a system folder the account
// may not write (as /etc/xdg is), its home folder its own. Every file a run makes (the key of the FTP
// passwords, the settings, an export, the skipped-records file, a workbook, the database's own files) goes
// into the account's folders, its owner's alone, and nothing into the system folder. Root may write anywhere,
// so a run as root starts this program again as "nobody"; any other account runs it itself, the system folder
// made read-only.

#include "app/DziennikPracy.h"
#include "app/engine/QorAktual.h"
#include "app/ui/RejestracjaProgramu.h"
#include "config/DmQORWDWykazy.h"
#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahenta.h"
#include "contractors/ui/FmQORPWD.h"
#include "exchange/DmQOREksportXls.h"
#include "exchange/QORKonfigXls.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "goods/DmQORTowar.h"
#include "goods/ZewnBazaTowarow.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/BazaProgramuTest.h"
#include "tests/app/ObslugaTestowa.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/support/PomocnikTestu.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;

namespace InstalacjaKontaTest_detail
{

// The helper's environment: the system settings folder, the database's name and the installed program's
// folder.
constexpr const char* ZmiennaSystemu = "TRELVO_TEST_INSTALACJA_SYSTEM";
constexpr const char* ZmiennaBazy = "TRELVO_TEST_INSTALACJA_BAZA";
constexpr const char* ZmiennaProgramu = "TRELVO_TEST_INSTALACJA_PROGRAM";
constexpr int Tak = 6;

// Its files and folders by path: kind, size, mode, owner and time, so that a change of any shows.
QStringList Stan(const QString& katalog)
{
    QStringList stan;
    QDirIterator it(katalog, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        struct stat s {
        };
        ::lstat(QFile::encodeName(sciezka).constData(), &s);
        stan << u"%1 %2 %3 %4 %5.%6"_s.arg(sciezka)
                    .arg(qint64(s.st_size))
                    .arg(s.st_mode, 0, 8)
                    .arg(s.st_uid)
                    .arg(qint64(s.st_mtim.tv_sec))
                    .arg(qint64(s.st_mtim.tv_nsec));
    }
    stan.sort();
    return stan;
}

class InstalacjaKonta : public BazaProgramuTest
{
};

TRELVO_NA_OBU_SILNIKACH(InstalacjaKonta);

TEST_P(InstalacjaKonta, EveryFileARunMakesGoesIntoTheAccountsOwnFolders)
{
    QTemporaryDir korzen;
    ASSERT_TRUE(QFile::setPermissions(korzen.path(), QFileDevice::Permissions(0x7755)));
    const QDir k(korzen.path());
    const QString system = k.filePath(u"etc/xdg"_s);
    const QString program = k.filePath(u"opt/trelvo"_s);
    const QString dom = k.filePath(u"dom"_s);
    for (const QString& katalog : {system + u"/VELTRAN"_s, program, dom + u"/tmp"_s, dom + u"/run"_s})
        ASSERT_TRUE(QDir().mkpath(katalog));
    ASSERT_TRUE(QFile::setPermissions(dom + u"/run"_s, QFileDevice::Permissions(0x7000)));
    for (const QString& katalog :
         {k.filePath(u"etc"_s), system, system + u"/VELTRAN"_s, k.filePath(u"opt"_s), program})
        ASSERT_TRUE(QFile::setPermissions(katalog, QFileDevice::Permissions(0x7755)));
    // The installed program's mark beside it, as the install rules put it.
    QFile znacznik(QDir(program).filePath(QLatin1String(TKatalogPracy::ZnacznikInstalacji)));
    ASSERT_TRUE(znacznik.open(QIODevice::WriteOnly));
    znacznik.close();
    // An administrator's installation settings: a server database is named there; the file is readable by
    // every account, as an administrator leaves it for the program's users.
    const QString ustawienia = system + u"/VELTRAN/QORWin.ini"_s;
    {
        QSettings s(ustawienia, QSettings::IniFormat);
        s.setValue(u"Instalacja/ProgressDelay"_s, 500);
        // A password put in as plain text, as set-ups before the cipher kept it.
        s.setValue(u"ZewnBazaTowarow/Baza"_s, u"zewnetrzna"_s);
        s.setValue(u"ZewnBazaTowarow/Uzytkownik"_s, u"odczyt"_s);
        s.setValue(u"ZewnBazaTowarow/Haslo"_s, u"jawne"_s);
        if (GetParam() == TSilnikBazy::PostgreSQL)
            s.setValue(u"Bazy/"_s + Db().Nazwa(),
                       Ustawienia::Instalacji()->value(u"Bazy/"_s + Db().Nazwa()).toString());
    }
    const bool root = ::geteuid() == 0;
    // The administrator's (root's) to write; an account running the test itself may not write its own.
    ASSERT_TRUE(QFile::setPermissions(ustawienia, QFileDevice::Permissions(root ? 0x6444 : 0x4444)));
    const passwd* konto = root ? ::getpwnam("nobody") : nullptr;
    if (root && (konto == nullptr || !QFileInfo(u"/usr/bin/setpriv"_s).isExecutable()))
        GTEST_SKIP() << "no account \"nobody\" to run the program as";
    if (root) {
        for (const QString& sciezka : {dom, dom + u"/tmp"_s, dom + u"/run"_s})
            ASSERT_EQ(::chown(QFile::encodeName(sciezka).constData(), konto->pw_uid, konto->pw_gid), 0);
    } else {
        for (const QString& katalog : {system + u"/VELTRAN"_s, system, program})
            ASSERT_TRUE(QFile::setPermissions(katalog, QFileDevice::Permissions(0x5555)));
    }
    ASSERT_TRUE(QFile::setPermissions(dom, QFileDevice::Permissions(0x7000)));
    const QStringList przed = Stan(k.filePath(u"etc"_s)) + Stan(program);

    QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
    for (const char* zmienna : {"TRELVO_SETTINGS_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        otoczenie.remove(QString::fromLatin1(zmienna));
    otoczenie.insert(u"HOME"_s, dom);
    otoczenie.insert(u"TMPDIR"_s, dom + u"/tmp"_s);
    otoczenie.insert(u"XDG_RUNTIME_DIR"_s, dom + u"/run"_s);
    otoczenie.insert(u"XDG_CONFIG_DIRS"_s, system);
    otoczenie.insert(QString::fromLatin1(ZmiennaSystemu), system);
    otoczenie.insert(QString::fromLatin1(ZmiennaProgramu), program);
    otoczenie.insert(QString::fromLatin1(ZmiennaBazy),
                     GetParam() == TSilnikBazy::PostgreSQL ? Db().Nazwa() : dom + u"/trelvo.db"_s);
    QProcess pomocnik;
    pomocnik.setProcessChannelMode(QProcess::MergedChannels);
    pomocnik.setWorkingDirectory(dom);
    UruchomPomocnika(pomocnik, u"InstalacjaKontaPomocnik.DISABLED_ZapisyKonta"_s, otoczenie,
                     root ? u"nobody"_s : QString());
    ASSERT_TRUE(pomocnik.waitForFinished(120000));
    const QString wyjscie = QString::fromLocal8Bit(pomocnik.readAll());
    EXPECT_EQ(pomocnik.exitCode(), 0) << wyjscie.toStdString();
    EXPECT_TRUE(wyjscie.contains(u"[  PASSED  ] 1 test"_s)) << wyjscie.toStdString();
    EXPECT_EQ(Stan(k.filePath(u"etc"_s)) + Stan(program), przed)
        << "the installation's folders are the administrator's: the program writes nothing there";
}

// The run under the account: each save as a clerk makes it, each file where the account may write it.
TEST(InstalacjaKontaPomocnik, DISABLED_ZapisyKonta)
{
    if (qEnvironmentVariableIsEmpty(ZmiennaSystemu))
        GTEST_SKIP() << "started by InstalacjaKonta alone";
    const QString system = qEnvironmentVariable(ZmiennaSystemu);
    const QString nazwaBazy = qEnvironmentVariable(ZmiennaBazy);
    // As the installed program finds its settings: no folder of the tests', the system's for the
    // installation.
    qunsetenv("TRELVO_SETTINGS_DIR");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system);
    ZarejestrujUslugiProgramu();
    const QString dom = QDir::homePath();
    const QString klucz = dom + u"/.config/VELTRAN/klucz-szyfrowania.bin"_s;

    // An SQLite database is made by the account, as "--nowa-baza" makes it; a server's the administrator's.
    if (nazwaBazy.contains(u'/')) {
        TQORBazaDanych::UtworzBaze(nazwaBazy);
        TQORBazaDanych::DodajUzytkownika(nazwaBazy, TestDatabase::Uzytkownik(), TestDatabase::Haslo(),
                                         u"Użytkownik testów"_s);
    }
    TQORBazaDanych baza(26, u"1.0.0.0"_s, 0);
    ASSERT_EQ(baza.Zaloguj(nazwaBazy, TestDatabase::Uzytkownik(), TestDatabase::Haslo()), QString());
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, nullptr, &baza);
    wykazy->WczytajWszystkieGrupy();
    QStringList komunikaty;
    const auto poprzednia = TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString& tytul, int) {
        komunikaty << tytul + u": "_s + tekst;
        return Tak;
    });
    // F2 on the card: it closes saved, or the test fails with what it said and leaves it.
    const auto zapisz = [&komunikaty](TFmQORWDDlgBase& karta) {
        OknaTestowe::Klawisz(&karta, Qt::Key_F2);
        if (!karta.isVisible())
            return;
        ADD_FAILURE() << "the card stayed open: " << komunikaty.join(u'\n').toStdString();
        karta.UstawWynikModalny(2);
    };
    const auto zapisanyKontrahent = [&](const QString& nazwa) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select KontrId from Kontrahent where Nazwa = :N"_s);
        q.ParamByName(u"N"_s).SetAsString(nazwa);
        q.Open();
        return q.GetEof() ? -1 : q.FieldByName(u"KontrId"_s).GetAsInteger();
    };

    // The outside goods database's plain password is read as it is: the file is not the account's to write
    // it enciphered into.
    EXPECT_EQ(OdczytajKonfPolaczeniaZewnBazyTowarow().Haslo, u"jawne"_s);
    // A new contractor, nothing typed on his FTP pages: saved, and no key is made for nothing.
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy.get());
        PodczasOkna<TFmQORFormularzKontrahenta>([&zapisz](TFmQORFormularzKontrahenta& o) {
            o.EdNazwa->setText(u"Producent Żółć"_s);
            o.EdNazwa->setModified(true);
            emit o.EdNazwa->editingFinished();
            zapisz(o);
        });
        EXPECT_TRUE(k->Edytuj()) << komunikaty.join(u'\n').toStdString();
        EXPECT_GE(zapisanyKontrahent(u"Producent Żółć"_s), 0) << komunikaty.join(u'\n').toStdString();
        EXPECT_FALSE(QFile::exists(klucz));
    }
    // One with an FTP password typed: the key is made beside the account's settings, its own alone, and the
    // password reads back.
    {
        auto k = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy.get());
        PodczasOkna<TFmQORFormularzKontrahenta>([&zapisz](TFmQORFormularzKontrahenta& o) {
            for (auto [pole, tekst] :
                 {std::pair{o.EdNazwa, u"Dostawca FTP"_s}, std::pair{o.EdSerwerFTP, u"ftp.example.pl"_s},
                  std::pair{o.EdUserID, u"jan"_s}}) {
                pole->setText(tekst);
                pole->setModified(true);
                emit pole->editingFinished();
            }
            PodczasOkna<TFmQORPWD>([](TFmQORPWD& h) {
                h.EdHaslo1->setText(u"tajne"_s);
                h.EdHaslo2->setText(u"tajne"_s);
                QTest::keyClick(&h, Qt::Key_F2);
            });
            o.SbPWD->click();
            zapisz(o);
        });
        EXPECT_TRUE(k->Edytuj()) << komunikaty.join(u'\n').toStdString();
        const int id = zapisanyKontrahent(u"Dostawca FTP"_s);
        ASSERT_GE(id, 0) << komunikaty.join(u'\n').toStdString();
        struct stat s {
        };
        ASSERT_EQ(::stat(QFile::encodeName(klucz).constData(), &s), 0);
        EXPECT_EQ(s.st_mode & 0777, 0600u);
        EXPECT_EQ(s.st_uid, ::geteuid());
        auto zapisany = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy.get());
        zapisany->Wczytaj(id);
        QString serwer, uzytkownik, haslo;
        int port = 0, czas = 0;
        bool pasywny = false;
        WczytajDefinicjePolaczeniaFtp(zapisany->PodajOpis(1), serwer, port, pasywny, uzytkownik, haslo, czas);
        EXPECT_EQ(haslo, u"tajne"_s);
    }
    // A new goods item from its card.
    {
        baza.ExecSQL(u"insert into Vat (Stawka) values (2300)"_s);
        baza.ExecSQL(u"insert into JM (Nazwa, Precyzja) values ('szt', 0)"_s);
        wykazy->WczytajWszystkieGrupy();
        auto t = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy.get());
        t->Nowy();
        TFmQORFormularzTowaru karta(nullptr, t.get());
        karta.WczytajUstawienia();
        karta.DostosujWszystkieKontrolki();
        karta.show();
        karta.activateWindow();
        QApplication::processEvents();
        const auto wpisz = [&karta](const char* nazwa, const QString& tekst) {
            auto* e = karta.findChild<QLineEdit*>(QString::fromLatin1(nazwa));
            ASSERT_NE(e, nullptr) << nazwa;
            e->setFocus();
            e->selectAll();
            e->insert(tekst);
            e->clearFocus();
        };
        const auto wybierz = [&karta](const char* nazwa, const QString& tekst) {
            auto* c = karta.findChild<QComboBox*>(QString::fromLatin1(nazwa));
            ASSERT_NE(c, nullptr) << nazwa;
            c->setCurrentIndex(c->findText(tekst));
            emit c->activated(c->currentIndex());
        };
        wpisz("EdNazwa", u"Mąka żytnia"_s);
        wpisz("EdKodGlowny", u"5901234123457"_s);
        wybierz("CbJM", u"szt"_s);
        wybierz("CbStawka", u"23 %"_s);
        wpisz("MEdCenaEw", u"2,50"_s);
        OknaTestowe::Klawisz(&karta, Qt::Key_F2);
        EXPECT_EQ(karta.PodajWynikModalny(), 1) << komunikaty.join(u'\n').toStdString();
        EXPECT_GE(t->PodajId(), 0);
    }
    // The settings: the installation's refused by their file's name before anything is set, as every save of
    // them asks first; the account's own written.
    try {
        TQORBazaDanych::TestPrzedZapisemLocalMachine(true);
        ADD_FAILURE() << "the installation's settings were taken as writable";
    } catch (const EMException& e) {
        EXPECT_TRUE(e.MacMessage().contains(system + u"/VELTRAN/QORWin.ini"_s)) << e.what();
    }
    {
        auto uzytkownika = Ustawienia::Uzytkownika();
        uzytkownika->setValue(u"Okna/Proba"_s, 1);
        EXPECT_NO_THROW(Ustawienia::Zapisz(*uzytkownika));
        EXPECT_TRUE(QFile::exists(dom + u"/.config/VELTRAN/QORWin.ini"_s));
    }
    // An export into the folder the dialog offers, and an import's skipped-records file, as the main window
    // runs them: its folder is the installed program's.
    {
        TObslugaTestowa obsluga;
        TOpcjeUruchomienia opcje;
        opcje.KatalogProgramu = TDziennikPracy::KatalogDomyslny(qEnvironmentVariable(ZmiennaProgramu));
        TQorAktual eksport(&baza, wykazy.get(), obsluga, opcje);
        obsluga.Pliki << QDir(opcje.KatalogProgramu).filePath(u"TOWARY_E.txt"_s);
        ASSERT_TRUE(eksport.OtworzPlikEksportuTowarow());
        eksport.UruchomEksport(TQorAktual::RekordTowaru);
        EXPECT_TRUE(eksport.PodajBladPracy().isEmpty()) << eksport.PodajBladPracy().toStdString();
        EXPECT_TRUE(QFile::exists(QDir(opcje.KatalogProgramu).filePath(u"TOWARY_E.txt"_s)));

        const QString wejscie = dom + u"/TOWARY_I.txt"_s;
        ZapiszBajty(wejscie, "abc\tBez kodu\r\n");
        TQorAktual import(&baza, wykazy.get(), obsluga, opcje);
        ASSERT_TRUE(
            import.OtworzPodanyPlikImportu(TQorAktual::PlikWlasny, TQorAktual::RekordTowaru, wejscie));
        EXPECT_TRUE(import.PodajPlikPominietych().startsWith(dom + u"/.local/share/"_s))
            << import.PodajPlikPominietych().toStdString();
    }
    // A workbook into the spreadsheet exchange's default folder, which lies beside a program whose folder the
    // account may write (a build, as this one is unless another account runs it).
    if (!QFileInfo(QCoreApplication::applicationDirPath()).isWritable()) {
        TQORKonfigXls konfiguracja(wykazy.get());
        TDmQOREksportXls skoroszyt;
        skoroszyt.NowySkoroszyt(1, 1);
        skoroszyt.UstawKomorke(1, 1, u"Mąka"_s, 0);
        const QString plik =
            skoroszyt.ZapiszDoPliku(QDir(konfiguracja.KatalogEksp).filePath(u"proba.xlsx"_s));
        EXPECT_TRUE(plik.startsWith(dom + u'/')) << plik.toStdString();
    }
    TxTools::UstawObslugeMsgBox(poprzednia);
    EXPECT_TRUE(komunikaty.filter(u"Nie można"_s).isEmpty()) << komunikaty.join(u'\n').toStdString();

    // Every file the run made is the account's, and no other account may read it: the database and the files
    // beside it (its lock among them) too.
    for (const auto& [katalog, wzorzec] :
         {std::pair{dom + u"/.config/VELTRAN"_s, u"*"_s}, std::pair{dom + u"/.local/share"_s, u"*"_s},
          std::pair{dom, u"trelvo.db*"_s}}) {
        QDirIterator it(katalog, {wzorzec}, QDir::Files | QDir::Hidden,
                        katalog == dom ? QDirIterator::NoIteratorFlags : QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            struct stat s {
            };
            ASSERT_EQ(::stat(QFile::encodeName(plik).constData(), &s), 0);
            EXPECT_EQ(s.st_uid, ::geteuid()) << plik.toStdString();
            EXPECT_EQ(s.st_mode & 0007, 0u) << plik.toStdString();
        }
    }
}

} // namespace InstalacjaKontaTest_detail
