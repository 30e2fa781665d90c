/*
 * Runs the main window Tfrm_main from outside, as an operator or a command line would, and checks
 * its controls, its run log, its exit code and the rows it leaves in the database. The fixture
 * gives a test its own database and two temporary directories, one taken as the program's
 * directory and one made the current directory. Uruchom builds and shows the window and has to
 * come before the helpers that use FOkno. Options then go in through Zastosuj and come back
 * through Zbierz as an ordered list of pairs, while Log reads what the run wrote. Message boxes
 * are answered from a queue, so a run that asks something unexpected shows up as an extra recorded
 * question instead of blocking.
 */
#include "app/ui/frm_main.h"
#include "app/KodyWyjscia.h"
#include "goods/RejestracjaTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MExceptionDialog.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORKolejkaPiszacych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{

// Answers the message boxes in the order a test expects and records every box asked.
class Odpowiedzi
{
public:
    // Keeps the handler that was installed before, so that the destructor can put it back. The
    // lambda holds this, so the object has to stay at the same address for as long as the handler
    // is installed.
    Odpowiedzi()
    {
        FPoprzednia =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                // The question is recorded before the answer is chosen, so an unplanned box is
                // noted too. With nothing queued, the reply is the default one that the box's own
                // flags give.
                Zadane << tytul + u": "_s + tekst;
                return Kolejka.isEmpty() ? TxTools::DomyslnaOdpowiedz(flagi) : Kolejka.takeFirst();
            });
    }
    // Without this the installed handler would go on pointing at a destroyed object when a later
    // test asks something.
    ~Odpowiedzi() { TxTools::UstawObslugeMsgBox(FPoprzednia); }

    // Questions as "title: text", in the order asked. They pile up over restarts of the window
    // within one test, so a test that checks several cases clears the list between them.
    QStringList Zadane;
    // Answers taken from the front, one per box. A test fills it just before the step that asks.
    QList<int> Kolejka;

private:
    TxTools::TObslugaMsgBox FPoprzednia;
};

using TPary = QList<std::pair<QString, QString>>;

// Flattens an option set into name and value pairs in their stored order. Comparing two such lists
// therefore checks the order and the number of keys as well as the values.
TPary Pary(const TMConfig& opcje)
{
    TPary pary;
    for (int i = 0; i < opcje.GetParams().GetCount(); ++i) {
        const TMCfgParam* p = opcje.GetParams().GetItem(i);
        pary.append({p->GetName(), p->GetValue()});
    }
    return pary;
}

// Fixture that lets a test start the window more than once over the same database and directories,
// which is how the tests see what one run hands on to the next. The window is built by Uruchom and
// not in SetUp, because many tests must first place files or Konfig rows that are read at the
// start.
class OknoGlowneTest : public ::testing::Test
{
public:
    // As the program's start does: the configuration module asks the goods dictionaries about the shop.
    static void SetUpTestSuite() { ZarejestrujUslugiTowarow(); }

protected:
    // The working directory matters to the program: the default import name and TrelvoDef.cfg are
    // looked for there. The old directory is noted before the change so that TearDown can return
    // to it.
    void SetUp() override
    {
        FDb = std::make_unique<TestDatabase>();
        FPoprzedniKatalog = QDir::currentPath();
        QDir::setCurrent(FRoboczy.path());
    }

    void TearDown() override
    {
        // The window goes first, while its database and the working directory still exist; FDb is
        // destroyed later, together with the fixture.
        FOkno.reset();
        // The log-in handler set by Uruchom captures the fixture, so it must not stay installed
        // after the test.
        TQORBazaDanych::UstawOknoLogowania({});
        // The process leaves the temporary directory before the fixture's destruction removes it.
        QDir::setCurrent(FPoprzedniKatalog);
    }

    // Builds the connection argument. The text in dalej is pasted straight after the password, so
    // it must bring its own leading semicolon: ";TypAkcji=IMPKON;Plik=KONTR_I.txt" ends the
    // argument as Haslo=...;TypAkcji=IMPKON;Plik=KONTR_I.txt inside the closing quote.
    QString Cpar(const QString& dalej = {}, const QString& haslo = TestDatabase::Haslo())
    {
        return u"-cpar=\"Baza=%1;Id=%2;Haslo=%3%4\""_s.arg(FDb->Nazwa(), TestDatabase::Uzytkownik(), haslo,
                                                           dalej);
    }

    // Without arguments the window starts as an operator starts it: through the log-in window, played here
    // by the test's user.
    Tfrm_main& Uruchom(const QStringList& argumenty = {})
    {
        // The earlier window is destroyed before the new one is built; assigning over it would
        // keep both alive during the constructor. References returned by an earlier call are no
        // longer valid after this.
        FOkno.reset();
        // Stands in for the log-in window and ignores the names it is offered. A test that wants
        // to see those names has to install its own handler and build the window itself.
        TQORBazaDanych::UstawOknoLogowania([this](TQORBazaDanych& baza, const QString&, const QString&) {
            baza.Zaloguj(FDb->Nazwa(), TestDatabase::Uzytkownik(), TestDatabase::Haslo());
        });
        FOkno = std::make_unique<Tfrm_main>(argumenty, FProgram.path());
        FOkno->show();
        // Handles the events that showing the window has queued, so the caller sees a started
        // window. Work that takes longer, such as a run closing the window, still needs Zamkniete
        // or a wait of its own.
        QCoreApplication::processEvents();
        return *FOkno;
    }

    // The texts of the run log, without their times.
    QStringList Log()
    {
        // A log that cannot be opened gives an empty list, not a failure, so a test may poll Log
        // before the program has written its first line.
        QFile plik(QDir(FProgram.path()).filePath(u"Trelvop_Log.txt"_s));
        if (!plik.open(QIODevice::ReadOnly))
            return {};
        QStringList teksty;
        // Entries end in CR LF, so an entry with a bare LF inside stays one element, as in "Liczba
        // dodanych kontrahentów \n3". The section call drops what stands before the first tab and
        // keeps later tabs; an entry without a tab becomes an empty text but still counts in the
        // size.
        for (const QString& linia : QString::fromUtf8(plik.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts))
            teksty.append(linia.section(u'\t', 1));
        return teksty;
    }

    // Finds a control by object name and type at any depth below the window. Both must match, so
    // the right name with the wrong class gives null as well. EXPECT is used because the fatal
    // ASSERT macros cannot stand in a function that returns a value.
    template <class T> T* K(const QString& nazwa)
    {
        T* kontrolka = FOkno->findChild<T*>(nazwa);
        EXPECT_NE(kontrolka, nullptr) << nazwa.toStdString();
        return kontrolka;
    }

    // Hands the window a set holding just the given keys, in the given order. Keys left out are
    // really absent, which lets tests tell "absent" from "present but empty".
    void Zastosuj(const TPary& pary)
    {
        TMConfig opcje;
        for (const auto& [nazwa, wartosc] : pary)
            opcje.AddParam(nazwa, wartosc);
        FOkno->UstawOpcje(opcje);
    }

    // Collects the window's present options into a fresh set, so nothing from an earlier call
    // remains in the result.
    TPary Zbierz()
    {
        TMConfig opcje;
        FOkno->ZbierzOpcje(opcje);
        return Pary(opcje);
    }

    // Collects everything anew and returns the first pair whose name matches in its exact case. A
    // missing key is reported as a failure, so the empty text returned then is not mistaken for an
    // empty value.
    QString Wartosc(const QString& klucz)
    {
        for (const auto& [nazwa, wartosc] : Zbierz())
            if (nazwa == klucz)
                return wartosc;
        ADD_FAILURE() << "brak klucza " << klucz.toStdString();
        return {};
    }

    // Adds a row and replaces none, so changing a setting needs an update or a delete first.
    // Options of the TRELVO group have to be in place before Uruchom to take part in the start.
    void Konfig(const QString& nazwa, const QString& wartosc, const QString& grupa = u"TRELVO"_s)
    {
        FDb->Baza().ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:G, :N, :W)"_s,
                            {{u"G"_s, grupa}, {u"N"_s, nazwa}, {u"W"_s, wartosc}});
    }

    // The table name is joined into the SQL text because a bound parameter cannot stand for a
    // table; the callers pass literals.
    int Ile(const QString& tabela) { return FDb->Liczba(u"select count(*) from "_s + tabela); }

    // Counts the options stored in the database. Zero shows that a run saved no settings.
    int WierszeTrelvo()
    {
        TKMQuery q;
        FDb->Baza().PowiazQuery(q);
        q.SetSQL(u"select count(*) as Ile from Konfig where ParGrupa = 'TRELVO'"_s);
        q.Open();
        return q.FieldByName(u"Ile"_s).GetAsInteger();
    }

    // A closing the window asked for itself takes effect once the events are processed.
    bool Zamkniete()
    {
        // Watches visibility and nothing else, for at most five seconds, and handles events while
        // it waits. A window that is merely hidden counts as closed too, so a test of a long run
        // should first wait for something the run writes.
        return QTest::qWaitFor([this] { return !FOkno->isVisible(); }, 5000);
    }

    // Members are destroyed in reverse order: window and database before the two directories they
    // use, and the message box handler last, so a box asked during destruction is still answered
    // from here.
    Odpowiedzi FOdpowiedzi;
    // Passed to the window as the program's directory; the run log is written here.
    QTemporaryDir FProgram;
    // The current directory during a test, against which relative input names are resolved.
    QTemporaryDir FRoboczy;
    QString FPoprzedniKatalog;
    std::unique_ptr<TestDatabase> FDb;
    std::unique_ptr<Tfrm_main> FOkno;
};

