#include "app/DziennikPracy.h"
#include "app/KodyWyjscia.h"
#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_main.h"
#include "app/ui/frm_progress.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/framework/OknaTestowe.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "tests/support/BazaTest.h"
#include "tests/support/DomUzytkownika.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ZamkiSQLite.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using OknaTestowe::PodczasOkna;
using OknaTestowe::TOdpowiedzi;

namespace
{

ino_t Inode(const QString& sciezka)
{
    struct stat dane {
    };
    return ::stat(QFile::encodeName(sciezka).constData(), &dane) == 0 ? dane.st_ino : 0;
}

QString Ean(int numer)
{
    QString kod = u"20"_s + QString::number(numer).rightJustified(10, u'0');
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += (kod.at(i).unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    return kod + QString::number((10 - suma % 10) % 10);
}

// The clerk's window (this process, logged in as the program is) and the program's files in the database's
// folder, which its file dialogs open on, and the scheduler's unattended run started as a scheduler starts it
// (another process, no display). Other programs read the database with SQLite's own command-line client.
class WspolnaBaza : public ::testing::Test
{
protected:
    // The record windows the window's import opens, as the program registers them at its start.
    static void SetUpTestSuite() { ZarejestrujUslugiProgramu(); }

    // The engine of the database both programs use.
    virtual TSilnikBazy Silnik() const { return TSilnikBazy::SQLite; }

    void SetUp() override
    {
        FDb = std::make_unique<TestDatabase>(Silnik());
        // A server's database is named as the installation's settings register it; the program's folder is then
        // a folder of its own.
        Baza = Silnik() == TSilnikBazy::SQLite ? QFileInfo(FDb->Nazwa()).canonicalFilePath() : FDb->Nazwa();
        Katalog = Silnik() == TSilnikBazy::SQLite ? QFileInfo(Baza).absolutePath() : FKatalogSerwera.path();
        Program = QDir(Katalog).filePath(u"trelvo"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_PROGRAM), Program));
        // The finished runs' progress window is closed as the operator closes it.
        QObject::connect(&FZamykanie, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* postep = dynamic_cast<Tfrm_progress*>(w);
                    postep != nullptr && postep->isVisible() && postep->button->text() == u"Zamknij"_s) {
                    if (FPrzedZamknieciem)
                        FPrzedZamknieciem();
                    postep->button->click();
                }
        });
        FZamykanie.start(20);
        // The clerk starts the program in its folder, where its files go by default.
        FPoprzedniKatalog = QDir::currentPath();
        QDir::setCurrent(Katalog);
    }
    void TearDown() override
    {
        FPrzedZamknieciem = {};
        FOkno.reset();
        TQORBazaDanych::UstawOknoLogowania({});
        QDir::setCurrent(FPoprzedniKatalog);
    }

    // The window of the program in the database's folder, or one whose start chose `katalogProgramu` for it.
    Tfrm_main& Uruchom(const QString& katalogProgramu = {})
    {
        TQORBazaDanych::UstawOknoLogowania([this](TQORBazaDanych& baza, const QString&, const QString&) {
            baza.Zaloguj(Baza, TestDatabase::Uzytkownik(), TestDatabase::Haslo());
        });
        FOkno =
            std::make_unique<Tfrm_main>(QStringList(), katalogProgramu.isEmpty() ? Katalog : katalogProgramu);
        FOkno->show();
        QCoreApplication::processEvents();
        return *FOkno;
    }

    // The window set for the goods files of PlikTowarow: code, name, assortment and unit, ";" between them.
    Tfrm_main& UruchomDlaTowarow(const QString& katalogProgramu = {})
    {
        Tfrm_main& o = Uruchom(katalogProgramu);
        o.TypPlikuTow = 1;
        o.SeparatorTow = u";"_s;
        o.MapaPolTow = {u"000"_s, u"001"_s, u"025"_s, u"027"_s};
        o.OdLiniiTow = 1;
        return o;
    }

    // A key as the operator presses it on the given tab.
    void Klawisz(int zakladka, Qt::Key klawisz)
    {
        FOkno->PageControl->setCurrentIndex(zakladka);
        FOkno->activateWindow();
        FOkno->PageControl->currentWidget()->setFocus();
        OknaTestowe::Klawisz(FOkno->PageControl->currentWidget(), klawisz);
    }

    // The next file dialog is looked at as a user looks at it, once it has listed its folder with every
    // entry's icon and type, and then given the file (a name typed in its folder, or a path) or cancelled.
    void Odpowiedz(const QString& plik, std::function<void()> przyWyborze = {})
    {
        FKatalogOkna.clear();
        PodczasOkna<QFileDialog>([this, plik, przyWyborze](QFileDialog& okno) {
            FKatalogOkna = QFileInfo(okno.directory().absolutePath()).canonicalFilePath();
            // The folder is read on the model's thread; the icons and types are asked for as it comes in.
            auto* model = okno.findChild<QFileSystemModel*>();
            EXPECT_NE(model, nullptr);
            QTest::qWait(500);
            if (model != nullptr) {
                const QModelIndex korzen = model->index(okno.directory().absolutePath());
                for (int i = 0; i < model->rowCount(korzen); ++i)
                    (void)model->type(model->index(i, 0, korzen));
            }
            (void)okno.grab();
            if (przyWyborze)
                przyWyborze();
            if (plik.isEmpty()) {
                okno.reject();
                return;
            }
            okno.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(plik);
            static_cast<QDialog&>(okno).accept();
        });
    }

    // One query of another program: opens the database, reads and closes it.
    QString Sqlite3(const QString& sql)
    {
        QProcess sqlite;
        sqlite.start(u"sqlite3"_s,
                     {u"-batch"_s, u"-init"_s, u"/dev/null"_s, u"-cmd"_s, u".timeout 10000"_s, Baza, sql});
        EXPECT_TRUE(sqlite.waitForFinished(30000));
        EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
    }

    // The scheduler's unattended contractor import, of the program in the database's folder or of `program`.
    void StartPlanisty(QProcess& proces, const QString& plik, const QString& program = {})
    {
        QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
        for (const QString& zmienna : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            otoczenie.remove(zmienna);
        otoczenie.insert(u"TRELVO_HASLO"_s, TestDatabase::Haslo());
        proces.setProcessEnvironment(otoczenie);
        proces.setProcessChannelMode(QProcess::ForwardedChannels);
        proces.start(program.isEmpty() ? Program : program, {u"-cpar=\"Baza=%1;Id=%2;TypAkcji=IMPKON;Plik=%3\""_s.arg(
                                  Baza, TestDatabase::Uzytkownik(), plik)});
        ASSERT_TRUE(proces.waitForStarted());
    }

    // The window's import is under way once it has stored goods beyond `towaryPrzed`: then `start` runs, once,
    // unless `uruchomiony` is set already. It has ended once its progress window offers "Zamknij", told by the
    // one that closes it, so that no closing goes unseen: `kontrahenciPoOknie` is the contractors stored then.
    void PodczasImportuOkna(QTimer& straz, bool& uruchomiony, int& kontrahenciPoOknie, int towaryPrzed,
                            const std::function<void()>& start)
    {
        FPrzedZamknieciem = [this, &kontrahenciPoOknie] {
            if (kontrahenciPoOknie < 0)
                kontrahenciPoOknie = Liczba(u"Kontrahent"_s);
        };
        QObject::connect(&straz, &QTimer::timeout, [this, &uruchomiony, towaryPrzed, start] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* postep = dynamic_cast<Tfrm_progress*>(w);
                    postep != nullptr && postep->isVisible() && postep->button->text() != u"Zamknij"_s &&
                    !uruchomiony && Liczba(u"Towar"_s) > towaryPrzed) {
                    uruchomiony = true;
                    start();
                }
        });
        straz.start(100);
    }

    // Files of one series hold other goods and contractors than another series's.
    QString PlikTowarow(const QString& nazwa, int ile, int seria = 0)
    {
        const QString sciezka = QDir(Katalog).filePath(nazwa);
        QFile plik(sciezka);
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        for (int i = 1; i <= ile; ++i) {
            const int numer = seria * 1000000 + i;
            plik.write(u"%1;Towar %2;Ogolne;szt\r\n"_s.arg(Ean(numer)).arg(numer).toLatin1());
        }
        return sciezka;
    }

    // The program's own contractor format: the header and a line of the fixture, one per contractor.
    QString PlikKontrahentow(const QString& nazwa, int ile, int seria = 0)
    {
        QFile wzor(QStringLiteral(TRELVO_TEST_DATA "/kontrahenci/czysty.txt"));
        EXPECT_TRUE(wzor.open(QIODevice::ReadOnly));
        const QList<QByteArray> linie = wzor.readAll().split('\n');
        const QString sciezka = QDir(Katalog).filePath(nazwa);
        QFile plik(sciezka);
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(linie.at(0) + '\n');
        QList<QByteArray> pola = linie.at(3).split('\t');
        for (int i = 1; i <= ile; ++i) {
            const int numer = seria * 1000000 + i;
            pola[0] = "Firma " + QByteArray::number(numer);
            pola[1] = QByteArray::number(3000000000LL + numer);
            plik.write(pola.join('\t') + '\n');
        }
        return sciezka;
    }

    // The whole check needs the program's functions, which the schema's indexes call: through a connection
    // of the program; the other programs' quick check reads every page without them.
    void Nienaruszona()
    {
        EXPECT_EQ(Sqlite3(u"pragma quick_check"_s), u"ok"_s);
        const auto polaczenie = FDb->NowePolaczenie();
        TKMQuery q;
        polaczenie->PowiazQuery(q);
        q.SetSQL(u"pragma integrity_check"_s);
        q.Open();
        EXPECT_EQ(q.FieldByName(u"integrity_check"_s).GetAsString(), u"ok"_s);
    }

    int Liczba(const QString& tabela) { return Sqlite3(u"select count(*) from "_s + tabela).toInt(); }

    // What must hold after every step: the window's locks in the kernel's table and the same log file.
    void PoKroku(const char* krok, ino_t wal)
    {
        SCOPED_TRACE(krok);
        const TZamkiSQLite zamki = ZamkiSQLite(Baza);
        EXPECT_TRUE(zamki.Baza);
        EXPECT_TRUE(zamki.PamiecWspolna);
        EXPECT_EQ(Inode(Baza + u"-wal"_s), wal);
    }

    QTemporaryDir FKatalogSerwera;
    std::unique_ptr<TestDatabase> FDb;
    QString Baza;
    QString Katalog;
    QString Program;
    QString FKatalogOkna;
    QString FPoprzedniKatalog;
    QTimer FZamykanie;
    // Called as a finished run's progress window is closed, before it goes.
    std::function<void()> FPrzedZamknieciem;
    TOdpowiedzi FOdpowiedzi;
    std::unique_ptr<Tfrm_main> FOkno;
};