TEST_F(OknoGlowneTest, StartsSilentlyWithItsTabsAndControlsAndLogsTheStart)
{
    // The two rows give the second number of the warehouse counter checked below, "0 z 2": none
    // chosen of two.
    FDb->Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('A')"_s);
    FDb->Baza().ExecSQL(u"insert into Magazyn (Nazwa) values ('B')"_s);
    Tfrm_main& okno = Uruchom();

    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.windowTitle(), u"Import/Eksport bazy towarów/kontrahentów ("_s + FDb->Nazwa() + u')');
    auto* zakladki = K<QTabWidget>(u"PageControl"_s);
    ASSERT_EQ(zakladki->count(), 4);
    EXPECT_EQ(zakladki->tabText(0), u"Import towarów"_s);
    EXPECT_EQ(zakladki->tabText(1), u"Eksport towarów"_s);
    EXPECT_EQ(zakladki->tabText(2), u"Import kontrahentów"_s);
    EXPECT_EQ(zakladki->tabText(3), u"Eksport kontrahentów"_s);
    // These object names are what the other tests look controls up by, so renaming one in the
    // window has to be followed here. They are searched as QObject so that objects that are not
    // widgets are found as well.
    for (const char* nazwa : {"cb_akttow",
                              "cb_nowetowary",
                              "cb_noweasortymenty",
                              "cb_noweartykuly",
                              "cb_nowejednostki",
                              "cb_nowestawki",
                              "cb_nowekategorie",
                              "cb_noweparametry",
                              "cb_nowekodywazone",
                              "cb_akceptujKodyWlasneEAN",
                              "EdWybMag2StanMag",
                              "EdWybMag2StanMin",
                              "EdWybMag2StanMax",
                              "CBSumowanieStanow",
                              "cb_importStanowUjemnych",
                              "cb_formatujJM",
                              "cb_KodyZaczynajaceSieOdZera",
                              "cb_KodyZawierajaceLitery",
                              "cb_SprawdzajCyfreKontrolnaWEAN",
                              "EdKodyKrotkie",
                              "UpDownMinDlugoscKodu",
                              "UpDownMaxDlugoscKodu",
                              "EdMinDlugoscKodu",
                              "EdMaxDlugoscKodu",
                              "cb_KodyWazone",
                              "cb_PrzywrocUsuniety",
                              "cb_AutoCKU",
                              "cb_poziomCenyZakupuImp",
                              "cb_poziomCenSprzedazyImp",
                              "cb_poziomCenyZakupuEksp",
                              "cb_poziomCenSprzedazyEksp",
                              "cb_eksportBezCen",
                              "cb_eksportBezMarz",
                              "cb_eksportBezKategorii",
                              "cb_eksportBezKodow",
                              "cb_eksportStanowMag",
                              "cb_eksportStanowMinMax",
                              "RBPominTowarZTaSamaNazwa",
                              "RBDodajTowarZTaSamaNazwa",
                              "RBDodajJakoKodDodatkowy",
                              "RBPominTowarBezNazwy",
                              "RBDodajTowarZNazwaAuto",
                              "RBDodajTowarBezNazwy",
                              "RBPominTowarBezKodu",
                              "RBDodajKodWlasny",
                              "RBPytajOKodTowaru",
                              "RBTowaryWszystkie",
                              "RBTowaryAktywne",
                              "RBTowaryUsuniete",
                              "RBTowaryWszystkieEksp",
                              "RBTowaryAktywneEksp",
                              "RBTowaryUsunieteEksp",
                              "CBArtykuly",
                              "cb_SzukajTezPoKodachDod",
                              "cb_aktkontr",
                              "cb_nowykontr",
                              "rb_dodajKontrBezNIPu",
                              "rb_pominKontrBezNIPu",
                              "cb_unikalnoscNIP",
                              "CBTypIdentyfikacjiKontrahenta",
                              "CBPoprawnoscNIP",
                              "rb_dodajKontrBezNIPuJesliInnyAdres",
                              "rb_PominBoTakiNIPJuzJest",
                              "rb_DodajChociazTakiNIPJuzJest",
                              "rb_DodajJesliMaInnyAdres",
                              "cb_dostawca",
                              "cb_odbiorca",
                              "cb_producent",
                              "cb_sklep",
                              "cb_odbiorcaPlatnik",
                              "cb_dostawcaPlatnik",
                              "RBKontrahenciWszyscy",
                              "RBKontrahenciAktywni",
                              "RBKontrahenciUsunieci",
                              "cb_gdyOdbiorca",
                              "cb_gdyDostawca",
                              "cb_gdyProducent",
                              "cb_gdySklep",
                              "cb_gdyStaly",
                              "cb_gdyKontaktyStale",
                              "cb_gdyKontaktyTymczasowe",
                              "cb_gdyZnamyNIP",
                              "cb_gdyNieZnamyNIPu",
                              "cb_gdyZakladPracyChr",
                              "cb_gdyNieZakladPracyChr",
                              "cb_wysylajOsobyUprawnione",
                              "RBKontrahenciWszyscyEksp",
                              "RBKontrahenciAktywniEksp",
                              "RBKontrahenciUsunieciEksp",
                              "MStatusButtonBar1",
                              "MStatusButtonBar2",
                              "MStatusButtonBar4",
                              "MStatusButtonBar5",
                              "MainMenu1",
                              "TimerUkryj"})
        EXPECT_NE(okno.findChild<QObject*>(QString::fromLatin1(nazwa)), nullptr) << nazwa;

    // Each choice stands under the caption that tells what it chooses.
    for (const auto& [nazwa, grupa] : {
             // One or two members of a group stand for the whole group; the second element is the
             // group box's exact title.
             std::pair{"RBPominTowarZTaSamaNazwa", u"Towar z nazwą istniejącą w bazie:"_s},
             std::pair{"RBDodajTowarZNazwaAuto", u"Towar bez nazwy"_s},
             std::pair{"RBPytajOKodTowaru", u"Towar bez kodu"_s},
             std::pair{"RBTowaryUsuniete", u"Importuj towary"_s},
             std::pair{"RBTowaryAktywneEksp", u"Eksportuj Towary"_s},
             std::pair{"rb_dodajKontrBezNIPuJesliInnyAdres", u"Jeśli pole 'NIP' jest puste, to:"_s},
             std::pair{"rb_DodajJesliMaInnyAdres", u"Jeśli NIP dodawanego kontrahenta jest już w bazie, to:"_s},
             std::pair{"RBKontrahenciAktywni", u"Importuj kontrahentów:"_s},
             std::pair{"cb_gdyOdbiorca", u"Wysyłaj:"_s},
             std::pair{"cb_gdyStaly", u"Wysyłaj:"_s},
             std::pair{"cb_gdyKontaktyStale", u"jeżeli spełnione są poniższe warunki:"_s},
             std::pair{"cb_gdyNieZakladPracyChr", u"jeżeli spełnione są poniższe warunki:"_s},
             std::pair{"RBKontrahenciUsunieciEksp", u"Eksportuj kontrahentów"_s},
         }) {
        const auto* kontrolka = okno.findChild<QWidget*>(QString::fromLatin1(nazwa));
        ASSERT_NE(kontrolka, nullptr) << nazwa;
        // The group box must be the direct parent. A container put between the two would make this
        // cast give null even though the choice still appears inside the frame.
        const auto* ramka = qobject_cast<const QGroupBox*>(kontrolka->parentWidget());
        ASSERT_NE(ramka, nullptr) << nazwa;
        EXPECT_EQ(ramka->title(), grupa) << nazwa;
    }

    // The database decides the NIP settings; the controls only show them.
    EXPECT_FALSE(K<QCheckBox>(u"cb_unikalnoscNIP"_s)->isEnabled());
    // Not a head office: no automatic CKU.
    EXPECT_FALSE(K<QCheckBox>(u"cb_AutoCKU"_s)->isEnabled());
    EXPECT_EQ(K<QLineEdit>(u"EdWybMag2StanMag"_s)->text(), u"0 z 2"_s);
    // The unit follows Polish plural forms, so the number decides the word: 1 znak, 3 znaki, 13
    // znaków.
    EXPECT_EQ(K<QLineEdit>(u"EdMaxDlugoscKodu"_s)->text(), u"13 znaków"_s);
    EXPECT_EQ(K<QLineEdit>(u"EdMinDlugoscKodu"_s)->text(), u"1 znak"_s);
    EXPECT_EQ(okno.NazwaPlikuImportuTow, QDir(FRoboczy.path()).filePath(u"TOWARY_I.txt"_s));

    // The whole list is compared, so one more or one fewer line at a manual start fails here. The
    // first two entries are the header: two slashes with 70 dashes, then the date.
    EXPECT_EQ(Log(),
              (QStringList{u"//"_s + QString(70, u'-'), QDate::currentDate().toString(u"dd-MM-yyyy"_s),
                           u"Opcje pracy: domyślne programu"_s,
                           u"Strona kodowa plików: towary Windows (1250), kontrahenci Windows (1250)"_s,
                           u"Uruchomiono ręcznie. Baza=%1;  Id=TEST"_s.arg(FDb->Nazwa())}));
    // The start must ask nothing. On failure the recorded questions are printed to show which box
    // appeared.
    EXPECT_TRUE(FOdpowiedzi.Zadane.isEmpty()) << FOdpowiedzi.Zadane.join(u'\n').toStdString();
}

TEST_F(OknoGlowneTest, WrongOrMissingPasswordIsRefusedLoggedWithoutItAndClosesWithCode2)
{
    const QString dalej = u";TypAkcji=IMPKON;Plik=KONTR_I.txt"_s;
    // Taken as a baseline, because the comparison at the end needs no more than that the refused
    // starts added no session.
    const int sesje = Ile(u"Sesja"_s);
    // The third line lacks the user id: no batch mode, and the silent connection is tried with none.
    const QStringList wywolania = {
        Cpar(dalej, u"Zle-Haslo-7Q"_s), Cpar(dalej, QString()),
        u"-cpar=\"Baza=%1;Haslo=%2%3\""_s.arg(FDb->Nazwa(), TestDatabase::Haslo(), dalej)};
    // Three starts write to one log, three lines each: two of header and one of refusal. That
    // makes the nine entries checked below.
    for (const QString& wywolanie : wywolania) {
        Tfrm_main& okno = Uruchom({wywolanie});
        EXPECT_TRUE(Zamkniete());
        EXPECT_EQ(okno.PodajKodWyjscia(), KodOdmowaPolaczenia);
        EXPECT_FALSE(okno.BazaDanych->GetPolaczenieAktywne());
    }
    // Each start's lines follow its own header, the refusals' too.
    const QStringList log = Log();
    const QStringList naglowek = {u"//"_s + QString(70, u'-'), QDate::currentDate().toString(u"dd-MM-yyyy"_s)};
    ASSERT_EQ(log.size(), 9) << log.join(u'\n').toStdString();
    // Start number n owns the entries from 3n on: for n = 1 the header is at 3 and 4 and the
    // refusal at 5.
    for (int start = 0; start < 3; ++start) {
        EXPECT_EQ(log.mid(3 * start, 2).join(u'\n').toStdString(), naglowek.join(u'\n').toStdString()) << start;
        EXPECT_TRUE(log[3 * start + 2].startsWith(u"Odmowa połączenia"_s)) << log[3 * start + 2].toStdString();
    }
    // Entry 8 is the refusal of the third start, the one whose line has no Id.
    EXPECT_TRUE(log[8].contains(u"nie podano identyfikatora"_s)) << log[8].toStdString();
    // Both the wrong password and the right one are searched for, since the third line carries the
    // right one and is refused as well.
    for (const QString& linia : log) {
        EXPECT_FALSE(linia.contains(u"Zle-Haslo-7Q"_s));
        EXPECT_FALSE(linia.contains(TestDatabase::Haslo()));
    }
    EXPECT_TRUE(FOdpowiedzi.Zadane.isEmpty());
    EXPECT_EQ(WierszeTrelvo(), 0);
    EXPECT_EQ(Ile(u"Sesja"_s), sesje);
}

// Another program keeps the database locked for longer than a writer waits: the unattended run cannot write
// its session and ends with "the run failed", not with a refused log-in; the start's lines follow its header.
TEST_F(OknoGlowneTest, AnUnattendedRunThatFindsTheDatabaseLockedEndsWithCode4AfterItsHeader)
{
    // The input is there, although empty, so the run cannot be refused for a missing file and the
    // lock is what stops it.
    QFile wejscie(QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s));
    ASSERT_TRUE(wejscie.open(QIODevice::WriteOnly));
    wejscie.close();
    // Shortens a writer's wait to 1000 ms, which is also where "przez 1 s" in the expected message
    // comes from. The setting is static and would outlast this test, so the old value is kept and
    // set back.
    const int czas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(1000);
    // The open transaction on the test's own connection plays the other program. It has to last
    // until the window has closed; ending it sooner would let the run write its session.
    FDb->Baza().StartTransakcji();
    Tfrm_main& okno = Uruchom({Cpar(u";TypAkcji=IMPKON;Plik=KONTR_I.txt"_s)});
    EXPECT_TRUE(Zamkniete());
    FDb->Baza().WycofTransakcji();
    TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(czas);
    EXPECT_EQ(okno.PodajKodWyjscia(), KodBladPrzebiegu);
    const QStringList log = Log();
    // Header and reason, nothing more: the run stops before the lines about options and code pages
    // that a successful start writes.
    ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[0], u"//"_s + QString(70, u'-'));
    EXPECT_EQ(log[1], QDate::currentDate().toString(u"dd-MM-yyyy"_s));
    // One arg call fills both places marked %1, so the path in the advice about fuser is the same
    // canonical path as at the beginning of the message.
    EXPECT_EQ(log[2].toStdString(),
              u"Nie zalogowano do bazy danych %1: jest zajęta przez inny program i przez 1 s nie można było zapisać w "
              u"niej początku sesji. Zaczekaj, aż tamten program skończy zapis, albo go zamknij (programy, które mają "
              u"tę bazę otwartą, wypisze polecenie „fuser %1”), i spróbuj ponownie."_s.arg(
                  QFileInfo(FDb->Nazwa()).canonicalFilePath())
                  .toStdString());
    EXPECT_TRUE(FOdpowiedzi.Zadane.isEmpty());
}

// Another program takes the database between the run's last commit and the session's end: every contractor is
// stored, so the run ends with success and its counters, and the session's end not written is a warning.
TEST_F(OknoGlowneTest, AnUnattendedRunWhoseSessionEndMeetsALockedDatabaseStillEndsWithSuccess)
{
    // The copied file holds the three contractors counted at the end.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRELVO_TEST_DATA "/kontrahenci/czysty.txt"),
                            QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s)));
    const int czas = TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(1000);
    // A connection of its own, because the lock has to come from outside the connection that the
    // window writes through.
    TQORPolaczenieSQLite inny(FDb->Nazwa(), false);
    Tfrm_main& okno = Uruchom({Cpar(u";TypAkcji=IMPKON;Plik=KONTR_I.txt"_s)});
    // Registered before the events are handled further, so it is in place when the run
    // disconnects. It takes the database at that very moment, after the contractors were
    // committed. The check lets the callback be called again without starting a transaction inside
    // the open one.
    okno.BazaDanych->ZarejestrujPrzedOdlaczeniem([&] {
        if (!inny.GetCzyWTransakcji())
            inny.StartTransakcji();
    });
    EXPECT_TRUE(Zamkniete());
    // The lock is given up once the window has closed, after the failed write of the session's end
    // and before the tables are counted.
    inny.WycofTransakcji();
    TQORKolejkaPiszacych::UstawCzasOczekiwaniaMs(czas);
    EXPECT_EQ(okno.PodajKodWyjscia(), KodSukces);
    EXPECT_EQ(Ile(u"Kontrahent"_s), 3);
    const QString log = Log().join(u'\n');
    EXPECT_TRUE(log.contains(u"Liczba dodanych kontrahentów \n3"_s)) << log.toStdString();
    // The warning has to be the last thing in the log, after the counters, so the comparison is
    // made at the end of the text.
    EXPECT_TRUE(log.endsWith(
        u"Ostrzeżenie: nie zapisano końca sesji w bazie danych %1, bo jest zajęta przez inny program (przez 1 s nie "
        u"można było w niej zapisać). Wszystko, co program zatwierdził wcześniej, pozostaje w bazie; w historii sesji "
        u"ta sesja zostanie bez czasu zakończenia."_s.arg(QFileInfo(FDb->Nazwa()).canonicalFilePath())))
        << log.toStdString();
}