TEST_F(WspolnaBaza, AFileDialogOnTheDatabasesFolderLeavesTheLogToTheWindowWhileAnotherProgramComesAndGoes)
{
    Tfrm_main& o = Uruchom();
    const ino_t wal = Inode(Baza + u"-wal"_s);
    ASSERT_NE(wal, 0u);
    PoKroku("log-in", wal);

    // F2's "Otwórz" on the goods tab, beside the database, looked at and cancelled.
    Odpowiedz({});
    Klawisz(0, Qt::Key_F2);
    EXPECT_EQ(FKatalogOkna, Katalog);
    PoKroku("dialog", wal);

    const int towary = Liczba(u"Towar"_s);
    PoKroku("another program came and went", wal);
    o.BazaDanych->ExecSQL(u"insert into Towar (Kod, Nazwa) values ('5901234567898', 'Mleko z okna')"_s);
    EXPECT_EQ(Sqlite3(u"select Nazwa from Towar where Kod = '5901234567898'"_s), u"Mleko z okna"_s);
    EXPECT_EQ(Liczba(u"Towar"_s), towary + 1);
    Nienaruszona();
    PoKroku("written", wal);
}

// Whichever of the two starts first, neither starves while the other imports: the one started second stores
// records before the first one ends, and both end with everything stored. The scheduler's run, when it
// starts first, imports more contractors, so that it is still importing once the window's import begins.
TEST_F(WspolnaBaza, AGoodsImportInTheWindowAndTheSchedulersContractorImportRunSideBySideWhicheverStartsFirst)
{
    constexpr int IleTowarow = 20000;
    UruchomDlaTowarow();
    const ino_t wal = Inode(Baza + u"-wal"_s);
    for (const bool planistaPierwszy : {true, false}) {
        SCOPED_TRACE(planistaPierwszy ? "the scheduler first" : "the window first");
        const int seria = planistaPierwszy ? 0 : 1;
        const int ileKontrahentow = planistaPierwszy ? 80000 : 5000;
        const QString towary = PlikTowarow(u"TOWARY_%1.txt"_s.arg(seria), IleTowarow, seria);
        const QString kontrahenci = PlikKontrahentow(u"KONTR_%1.txt"_s.arg(seria), ileKontrahentow, seria);
        const int towaryPrzed = Liczba(u"Towar"_s);
        const int kontrahenciPrzed = Liczba(u"Kontrahent"_s);

        QProcess planista;
        int towaryPoPlaniscie = -1;
        int kontrahenciPoOknie = -1;
        QObject::connect(&planista, &QProcess::finished, [&] { towaryPoPlaniscie = Liczba(u"Towar"_s); });
        bool uruchomiony = planistaPierwszy;
        QTimer straz;
        PodczasImportuOkna(straz, uruchomiony, kontrahenciPoOknie, towaryPrzed,
                           [&] { StartPlanisty(planista, kontrahenci); });
        bool obaTrwaja = !planistaPierwszy;
        if (planistaPierwszy)
            StartPlanisty(planista, kontrahenci);
        Odpowiedz(QFileInfo(towary).fileName(), [&] {
            if (!planistaPierwszy)
                return;
            EXPECT_TRUE(QTest::qWaitFor([&] { return Liczba(u"Kontrahent"_s) > kontrahenciPrzed; }, 60000));
            obaTrwaja = planista.state() == QProcess::Running;
        });
        Klawisz(0, Qt::Key_F2);
        EXPECT_EQ(FKatalogOkna, Katalog);
        ASSERT_TRUE(planista.state() == QProcess::NotRunning || planista.waitForFinished(600000));
        straz.stop();
        FPrzedZamknieciem = {};
        EXPECT_TRUE(obaTrwaja) << "the unattended run ended before the window's import began";
        EXPECT_EQ(planista.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(planista.exitCode(), KodSukces);
        if (planistaPierwszy)
            EXPECT_GT(towaryPoPlaniscie, towaryPrzed) << "the window's import waited for the whole unattended run";
        else
            EXPECT_GT(kontrahenciPoOknie, kontrahenciPrzed) << "the unattended run waited for the window's import";
        EXPECT_EQ(Liczba(u"Towar"_s), towaryPrzed + IleTowarow);
        EXPECT_EQ(Liczba(u"Kontrahent"_s), kontrahenciPrzed + ileKontrahentow);
    }
    Nienaruszona();
    PoKroku("both runs", wal);
}

// The installed program of a user whose ~/.local and ~/.config are links of his own to folders of his own
// (as dotfile managers make them): the clerk's window imports goods while the scheduler's unattended run
// imports contractors, both keeping their run log in the one data folder the link leads to. Both runs go
// through whole, the log holds each run's lines whole, one a line, and nothing goes beside the program.
TEST_F(WspolnaBaza, TheWindowAndTheSchedulersRunShareAUsersLinkedFoldersAtOnce)
{
    // The program as installed, which keeps what it writes for its user in the user's data folder.
    ASSERT_TRUE(TDomUzytkownika::Zapisz(
        QDir(Katalog).filePath(QLatin1String(TKatalogPracy::ZnacznikInstalacji)), {}));
    TDomUzytkownika dom;
    const QString kropki = QFileInfo(dom.Dom()).path() + u"/kropki"_s;
    ASSERT_TRUE(QDir(dom.Dom() + u"/.local"_s).removeRecursively() &&
                QDir(dom.Dom() + u"/.config"_s).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(kropki + u"/local"_s) && QDir().mkpath(kropki + u"/config"_s));
    ASSERT_TRUE(QFile::link(kropki + u"/local"_s, dom.Dom() + u"/.local"_s));
    ASSERT_TRUE(QFile::link(kropki + u"/config"_s, dom.Dom() + u"/.config"_s));
    // The data folder is named after the program, as its start names it.
    const QString nazwa = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(u"Trelvo"_s);
    const QString dane = kropki + u"/local/share/Trelvo"_s;

    // The folder the program's start chooses for an installed program there.
    UruchomDlaTowarow(TDziennikPracy::KatalogDomyslny(Katalog));
    const QString towary = PlikTowarow(u"TOWARY_D.txt"_s, 10000);
    const QString kontrahenci = PlikKontrahentow(u"KONTR_D.txt"_s, 3000);
    const int towaryPrzed = Liczba(u"Towar"_s);
    const int kontrahenciPrzed = Liczba(u"Kontrahent"_s);
    // The scheduler's run starts once the window's import has stored goods; what the run stored by the time
    // the window's import ends shows the two at once.
    QProcess planista;
    bool uruchomiony = false;
    int kontrahenciPoOknie = -1;
    QTimer straz;
    PodczasImportuOkna(straz, uruchomiony, kontrahenciPoOknie, towaryPrzed,
                       [&] { StartPlanisty(planista, kontrahenci); });
    Odpowiedz(QFileInfo(towary).fileName());
    Klawisz(0, Qt::Key_F2);
    ASSERT_TRUE(planista.state() == QProcess::NotRunning || planista.waitForFinished(600000));
    straz.stop();
    FPrzedZamknieciem = {};
    FOkno.reset();
    QCoreApplication::setApplicationName(nazwa);

    ASSERT_TRUE(uruchomiony) << "the window's import stored nothing while it ran";
    EXPECT_GT(kontrahenciPoOknie, kontrahenciPrzed) << "the unattended run waited for the window's import";
    EXPECT_EQ(planista.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(planista.exitCode(), KodSukces);
    EXPECT_EQ(Liczba(u"Towar"_s), towaryPrzed + 10000);
    EXPECT_EQ(Liczba(u"Kontrahent"_s), kontrahenciPrzed + 3000);
    const QStringList linie = QString::fromUtf8(TDomUzytkownika::Tresc(dane + u"/Trelvop_Log.txt"_s))
                                  .split(u"\r\n"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(linie.filter(u"Aktualizację zakończono"_s).size(), 2) << linie.join(u'\n').toStdString();
    static const QRegularExpression wiersz(u"^\\d\\d:\\d\\d:\\d\\d\\t[^\\r\\n]*$"_s);
    for (const QString& l : linie)
        EXPECT_TRUE(wiersz.match(l).hasMatch()) << l.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(Katalog).filePath(u"Trelvop_Log.txt"_s)));
    Nienaruszona();
}

// While a question of the window's import waits for the clerk (a box of the run, the goods card of a record
// without a name), the window holds no transaction: the scheduler's run, started then, goes through at once.
TEST_F(WspolnaBaza, TheSchedulersRunGoesThroughWhileAQuestionOfTheWindowsImportWaitsForTheClerk)
{
    Tfrm_main& o = UruchomDlaTowarow();
    // A goods item without a name is added, which its checks refuse: the card opens for it.
    o.RBDodajTowarBezNazwy->setChecked(true);
    // Records of the batch before each question: 300 goods, a line of too few fields, 99 goods, a goods item
    // without a name, 49 goods.
    const QString towary = PlikTowarow(u"TOWARY_I.txt"_s, 450);
    QFile plik(towary);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    QList<QByteArray> linie = plik.readAll().split('\n');
    plik.close();
    linie[300] = Ean(301).toLatin1() + ";Towar 301\r";
    linie[400] = Ean(401).toLatin1() + ";;Ogolne;szt\r";
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plik.write(linie.join('\n'));
    plik.close();
    const int towaryPrzed = Liczba(u"Towar"_s);
    const int kontrahenciPrzed = Liczba(u"Kontrahent"_s);

    QStringList pytania;
    std::vector<std::unique_ptr<QProcess>> planisci;
    const auto planista = [&](const QString& pytanie) {
        SCOPED_TRACE(pytanie.toStdString());
        pytania << pytanie;
        const int numer = int(planisci.size()) + 1;
        auto& proces = planisci.emplace_back(std::make_unique<QProcess>());
        StartPlanisty(*proces, PlikKontrahentow(u"KONTR_%1.txt"_s.arg(numer), 3, numer));
        EXPECT_TRUE(proces->waitForFinished(30000)) << "the unattended run waited for the clerk's answer";
        EXPECT_EQ(proces->exitCode(), KodSukces);
    };
    const TxTools::TObslugaMsgBox poprzednia =
        TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int flagi) {
            planista(tekst);
            if (tekst == u"Brak nazwy towaru"_s)
                PodczasOkna<TFmQORFormularzTowaru>([&](TFmQORFormularzTowaru& karta) {
                    planista(u"the goods card"_s);
                    karta.reject();
                });
            // The record of too few fields is taken, the goods item without a name is left out.
            return (flagi & 0xf) == TxTools::mbAbortRetryIgnore ? TxTools::idIgnore : TxTools::DomyslnaOdpowiedz(flagi);
        });
    Odpowiedz(QFileInfo(towary).fileName());
    Klawisz(0, Qt::Key_F2);
    TxTools::UstawObslugeMsgBox(poprzednia);
    for (const auto& proces : planisci)
        ASSERT_TRUE(proces->state() == QProcess::NotRunning || proces->waitForFinished(600000));

    EXPECT_EQ(pytania.join(u" | "_s).toStdString(),
              "Liczba pól w rekordzie 301 wynosi 2, deklarowana liczba pól wynosi 4. | Brak nazwy towaru | the goods "
              "card | Zignorować ten towar? Jesteś pewny? | Aktualizację zakończono");
    EXPECT_EQ(Liczba(u"Kontrahent"_s), kontrahenciPrzed + 3 * int(planisci.size()));
    EXPECT_EQ(Liczba(u"Towar"_s), towaryPrzed + 449);
    Nienaruszona();
}