// A line without an action is no batch line: the tool connects to its database as its user and shows the
// window as usual; without a password on the line or in the environment the log-in window asks for it.
TEST_F(OknoGlowneTest, ALineWithoutAnActionConnectsAndShowsTheWindow)
{
    // A password in the environment would be used for the second start below, and the log-in
    // handler would then not be called.
    qunsetenv("TRELVO_HASLO");
    // The key's case matters: "typakcji" is not taken as an action and the start stays manual. The
    // value's case does not, as the import test shows with "impkon".
    Tfrm_main& okno = Uruchom({Cpar(u";typakcji=IMPKON;Plik=KONTR_I.txt"_s)});
    // The wait is expected to run out: the window must still be visible after 300 ms, so a passing
    // test spends that time here.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !okno.isVisible(); }, 300));
    EXPECT_TRUE(okno.BazaDanych->GetPolaczenieAktywne());
    EXPECT_EQ(okno.PodajKodWyjscia(), 0);
    // Entry 4 is the fifth line of a manual start. For a shorter log value gives an empty text, so
    // the check fails without reading past the end.
    EXPECT_EQ(Log().value(4), u"Uruchomiono ręcznie. Baza=%1;  Id=TEST"_s.arg(FDb->Nazwa()));
    FOkno->hide();

    QStringList okna;
    FOkno.reset();
    // Uruchom would replace this handler with its own, so the second window is built by hand
    // below. The handler notes the database and the user it is offered and then logs in with the
    // right password.
    TQORBazaDanych::UstawOknoLogowania([&](TQORBazaDanych& baza, const QString& polaczenie, const QString& id) {
        okna << polaczenie + u'|' + id;
        baza.Zaloguj(FDb->Nazwa(), id, TestDatabase::Haslo());
    });
    FOkno = std::make_unique<Tfrm_main>(
        QStringList{u"-cpar=\"Baza=%1;Id=%2\""_s.arg(FDb->Nazwa(), TestDatabase::Uzytkownik())}, FProgram.path());
    FOkno->show();
    QCoreApplication::processEvents();
    // Exactly one call, with both parts taken from the command line: the database name and the
    // user's id joined by a bar.
    EXPECT_EQ(okna, QStringList{FDb->Nazwa() + u"|TEST"_s});
    EXPECT_TRUE(FOkno->BazaDanych->GetPolaczenieAktywne());
    EXPECT_TRUE(FOkno->isVisible());
    EXPECT_TRUE(FOdpowiedzi.Zadane.isEmpty()) << FOdpowiedzi.Zadane.join(u'\n').toStdString();
}

TEST_F(OknoGlowneTest, BatchChecksLogTheFirstFailureAndCloseWithoutAsking)
{
    QFile istniejacy(QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s));
    ASSERT_TRUE(istniejacy.open(QIODevice::WriteOnly));
    istniejacy.close();
    // A real FIFO with no writer: opening it for reading would block, so the refusal has to come
    // from looking at the kind of file, before it is opened.
    const QString fifo = QDir(FRoboczy.path()).filePath(u"potok"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Przypadek {
        // The action and the path go into the command line; linia is the full text of the log's
        // last entry. The first case is wrong in both its action and its file and expects the
        // message about the action, which fixes the order of the checks.
        QString akcja;
        QString plik;
        QString linia;
    } przypadki[] = {
        // Only the first failed check is reported.
        {u"EKSPORT"_s, u"brak.txt"_s, u"Nieznany typ akcji"_s},
        {u"IMPKON"_s, u"brak.txt"_s, u"Wskazany plik nie istnieje"_s},
        // A folder, a device or a FIFO is no input: a FIFO would hold the run until someone writes to it.
        {u"IMPKON"_s, FRoboczy.path(), u"Wskazany plik jest katalogiem"_s},
        {u"IMPKON"_s, u"/dev/null"_s, u"Wskazany plik jest urządzeniem"_s},
        {u"IMPKON"_s, fifo, u"Wskazany plik jest potokiem (FIFO)"_s},
    };
    for (const Przypadek& p : przypadki) {
        // The log is appended to from start to start. Removing it makes the six entries and their
        // positions hold for every case.
        QFile::remove(QDir(FProgram.path()).filePath(u"Trelvop_Log.txt"_s));
        // Another argument stands before the -cpar one, so the connection argument is found
        // without being the first.
        Tfrm_main& okno = Uruchom({u"TEST"_s, Cpar(u";TypAkcji=%1;Plik=%2"_s.arg(p.akcja, p.plik))});
        EXPECT_TRUE(Zamkniete());
        EXPECT_EQ(okno.PodajKodWyjscia(), KodBlednaAkcjaLubPlik);
        const QStringList log = Log();
        // The header, the options' source and code pages, the start's line and the refusal.
        ASSERT_EQ(log.size(), 6) << log.join(u'\n').toStdString();
        // The line is logged in its own layout with the value after "Haslo=" left out, so the run
        // can be traced without showing the password.
        EXPECT_EQ(log.at(4),
                  u"Baza=%1;Id=TEST;Haslo=;TypAkcji=%2;Plik=%3"_s.arg(FDb->Nazwa(), p.akcja, p.plik));
        EXPECT_EQ(log.at(5), p.linia);
        EXPECT_FALSE(log.join(u'\n').contains(TestDatabase::Haslo()));
    }
    // A run's question (an input that cannot be opened) takes the default answer and leaves the one line the
    // run writes itself.
    const int linie = int(Log().size());
    // The window of the last case still exists and is still in batch mode. The second button is
    // the default, so the answer is No, and the question reaches neither the message box handler
    // nor the log.
    EXPECT_EQ(FOkno->Pytanie(u"Błąd otwarcia pliku"_s, u"UWAGA"_s, TxTools::mbYesNo | TxTools::mbDefButton2),
              TxTools::idNo);
    EXPECT_EQ(Log().size(), linie);
    EXPECT_TRUE(FOdpowiedzi.Zadane.isEmpty());
    EXPECT_EQ(WierszeTrelvo(), 0);
}

TEST_F(OknoGlowneTest, BatchRunHidesTheWindowRunsTheImportAndReportsItsOutcome)
{
    const QString plik = QDir(FRoboczy.path()).filePath(u"KONTR_I.txt"_s);
    QFile wejscie(plik);
    ASSERT_TRUE(wejscie.open(QIODevice::WriteOnly));
    wejscie.write("naglowek\r\n");
    wejscie.close();
    // The action is written in lower case and the path is absolute; the run takes both, and the
    // path comes back unchanged in NazwaPlikuImportuKontr.
    Tfrm_main& okno = Uruchom({Cpar(u";TypAkcji=impkon;Plik=%1"_s.arg(plik))});
    // The run's last line is written before the run's code is set, in one step of the event loop.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Log().join(u'\n').contains(u"Liczba pominiętych kontrahentów"_s); }, 20000));
    EXPECT_TRUE(Zamkniete());
    EXPECT_EQ(okno.NazwaPlikuImportuKontr, plik);
    const QString log = Log().join(u'\n');
    EXPECT_TRUE(log.contains(u"zamykanie pliku importu"_s)) << log.toStdString();
    // A file of its header line alone is a finished run with nothing to do.
    EXPECT_EQ(okno.PodajKodWyjscia(), KodSukces);
    EXPECT_TRUE(log.contains(u"Aktualizację zakończono"_s)) << log.toStdString();
    EXPECT_TRUE(FOdpowiedzi.Zadane.isEmpty());
}

TEST_F(OknoGlowneTest, DefaultsCollectIntoTheFixedKeysAndTheVatDescriptions)
{
    // Rates are stored in hundredths of a percent: 2300 gives the description "23" and 800 gives
    // "08", padded to two digits. The special value -1 stays "-1".
    for (int stawka : {2300, 800, -1})
        FDb->Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, stawka}});
    Uruchom();
    const TPary pary = Zbierz();
    // 259 keys are fixed; the other three are the descriptions, one for each rate inserted above.
    // A new fixed option changes this number.
    ASSERT_EQ(pary.size(), 259 + 3);
    EXPECT_EQ(pary.first().first, u"ParNazwaPlikuImportuTow"_s);
    EXPECT_EQ(pary.last().first, u"ParPoleUsunietyKontr"_s);
    QMap<QString, QString> mapa;
    QStringList klucze;
    for (const auto& [nazwa, wartosc] : pary) {
        // A repeated key would be hidden by the map, so it is looked for before the insertion.
        EXPECT_FALSE(mapa.contains(nazwa)) << nazwa.toStdString();
        mapa.insert(nazwa, wartosc);
        klucze.append(nazwa);
    }
    // Samples of the defaults, as the texts that are written out. Check boxes and radio buttons
    // appear as 1 and 0, numbers without padding.
    const std::pair<const char*, const char*> oczekiwane[] = {
        {"ParIloscPolTow", "0"},         {"ParIloscPolKontr", "0"},
        {"ParIloscOpisowVAT", "3"},      {"ParOpisVAT0", "23"},
        {"ParOpisVAT1", "08"},           {"ParOpisVAT2", "-1"},
        {"ParSeparatorTow", "tab"},      {"ParSeparatorKontr", "tab"},
        {"ParOdLiniiTow", "2"},          {"ParDoLiniiTow", "999999"},
        {"ParTowarBezKodu", "2"},        {"ParJakieTowaryEksp", "2"},
        {"ParJacyKontrahenciEksp", "2"}, {"ParMaxDlKodu", "13"},
        {"ParKodyKrotkie", "10000"},     {"ParImportStanow", ""},
        {"ParSumowanieStanow", "0"},     {"ParPominKontrBezNIPu", "1"},
        {"ParDodajKontrBezNIPu", "0"},   {"ParUstawOdbiorce", "1"},
        {"ParUstawSklep", "0"},          {"ParStatusTowaru", "1"},
        {"ParNumeryRej", "1"},           {"ParPoleTypTowarPra", "11"},
        {"ParActivePageIndex", "0"},     {"ParDodajKontrBezNIPuJesliInnyAdres", "0"},
    };
    // The fallback "<brak>" tells a missing key from an empty value, which matters for
    // ParImportStanow, whose expected value is empty.
    for (const auto& [klucz, wartosc] : oczekiwane)
        EXPECT_EQ(mapa.value(QString::fromLatin1(klucz), u"<brak>"_s), QString::fromUtf8(wartosc)) << klucz;
    // The order is the writing order.
    EXPECT_LT(klucze.indexOf(u"ParKategorie"_s), klucze.indexOf(u"ParKodyDodatkowe"_s));
    // The descriptions follow their own count directly, and not at the end of the list.
    EXPECT_EQ(klucze.indexOf(u"ParOpisVAT0"_s), klucze.indexOf(u"ParIloscOpisowVAT"_s) + 1);
    // Goods field 72 (online shop) is off without a configured shop.
    EXPECT_EQ(FOkno->PolaPlikuTow.GetCount(), 79);
    EXPECT_EQ(FOkno->PolaPlikuTow.GetValues(72), 0);
    EXPECT_EQ(FOkno->PolaPlikuKontr.GetCount(), 115);
}

TEST_F(OknoGlowneTest, ApplyingTakesEachKeyByItsRules)
{
    // Three warehouses, so the counters below read "z 3".
    for (int i = 0; i < 3; ++i)
        FDb->Baza().ExecSQL(u"insert into Magazyn (Nazwa) values (:N)"_s, {{u"N"_s, u"M%1"_s.arg(i)}});
    for (int stawka : {2300, 800, -1})
        FDb->Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, stawka}});
    Tfrm_main& o = Uruchom();

    // Ids are separated by #, and one at the end is accepted. The list keeps them sorted: "3#1#"
    // becomes 1, 3.
    Zastosuj({{u"ParImportStanow"_s, u"3#1#"_s}});
    EXPECT_EQ(o.ImportStanow.Values(), (std::vector<int>{1, 3}));
    EXPECT_EQ(K<QLineEdit>(u"EdWybMag2StanMag"_s)->text(), u"2 z 3"_s);
    EXPECT_TRUE(K<QCheckBox>(u"cb_importStanowUjemnych"_s)->isEnabled());
    EXPECT_TRUE(K<QComboBox>(u"CBSumowanieStanow"_s)->isEnabled());
    // An id that is no number ends the key: the ids before it stay, the counter keeps its text.
    Zastosuj({{u"ParImportStanowMin"_s, u"4#x#5"_s}});
    // Reading stops at "x", so 4 is kept and 5 is lost. The counter's text is renewed after a
    // complete key, hence it still says "0 z 3" here.
    EXPECT_EQ(o.ImportStanowMin.Values(), (std::vector<int>{4}));
    EXPECT_EQ(K<QLineEdit>(u"EdWybMag2StanMin"_s)->text(), u"0 z 3"_s);
    // An empty value is a valid list of no warehouses. It clears the earlier choice and switches
    // off the two controls that make sense only with one.
    Zastosuj({{u"ParImportStanow"_s, QString()}});
    EXPECT_EQ(o.ImportStanow.GetCount(), 0);
    EXPECT_FALSE(K<QCheckBox>(u"cb_importStanowUjemnych"_s)->isEnabled());
    EXPECT_FALSE(K<QComboBox>(u"CBSumowanieStanow"_s)->isEnabled());

    // The minimum gives way to the maximum: 15 against 10 leaves both at 10, and both texts
    // follow.
    Zastosuj({{u"ParMinDlKodu"_s, u"15"_s}, {u"ParMaxDlKodu"_s, u"10"_s}});
    EXPECT_EQ(K<QSpinBox>(u"UpDownMinDlugoscKodu"_s)->value(), 10);
    EXPECT_EQ(K<QLineEdit>(u"EdMinDlugoscKodu"_s)->text(), u"10 znaków"_s);
    EXPECT_EQ(K<QLineEdit>(u"EdMaxDlugoscKodu"_s)->text(), u"10 znaków"_s);
    // 25 is beyond the field's upper limit and is cut to 20, while the minimum of 3 is within
    // range and taken as it is.
    Zastosuj({{u"ParMinDlKodu"_s, u"3"_s}, {u"ParMaxDlKodu"_s, u"25"_s}});
    EXPECT_EQ(K<QSpinBox>(u"UpDownMaxDlugoscKodu"_s)->value(), 20);
    EXPECT_EQ(K<QLineEdit>(u"EdMinDlugoscKodu"_s)->text(), u"3 znaki"_s);

    // Values out of range do not get through: 9, 5 and -1 leave 0, 2 and 0. The 7 for
    // ParPlTypeKontr is in range, which shows that the keys are judged one by one.
    Zastosuj({{u"ParPlTypeTow"_s, u"9"_s},
              {u"ParKwalifikatorTekstuTow"_s, u"5"_s},
              {u"ParFormatCen"_s, u"-1"_s},
              {u"ParPlTypeKontr"_s, u"7"_s}});
    EXPECT_EQ(o.PlTypeTow, 0);
    EXPECT_EQ(o.PlTypeKontr, 7);
    EXPECT_EQ(o.KwalifikatorTekstuTow, 2);
    EXPECT_EQ(o.FormatCen, 0);
    // Tab and space are stored as the words "tab" and "spac", since a bare blank would be lost in
    // a text file. Other separators are stored as themselves, and an empty value means none.
    for (const auto& [zapisany, separator] : {std::pair{u"tab"_s, u"\t"_s}, std::pair{u"spac"_s, u" "_s},
                                              std::pair{u";"_s, u";"_s}, std::pair{QString(), QString()}}) {
        Zastosuj({{u"ParSeparatorTow"_s, zapisany}});
        EXPECT_EQ(o.SeparatorTow, separator) << zapisany.toStdString();
    }

    // The indexes may have holes: 0, 1 and 5 are packed into three entries in their order, and
    // entry 80 is not taken. The count of 10 does not pad the map.
    Zastosuj({{u"ParPoleTow0"_s, u"001Nazwa"_s},
              {u"ParPoleTow1"_s, u"002Skrot"_s},
              {u"ParPoleTow5"_s, u"024VAT"_s},
              {u"ParPoleTow80"_s, u"099X"_s},
              {u"ParIloscPolTow"_s, u"10"_s}});
    EXPECT_EQ(o.MapaPolTow, (QStringList{u"001Nazwa"_s, u"002Skrot"_s, u"024VAT"_s}));
    // Applying the same set twice does not double the map; a set without the goods map leaves it.
    Zastosuj(Zbierz());
    EXPECT_EQ(o.MapaPolTow.size(), 3);
    // This set has keys for the contractors' map only, so the goods map is not touched. The next
    // set names the goods count, and that alone is enough to empty the goods map.
    Zastosuj({{u"ParIloscPolKontr"_s, u"0"_s}, {u"ParPlTypeKontr"_s, u"1"_s}});
    EXPECT_EQ(o.MapaPolTow.size(), 3);
    Zastosuj({{u"ParIloscPolTow"_s, u"0"_s}});
    EXPECT_TRUE(o.MapaPolTow.isEmpty());

    // The rates in the database are 23, 08 and -1. The set describes 23, 07 and -1, so 08 keeps
    // its bare number and 07 is put between 08 and -1, as the list runs from the highest rate
    // down.
    Zastosuj({{u"ParIloscOpisowVAT"_s, u"3"_s},
              {u"ParOpisVAT0"_s, u"23VAT23"_s},
              {u"ParOpisVAT1"_s, u"07X"_s},
              {u"ParOpisVAT2"_s, u"-1zw"_s}});
    // A description of a rate the database does not hold yet is kept, in the place of its rate.
    EXPECT_EQ(o.OpisyStawekVAT, (QStringList{u"23VAT23"_s, u"08"_s, u"07X"_s, u"-1zw"_s}));
    // A count far beyond the keys must not stall.
    Zastosuj({{u"ParIloscOpisowVAT"_s, u"2000000000"_s}, {u"ParOpisVAT0"_s, u"08osiem"_s}});
    // Found by its rate and not by its key's index: ParOpisVAT0 lands at position 1, where 08
    // stands.
    EXPECT_EQ(o.OpisyStawekVAT.at(1), u"08osiem"_s);

    // The kinds: a key the set lacks unchecks its box; the payer boxes follow theirs.
    Zastosuj({{u"ParUstawProducenta"_s, u"1"_s}});
    // One key of the kinds is enough to make the set speak for all of them, so the boxes it does
    // not name are cleared.
    for (const char* nazwa :
         {"cb_dostawca", "cb_odbiorca", "cb_sklep", "cb_odbiorcaPlatnik", "cb_dostawcaPlatnik"})
        EXPECT_FALSE(K<QCheckBox>(QString::fromLatin1(nazwa))->isChecked()) << nazwa;
    EXPECT_TRUE(K<QCheckBox>(u"cb_producent"_s)->isChecked());
    // A payer box makes sense only with its supplier or customer box ticked, so with both of those
    // cleared the two payer boxes are disabled too.
    EXPECT_FALSE(K<QCheckBox>(u"cb_dostawcaPlatnik"_s)->isEnabled());
    EXPECT_FALSE(K<QCheckBox>(u"cb_odbiorcaPlatnik"_s)->isEnabled());
    // A set that gives no kind leaves them all.
    Zastosuj({{u"ParPlTypeTow"_s, u"2"_s}});
    EXPECT_TRUE(K<QCheckBox>(u"cb_producent"_s)->isChecked());

    // When both keys claim the choice, adding wins over skipping. When neither does, as in the
    // next set, the third button of the group is the one meant.
    Zastosuj({{u"ParDodajKontrBezNIPu"_s, u"1"_s}, {u"ParPominKontrBezNIPu"_s, u"1"_s}});
    EXPECT_TRUE(K<QRadioButton>(u"rb_dodajKontrBezNIPu"_s)->isChecked());
    EXPECT_FALSE(K<QRadioButton>(u"rb_pominKontrBezNIPu"_s)->isChecked());
    Zastosuj({{u"ParDodajKontrBezNIPu"_s, u"0"_s}, {u"ParPominKontrBezNIPu"_s, u"0"_s}});
    EXPECT_TRUE(K<QRadioButton>(u"rb_dodajKontrBezNIPuJesliInnyAdres"_s)->isChecked());
    EXPECT_FALSE(K<QRadioButton>(u"rb_dodajKontrBezNIPu"_s)->isChecked());

    // 3 first picks the last button of the group. The values 4 and x are no choice, so the loop
    // must find that button still checked.
    Zastosuj({{u"ParTowarBezKodu"_s, u"3"_s}});
    for (const QString& zle : {u"4"_s, u"x"_s}) {
        Zastosuj({{u"ParTowarBezKodu"_s, zle}});
        EXPECT_TRUE(K<QRadioButton>(u"RBPytajOKodTowaru"_s)->isChecked()) << zle.toStdString();
    }

    // With file type 0 the "P" for ParPoleTypTowarPra is not taken and "11" stays, while
    // ParPoleAktywnyTow is taken. With file type 1 the same "P" is accepted.
    Zastosuj(
        {{u"ParTypPlikuTow"_s, u"0"_s}, {u"ParPoleTypTowarPra"_s, u"P"_s}, {u"ParPoleAktywnyTow"_s, u"T"_s}});
    EXPECT_EQ(o.PoleTypTowarPra, u"11"_s);
    EXPECT_EQ(o.PoleAktywnyTow, u"T"_s);
    Zastosuj({{u"ParTypPlikuTow"_s, u"1"_s}, {u"ParPoleTypTowarPra"_s, u"P"_s}});
    EXPECT_EQ(o.PoleTypTowarPra, u"P"_s);

    // The fraction is cut off, with either a point or a comma: 0.7 gives 0 and 2,9 gives 2. The
    // text x changes nothing, so the last case relies on the 2 left by the one before it.
    for (const auto& [zapisane, flaga] :
         {std::pair{u"1"_s, 1}, std::pair{u"0.7"_s, 0}, std::pair{u"2,9"_s, 2}, std::pair{u"x"_s, 2}}) {
        Zastosuj({{u"ParIloscGlSkladnikaKalk"_s, zapisane}});
        EXPECT_EQ(o.PolaPlikuTow.GetValues(63), flaga) << zapisane.toStdString();
    }
    // Three keys switch off three fields of the contractors' file. Field 45 is checked to show
    // that a neighbour keeps its flag.
    Zastosuj({{u"ParNumeryRej"_s, u"0"_s}, {u"ParHasloImport"_s, u"0"_s}, {u"ParHasloEksport"_s, u"0"_s}});
    EXPECT_EQ(o.PolaPlikuKontr.GetValues(44), 0);
    EXPECT_EQ(o.PolaPlikuKontr.GetValues(49), 0);
    EXPECT_EQ(o.PolaPlikuKontr.GetValues(58), 0);
    EXPECT_EQ(o.PolaPlikuKontr.GetValues(45), 1);

    // A combo index outside the items leaves no choice, and is collected so; keys match in their case.
    Zastosuj({{u"ParArtykulyEdycja"_s, u"7"_s}, {u"paraktualtow"_s, u"0"_s}});
    EXPECT_EQ(Wartosc(u"ParArtykulyEdycja"_s), u"-1"_s);
    EXPECT_TRUE(K<QCheckBox>(u"cb_akttow"_s)->isChecked());
}