TEST_F(WspolnaBaza, EveryFileDialogAndFileActionOfTheWindowKeepsItsLocksAndTheDatabasesFilesAreRefused)
{
    Tfrm_main& o = UruchomDlaTowarow();
    const QString towary = PlikTowarow(u"TOWARY_I.txt"_s, 5);
    const QString kontrahenci = PlikKontrahentow(u"KONTR_I.txt"_s, 5);
    const ino_t wal = Inode(Baza + u"-wal"_s);
    const auto wplik = [this](const char* nazwa) {
        return QDir(Katalog).filePath(QString::fromLatin1(nazwa));
    };

    const struct {
        const char* krok;
        int zakladka;
        Qt::Key klawisz;
        void (Tfrm_main::*akcja)();
        QString plik;
    } kroki[] = {
        {"goods import", 0, Qt::Key_F2, nullptr, towary},
        {"goods export", 1, Qt::Key_F2, nullptr, wplik("TOWARY_E.txt")},
        {"contractor import", 2, Qt::Key_F2, nullptr, kontrahenci},
        {"contractor export", 3, Qt::Key_F2, nullptr, wplik("KONTR_E.txt")},
        {"assortment import", 0, Qt::Key_F7, nullptr, {}},
        {"assortment export", 1, Qt::Key_F7, nullptr, {}},
        {"options to a file", 0, Qt::Key_unknown, &Tfrm_main::EksportDoPlikuTrelvoClick, wplik("Trelvo.cfg")},
        {"options from a file", 0, Qt::Key_unknown, &Tfrm_main::ImportZPlikuTrelvoClick, wplik("Trelvo.cfg")},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.krok);
        Odpowiedz(k.plik);
        if (k.akcja != nullptr)
            (o.*k.akcja)();
        else
            Klawisz(k.zakladka, k.klawisz);
        EXPECT_EQ(FKatalogOkna, Katalog);
        PoKroku(k.krok, wal);
    }
    EXPECT_EQ(Liczba(u"Towar"_s), 5);
    EXPECT_EQ(Liczba(u"Kontrahent"_s), 5);
    EXPECT_TRUE(QFileInfo(wplik("TOWARY_E.txt")).size() > 0);
    EXPECT_TRUE(QFileInfo(wplik("KONTR_E.txt")).size() > 0);
    EXPECT_TRUE(QFileInfo(wplik("Trelvo.cfg")).size() > 0);
    o.findChild<QAction*>(u"ZapisDoBazy"_s)->trigger();
    PoKroku("options to the database", wal);

    // The database or a companion chosen as a file is refused before anything opens, deletes or asks.
    const struct {
        const char* krok;
        int zakladka;
        void (Tfrm_main::*akcja)();
        QString plik;
    } odmowy[] = {
        {"the database as the goods input", 0, nullptr, Baza},
        {"the log as the contractor export", 3, nullptr, Baza + u"-wal"_s},
        {"the database as an options file", 0, &Tfrm_main::EksportDoPlikuTrelvoClick, Baza},
        {"the shared memory as an options file", 0, &Tfrm_main::ImportZPlikuTrelvoClick, Baza + u"-shm"_s},
    };
    const qint64 rozmiar = QFileInfo(Baza).size();
    for (const auto& k : odmowy) {
        SCOPED_TRACE(k.krok);
        FOdpowiedzi.Pytania.clear();
        Odpowiedz(k.plik);
        if (k.akcja != nullptr)
            (o.*k.akcja)();
        else
            Klawisz(k.zakladka, Qt::Key_F2);
        ASSERT_EQ(FOdpowiedzi.Pytania.size(), 1u);
        EXPECT_TRUE(FOdpowiedzi.Pytania[0].Tekst.startsWith(
            u"Plik %1 jest plikiem otwartej bazy danych"_s.arg(k.plik)))
            << FOdpowiedzi.Pytania[0].Tekst.toStdString();
        PoKroku(k.krok, wal);
    }
    EXPECT_EQ(QFileInfo(Baza).size(), rozmiar);
    Nienaruszona();
}