TEST_F(OknoGlowneTest, OptionsRoundTripThroughAParameterFileAndTheGroup)
{
    for (int stawka : {2300, 800, -1})
        FDb->Baza().ExecSQL(u"insert into Vat (Stawka) values (:S)"_s, {{u"S"_s, stawka}});
    Tfrm_main& o = Uruchom();
    const QDir program(FProgram.path());

    // Every option away from its default.
    for (QCheckBox* pole : o.findChildren<QCheckBox*>())
        if (pole->objectName() != u"cb_unikalnoscNIP"_s)
            pole->setChecked(!pole->isChecked());
    // Picks the last entry as a value away from the default. The NIP list is passed over, like the
    // NIP box above, because the database decides those settings.
    for (QComboBox* lista : o.findChildren<QComboBox*>())
        if (lista->objectName() != u"CBPoprawnoscNIP"_s)
            lista->setCurrentIndex(lista->count() - 1);
    for (const char* nazwa :
         {"RBDodajJakoKodDodatkowy", "RBDodajTowarBezNazwy", "RBPytajOKodTowaru", "RBTowaryUsuniete",
          "RBTowaryWszystkieEksp", "rb_dodajKontrBezNIPuJesliInnyAdres", "rb_DodajChociazTakiNIPJuzJest",
          "RBKontrahenciUsunieci", "RBKontrahenciWszyscyEksp"})
        K<QRadioButton>(QString::fromLatin1(nazwa))->setChecked(true);
    K<QSpinBox>(u"UpDownMinDlugoscKodu"_s)->setValue(5);
    K<QSpinBox>(u"UpDownMaxDlugoscKodu"_s)->setValue(9);
    K<QLineEdit>(u"EdKodyKrotkie"_s)->setText(u"777"_s);
    K<QTabWidget>(u"PageControl"_s)->setCurrentIndex(3);
    // Added out of order on purpose: the list sorts its ids, so the order of adding must not show
    // in the collected value.
    o.ImportStanow.Add(3);
    o.ImportStanow.Add(1);
    o.ImportStanowMax.Add(2);
    o.PolaPlikuTow.SetValues(63, 0);
    o.PolaPlikuTow.SetValues(78, 0);
    o.PolaPlikuKontr.SetValues(44, 0);
    // The Polish letter checks that the encoding survives the file and the database.
    o.MapaPolTow = {u"001Nazwa"_s, u"078Status"_s, u"024Stawka ł"_s};
    o.MapaPolKontr = {u"000Nazwa"_s};
    o.OpisyStawekVAT = {u"23VAT 23%"_s, u"08osiem"_s, u"-1zw"_s};
    o.PlTypeTow = 7;
    o.TypPlikuTow = 2;
    o.SeparatorTow = u";"_s;
    o.SeparatorKontr = u" "_s;
    o.KwalifikatorTekstuTow = 1;
    o.FormatCen = 1;
    o.OdLiniiTow = 5;
    o.DoLiniiKontr = 50;
    o.PoleTypTowarKar = u"K"_s;
    o.PoleSklep = u"S"_s;
    // The four data files lie in the program's directory, which lets the export write them as bare
    // names, seen below as "A.txt".
    o.NazwaPlikuImportuTow = program.filePath(u"A.txt"_s);
    o.NazwaPlikuEksportuTow = program.filePath(u"B.txt"_s);
    o.NazwaPlikuImportuKontr = program.filePath(u"C.txt"_s);
    o.NazwaPlikuEksportuKontr = program.filePath(u"D.txt"_s);
    o.NazwaPlikuKonfiguracji = program.filePath(u"Trelvo.cfg"_s);
    // The reference for the rest of the test: the state read back from the file and, later, from
    // the database must equal it, order included.
    const TPary zmienione = Zbierz();

    const QString plik = program.filePath(u"Moje.cfg"_s);
    // Replaces the file dialog. The same path serves the export and the import, so what was just
    // written is read back.
    o.WyborPliku = [&](bool, const QString&, const QString&, const QString&) { return plik; };
    o.EksportDoPlikuTrelvoClick();
    QFile zapisany(plik);
    ASSERT_TRUE(zapisany.open(QIODevice::ReadOnly));
    const QList<QByteArray> linie = zapisany.readAll().split('\n');
    // Splitting at each line feed leaves one empty piece after the last line, so n options give n
    // + 1 pieces.
    ASSERT_EQ(linie.size(), zmienione.size() + 1);
    for (qsizetype i = 0; i + 1 < linie.size(); ++i) {
        // The name is padded to 35 columns and the value follows, so a line with an empty value
        // still has 35 characters and the CR, which makes 36.
        EXPECT_GE(linie.at(i).size(), 36) << linie.at(i).constData();
        EXPECT_TRUE(linie.at(i).startsWith(zmienione.at(i).first.toLatin1()));
    }
    EXPECT_TRUE(linie.at(0).endsWith(" A.txt\r"));

    // Back to the defaults first; otherwise the import could do nothing and the comparison after
    // it would still pass.
    o.UstawOpcjeDomyslne();
    ASSERT_NE(Zbierz(), zmienione);
    o.ImportZPlikuTrelvoClick();
    EXPECT_EQ(Zbierz(), zmienione);
    // Using Moje.cfg for the export and the import does not change the configuration file name,
    // which is an option in its own right.
    EXPECT_EQ(o.NazwaPlikuKonfiguracji, program.filePath(u"Trelvo.cfg"_s));

    // Closing with Yes stores the group, which the next start applies over the defaults.
    FOdpowiedzi.Kolejka = {TxTools::idYes};
    EXPECT_TRUE(o.close());
    // The 259 fixed keys are stored together with the descriptions and the map entries, so the
    // count must be larger.
    EXPECT_GT(WierszeTrelvo(), 259);
    Uruchom();
    EXPECT_EQ(Zbierz(), zmienione);
    // The one box is the question at closing. Writing a new file, reading it back and starting
    // again ask nothing.
    EXPECT_EQ(FOdpowiedzi.Zadane.size(), 1);
}

namespace
{

// A control whose handler lets an error escape, as a failed database call would.
class TZawodnaKontrolka : public QObject
{
public:
    // Throws for QEvent::User alone, so the object's other events are handled as usual and the
    // test decides when the error happens.
    bool event(QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::User)
            throw EMException(u"Połączenie z bazą zostało zerwane"_s);
        return QObject::event(zdarzenie);
    }
};

} // namespace

TEST_F(OknoGlowneTest, AnErrorEscapingAHandlerIsShownAndTheWindowGoesOn)
{
    Tfrm_main& o = Uruchom();
    // The object has no parent and no tie to the window, so the error is caught for any receiver
    // of an event and not just for the window's own controls.
    TZawodnaKontrolka kontrolka;
    QEvent zdarzenie(QEvent::User);
    // The exception must not come out of sendEvent; the event simply counts as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&kontrolka, &zdarzenie));
    ASSERT_EQ(FOdpowiedzi.Zadane.size(), 1);
    // Compared at the end only, as the box's title stands before the colon.
    EXPECT_TRUE(FOdpowiedzi.Zadane.first().endsWith(u": Połączenie z bazą zostało zerwane"_s));
    EXPECT_TRUE(o.isVisible());
    // Without the main window nothing shows it: the error is its caller's again.
    FOkno.reset();
    // False tells the caller that nothing was shown and that the error is still its own to handle.
    EXPECT_FALSE(TMExceptionDialog::PokazWyjatek(EMException(u"x"_s)));
}

TEST_F(OknoGlowneTest, ClosingAsksAndNoKeepsTheWindowAndSavesNothing)
{
    Tfrm_main& o = Uruchom();
    FOdpowiedzi.Kolejka = {TxTools::idNo};
    // close returns false when the window refuses the close event, which the answer No must bring
    // about before anything is stored.
    EXPECT_FALSE(o.close());
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(WierszeTrelvo(), 0);
    ASSERT_EQ(FOdpowiedzi.Zadane.size(), 1);
    EXPECT_EQ(FOdpowiedzi.Zadane.first(), o.windowTitle() + u": Czy na pewno chcesz zamknąć program ?"_s);

    // "&Zapis" stores the group without closing.
    o.findChild<QAction*>(u"ZapisDoBazy"_s)->trigger();
    // The count was zero after the refused closing, so these rows come from the menu action.
    EXPECT_GT(WierszeTrelvo(), 0);
    EXPECT_TRUE(o.isVisible());
}

TEST_F(OknoGlowneTest, DefaultsFileIsOverriddenByTheGroupAtStart)
{
    // Written into the current directory, where the start looks for it. The layout is that of an
    // exported file: the name padded to 35 columns, the value, CR LF.
    QFile def(QDir(FRoboczy.path()).filePath(u"TrelvoDef.cfg"_s));
    ASSERT_TRUE(def.open(QIODevice::WriteOnly));
    def.write(QByteArray("ParAktualTow").leftJustified(35, ' ') + "0\r\n");
    def.write(QByteArray("ParNoweTowary").leftJustified(35, ' ') + "0\r\n");
    def.close();
    // The file says 0 for this key and the database says 1. The three checks show the three
    // sources: the file alone gives 0, the database overrides it with 1, and a key in neither
    // keeps its ticked default.
    Konfig(u"ParNoweTowary"_s, u"1"_s);
    Uruchom();
    EXPECT_FALSE(K<QCheckBox>(u"cb_akttow"_s)->isChecked());
    EXPECT_TRUE(K<QCheckBox>(u"cb_nowetowary"_s)->isChecked());
    EXPECT_TRUE(K<QCheckBox>(u"cb_noweasortymenty"_s)->isChecked());
}

// The run log says where the start's options came from, the database's group winning over the defaults file,
// and the code pages they give; a defaults file that others or its group may write is not read, and the log
// says why.
TEST_F(OknoGlowneTest, TheLogNamesWhereTheOptionsCameFromAndADefaultsFileOthersMayWriteIsRefused)
{
    const QString sciezka = QDir(FRoboczy.path()).filePath(u"TrelvoDef.cfg"_s);
    QFile def(sciezka);
    ASSERT_TRUE(def.open(QIODevice::WriteOnly));
    def.write(QByteArray("ParAktualTow").leftJustified(35, ' ') + "0\r\n");
    def.write(QByteArray("ParPlTypeKontr").leftJustified(35, ' ') + "1\r\n");
    def.close();
    // Read and write for the owner, read for the rest. Set explicitly because the mode of a newly
    // made file depends on the process's umask, and a group write right would have the file
    // refused.
    constexpr QFileDevice::Permissions wlasny =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(sciezka, wlasny));
    // The file gives 1 for this key and the database 0. The log's code page line is expected to
    // show the value in force after both, Windows (1250) for the contractors.
    Konfig(u"ParPlTypeKontr"_s, u"0"_s);
    Uruchom();
    EXPECT_FALSE(K<QCheckBox>(u"cb_akttow"_s)->isChecked());
    QStringList log = Log();
    EXPECT_TRUE(
        log.contains(u"Opcje pracy: domyślne programu; plik %1; zapisane w bazie danych (grupa TRELVO, mają "
                     u"pierwszeństwo przed plikiem)"_s.arg(QDir::toNativeSeparators(sciezka))))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(u"Strona kodowa plików: towary Windows (1250), kontrahenci Windows (1250)"_s))
        << log.join(u'\n').toStdString();

    // One added right per case. The log is not cleared between them, yet the texts cannot be
    // confused: the full stop follows "użytkownicy" at once in the first, and the words about the
    // group come between in the second.
    for (const auto& [prawo, powod] :
         {std::pair{QFileDevice::WriteOther, u"mogą go zmieniać inni użytkownicy"_s},
          std::pair{QFileDevice::WriteGroup, u"mogą go zmieniać inni użytkownicy (członkowie grupy pliku)"_s}}) {
        FOkno.reset();
        ASSERT_TRUE(QFile::setPermissions(sciezka, wlasny | prawo));
        Uruchom();
        log = Log();
        EXPECT_TRUE(log.contains(u"Nie wczytano pliku %1: %2."_s.arg(QDir::toNativeSeparators(sciezka), powod)))
            << log.join(u'\n').toStdString();
    }
}

TEST_F(OknoGlowneTest, FieldMapsOfOlderSettingsAreMendedAtStart)
{
    // The entries stand for three shapes. "02Skrot" has a two-digit number and is padded to
    // "002Skrot"; "9" and "123x" are left as they are.
    Konfig(u"ParTypPlikuTow"_s, u"1"_s);
    Konfig(u"ParPoleTow0"_s, u"02Skrot"_s);
    Konfig(u"ParPoleTow1"_s, u"9"_s);
    Konfig(u"ParPoleTow2"_s, u"123x"_s);
    // Asks for the active goods, which can be told only by a status field. The map above has none,
    // so the choice falls back to all goods.
    Konfig(u"ParJakieTowary"_s, u"2"_s);
    Tfrm_main& o = Uruchom();
    EXPECT_EQ(o.MapaPolTow, (QStringList{u"002Skrot"_s, u"9"_s, u"123x"_s}));
    // No name field: goods without a name get an automatic one; no status field: all goods.
    EXPECT_TRUE(K<QRadioButton>(u"RBDodajTowarZNazwaAuto"_s)->isChecked());
    EXPECT_TRUE(K<QRadioButton>(u"RBTowaryWszystkie"_s)->isChecked());

    FOkno.reset();
    // Konfig only inserts, so the old rows must go before the same keys are written again. The
    // window was destroyed first, so no running instance holds the old options.
    FDb->Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'TRELVO'"_s);
    Konfig(u"ParTypPlikuTow"_s, u"1"_s);
    // Now the map has both a name field and a status field, so the stored 2 is honoured and the
    // choice for goods without a name stays at skipping.
    Konfig(u"ParPoleTow0"_s, u"001Nazwa"_s);
    Konfig(u"ParPoleTow1"_s, u"078Status"_s);
    Konfig(u"ParJakieTowary"_s, u"2"_s);
    Uruchom();
    EXPECT_TRUE(K<QRadioButton>(u"RBTowaryAktywne"_s)->isChecked());
    EXPECT_TRUE(K<QRadioButton>(u"RBPominTowarBezNazwy"_s)->isChecked());
}