// One contractor file imported by two programs at once, on either engine: by the scheduler twice (two
// workstations, or two schedules), and by the window beside the scheduler. However their batches meet, every
// NIP is stored once, and the two runs count together what they count one after the other.
class JedenPlikDwaRazy : public WspolnaBaza, public ::testing::WithParamInterface<TSilnikBazy>
{
protected:
    static constexpr int Ile = 1500;
    static constexpr int Partia = 500;

    TSilnikBazy Silnik() const override { return GetParam(); }
    void SetUp() override
    {
        if (GetParam() == TSilnikBazy::PostgreSQL && !TestDatabase::PostgresDostepny())
            GTEST_SKIP() << "TRELVO_TEST_PG is not set";
        WspolnaBaza::SetUp();
        Plik = PlikKontrahentow(u"KONTR.txt"_s, Ile);
    }

    int Wiersze(const QString& sql) { return FDb->Baza().GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt(); }

    // A copy of the program in a folder of its own, so that its run log is its own.
    QString ProgramW(const QString& nazwa)
    {
        const QString katalog = QDir(Katalog).filePath(nazwa);
        EXPECT_TRUE(QDir().mkpath(katalog));
        const QString program = QDir(katalog).filePath(u"trelvo"_s);
        if (!QFile::exists(program)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(TRELVO_PROGRAM), program));
        }
        return program;
    }

    // The counters of contractors added, updated and skipped that the last run logged in the program's folder.
    static std::vector<int> Liczniki(const QString& program)
    {
        QFile log(QDir(QFileInfo(program).absolutePath()).filePath(u"Trelvop_Log.txt"_s));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        QStringList linie;
        for (const QString& linia : QString::fromUtf8(log.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts))
            linie << linia.section(u'\t', 1);
        std::vector<int> wynik;
        for (const QString& etykieta : {u"Liczba dodanych kontrahentów "_s, u"Liczba poprawionych kontrahentów "_s,
                                        u"Liczba pominiętych kontrahentów "_s}) {
            const qsizetype i = linie.lastIndexOf(etykieta);
            wynik.push_back(i >= 0 && i + 1 < linie.size() ? linie[i + 1].toInt() : -1);
        }
        return wynik;
    }
    static std::vector<int> Razem(const std::vector<int>& a, const std::vector<int>& b)
    {
        return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
    }

    // What every meeting leaves: each contractor once. The next meeting begins on an empty table.
    void SprawdzIWyczysc()
    {
        EXPECT_EQ(Wiersze(u"select count(*) from Kontrahent"_s), Ile);
        EXPECT_EQ(Wiersze(u"select count(*) from (select NIP from Kontrahent group by NIP having count(*) > 1) P"_s),
                  0);
        FDb->Baza().ExecSQL(u"delete from KontrOpis"_s);
        FDb->Baza().ExecSQL(u"delete from Kontrahent"_s);
    }

    void Zakoncz(QProcess& proces)
    {
        ASSERT_TRUE(proces.state() == QProcess::NotRunning || proces.waitForFinished(600000));
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proces.exitCode(), KodSukces);
    }

    // The scheduler's two runs one after the other: what any two runs of the file count together.
    std::vector<int> JedenPoDrugim(const QString& a, const QString& b)
    {
        for (const QString& program : {a, b}) {
            QProcess proces;
            StartPlanisty(proces, Plik, program);
            Zakoncz(proces);
        }
        const std::vector<int> wynik = Razem(Liczniki(a), Liczniki(b));
        EXPECT_EQ(wynik[0], Ile);
        SprawdzIWyczysc();
        return wynik;
    }

    QString Plik;
};