TEST_F(OknoGlowneTest, ExportAsksBeforeOverwritingAndNoLeavesTheFile)
{
    Tfrm_main& o = Uruchom();
    const QString plik = QDir(FProgram.path()).filePath(u"Istniejacy.cfg"_s);
    QFile istniejacy(plik);
    ASSERT_TRUE(istniejacy.open(QIODevice::WriteOnly));
    // Much longer than a settings file, so remains of the old content would show after an
    // overwrite that did not shorten the file.
    istniejacy.write(QByteArray(100000, 'x'));
    istniejacy.close();
    o.WyborPliku = [&](bool doZapisu, const QString& filtr, const QString&, const QString&) {
        EXPECT_TRUE(doZapisu);
        // The product's name as it is: it takes no ending.
        EXPECT_TRUE(filtr.startsWith(u"Pliki konfiguracji Trelvo ("_s)) << filtr.toStdString();
        return plik;
    };
    FOdpowiedzi.Kolejka = {TxTools::idNo};
    o.EksportDoPlikuTrelvoClick();
    // The size alone proves that No left the file untouched, as a written settings file is far
    // shorter.
    EXPECT_EQ(QFileInfo(plik).size(), 100000);
    ASSERT_EQ(FOdpowiedzi.Zadane.size(), 1);
    EXPECT_EQ(FOdpowiedzi.Zadane.first(), u"Uwaga: Plik o podanej nazwie już istnieje. Czy nadpisać go"_s);

    FOdpowiedzi.Kolejka = {TxTools::idYes};
    o.EksportDoPlikuTrelvoClick();
    ASSERT_TRUE(istniejacy.open(QIODevice::ReadOnly));
    const QByteArray tresc = istniejacy.readAll();
    EXPECT_LT(tresc.size(), 100000);
    // Eleven x in a row would be left over from the old content; no option line holds such a run.
    EXPECT_FALSE(tresc.contains('x' + QByteArray(10, 'x')));
    EXPECT_TRUE(tresc.startsWith("ParNazwaPlikuImportuTow"));
}

TEST_F(OknoGlowneTest, OnlineShopCountsAsConfiguredOnlyWithAllThreeSettings)
{
    Tfrm_main& o = Uruchom();
    EXPECT_FALSE(o.CzySklepShoperSkonfigurowany());
    EXPECT_FALSE(o.CzySklepInternetowy());
    // The window stays open while the rows change, so the two questions must read the database at
    // the time of the call and not remember the start.
    Konfig(u"AdresWWWSklepu"_s, u"sklep.example"_s, u"ShoperKonfiguracja"_s);
    Konfig(u"Login"_s, u"u"_s, u"ShoperKonfiguracja"_s);
    // All three rows exist now, but an empty password does not count as set.
    Konfig(u"Haslo"_s, QString(), u"ShoperKonfiguracja"_s);
    EXPECT_FALSE(o.CzySklepShoperSkonfigurowany());
    // The configuration module's answer: a password of blanks is none.
    FDb->Baza().ExecSQL(u"update Konfig set ParWartosc = '  ' where ParNazwa = 'Haslo'"_s);
    EXPECT_FALSE(o.CzySklepShoperSkonfigurowany());
    FDb->Baza().ExecSQL(u"update Konfig set ParWartosc = 'x' where ParNazwa = 'Haslo'"_s);
    EXPECT_TRUE(o.CzySklepShoperSkonfigurowany());
    EXPECT_TRUE(o.CzySklepInternetowy());
    FDb->Baza().ExecSQL(u"delete from Konfig where ParGrupa = 'ShoperKonfiguracja'"_s);
    // The shop's own settings were deleted just before, so the replication setting alone has to
    // give the answer. The head-office condition concerns JestSklepInternetowy, which is fixed at
    // the start.
    Konfig(u"WysylacNaSklepInternetowy"_s, u"1"_s, u"ReplTow"_s);
    EXPECT_TRUE(o.CzySklepInternetowy());
}

// Only a chain's head office lets the replication setting count for the online shop, and only it offers the
// automatic CKU; elsewhere the box stays disabled while the stored option still ticks it.
TEST_F(OknoGlowneTest, TheOnlineShopAndTheAutomaticCkuFollowTheDatabasesRoleAtStart)
{
    // Three inputs and the expected answer: the shop counts when its three settings exist, or when
    // a head office has replication on. So replication alone gives true for a head office, as in
    // the first row, and false elsewhere, as in the second.
    const struct {
        bool centrala;
        bool shoper;
        bool replikacja;
        bool sklep;
    } przypadki[] = {
        {true, false, true, true},  {false, false, true, false}, {true, false, false, false},
        {false, true, false, true}, {true, true, false, true},
    };
    // Stored once for all the cases, so the box is ticked in each and what varies is whether it is
    // enabled.
    Konfig(u"ParAutoCKU"_s, u"1"_s);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.centrala << p.shoper << p.replikacja);
        // The cases share one database, so the rows of the case before are removed first.
        FDb->Baza().ExecSQL(u"delete from Konfig where ParGrupa in ('ShoperKonfiguracja', 'ReplTow')"_s);
        if (p.shoper)
            for (const QString& nazwa : {u"AdresWWWSklepu"_s, u"Login"_s, u"Haslo"_s})
                Konfig(nazwa, u"x"_s, u"ShoperKonfiguracja"_s);
        if (p.replikacja)
            Konfig(u"WysylacNaSklepInternetowy"_s, u"1"_s, u"ReplTow"_s);
        // The installation's settings are shared by the whole test program.
        Ustawienia::Instalacji()->setValue(u"Instalacja/CentralaSieci"_s, p.centrala);
        // Runs at the end of each pass, also when the start throws, so the head-office role does
        // not leak into the next tests.
        const auto sprzatanie =
            qScopeGuard([] { Ustawienia::Instalacji()->remove(u"Instalacja/CentralaSieci"_s); });
        Tfrm_main& okno = Uruchom();
        // Read from the member set at the start, so a fresh window is needed for each combination.
        EXPECT_EQ(okno.JestSklepInternetowy, p.sklep);
        EXPECT_EQ(okno.cb_AutoCKU->isEnabled(), p.centrala);
        EXPECT_TRUE(okno.cb_AutoCKU->isChecked());
    }
}

TEST_F(OknoGlowneTest, FileStructureCheckNamesTheFirstFault)
{
    Tfrm_main& o = Uruchom();
    // The first description has text after its rate, the second is a bare "08". That bare one is
    // the fault found in the goods case below.
    o.OpisyStawekVAT = {u"23 VAT"_s, u"08"_s};
    // The file type decides what is required: 0 nothing, 1 a separator, 2 a width in each map
    // entry, 3 a field name. "001  5" has a width and "012" has none. The last two cases differ
    // only in rekord: with 1 the field 024 needs complete VAT descriptions, with 2 it does not. An
    // empty blad means the structure is accepted.
    struct Przypadek {
        int rekord, typ;
        QString separator;
        QStringList mapa;
        QString blad;
    } przypadki[] = {
        {1, 0, {}, {}, {}},
        {1, 1, u";"_s, {}, u"Nie zdefiniowano listy pól"_s},
        {2, 1, {}, {u"001"_s}, u"Nie zdefiniowano separatora"_s},
        {1, 2, {}, {u"001  5"_s, u"012"_s}, u"Nie zdefiniowano szerokości pola"_s},
        {2, 3, {}, {u"000NAZWA"_s, u"001"_s}, u"Nie zdefiniowano nazwy pola"_s},
        {1, 1, u";"_s, {u"001"_s, u"024"_s}, u"Nie zdefiniowano opisu stawki VAT"_s},
        {2, 1, u";"_s, {u"001"_s, u"024"_s}, {}},
    };
    for (const Przypadek& p : przypadki) {
        // The list would otherwise still hold the message of the case before.
        FOdpowiedzi.Zadane.clear();
        EXPECT_EQ(o.SprawdzStrukturePliku(p.rekord, p.typ, p.separator, p.mapa), p.blad.isEmpty());
        // An accepted structure asks nothing, and a faulty one shows exactly one box even if more
        // is wrong.
        EXPECT_EQ(FOdpowiedzi.Zadane, p.blad.isEmpty() ? QStringList() : QStringList{u"BŁĄD: "_s + p.blad});
    }
}

} // namespace