TEST_P(JedenPlikDwaRazy, TheSchedulersTwoRunsStartedTogetherOrAfterTheFirstBatchAddEveryNipOnce)
{
    const QString a = ProgramW(u"a"_s);
    const QString b = ProgramW(u"b"_s);
    const std::vector<int> kolejno = JedenPoDrugim(a, b);
    for (const bool poPartii : {false, true}) {
        SCOPED_TRACE(poPartii ? "the second started after the first's first batch" : "both started together");
        QProcess pierwszy;
        QProcess drugi;
        StartPlanisty(pierwszy, Plik, a);
        if (poPartii) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return Wiersze(u"select count(*) from Kontrahent"_s) >= Partia; },
                                        60000));
        }
        EXPECT_EQ(pierwszy.state(), QProcess::Running) << "the first run ended before the second began";
        StartPlanisty(drugi, Plik, b);
        Zakoncz(pierwszy);
        Zakoncz(drugi);
        EXPECT_EQ(Razem(Liczniki(a), Liczniki(b)), kolejno);
        SprawdzIWyczysc();
    }
}

// The window's import and the scheduler's, whichever starts first: the scheduler's as the clerk chooses the file,
// or the window's once the scheduler's run has stored its first batch.
TEST_P(JedenPlikDwaRazy, TheWindowsImportBesideTheSchedulersAddsEveryNipOnceWhicheverStartsFirst)
{
    const QString planista = ProgramW(u"planista"_s);
    const std::vector<int> kolejno = JedenPoDrugim(planista, ProgramW(u"drugi"_s));
    Uruchom();
    for (const bool oknoPierwsze : {true, false}) {
        SCOPED_TRACE(oknoPierwsze ? "the window first" : "the scheduler first");
        QProcess proces;
        Odpowiedz(QFileInfo(Plik).fileName(), [&] {
            StartPlanisty(proces, Plik, planista);
            if (oknoPierwsze)
                return;
            EXPECT_TRUE(QTest::qWaitFor([&] { return Wiersze(u"select count(*) from Kontrahent"_s) >= Partia; },
                                        60000));
            EXPECT_EQ(proces.state(), QProcess::Running) << "the scheduler's run ended before the window's began";
        });
        Klawisz(2, Qt::Key_F2);
        Zakoncz(proces);
        EXPECT_EQ(Razem(Liczniki(Program), Liczniki(planista)), kolejno);
        SprawdzIWyczysc();
    }
}

INSTANTIATE_TEST_SUITE_P(Silniki, JedenPlikDwaRazy, ::testing::Values(TSilnikBazy::SQLite, TSilnikBazy::PostgreSQL),
                         NazwaSilnika);

} // namespace
