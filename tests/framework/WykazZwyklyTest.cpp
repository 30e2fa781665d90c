/*
 * These tests run the plain list window against a real table of units, driving it with keys,
 * clicks and menu actions and checking the window, the list and the database afterwards. The
 * fixture owns one list object, and each window is opened over it in a numbered mode that decides
 * which buttons show and what Enter does. State therefore lives in the list, such as its sort,
 * position and filters, and can outlast a window, while marks belong to the window. Printing and
 * e-mail go through replaceable hooks, so test objects record the calls. Each test closes one
 * window before opening the next.
 */
#include "framework/DmQORListaElementow.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORListaDanychKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/PocztaWykazu.h"
#include "framework/ui/UstawieniaWykazow.h"
#include "framework/ui/WydrukWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MFilterPanel.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/framework/OknaWykazowTestowe.h"
#include "tests/support/JezykTestowy.h"
#include "tests/support/OknoPostepuTestu.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>

using namespace OknaWykazowTestowe;

namespace
{

// The order matters: on an empty table these rows get the ids 1, 2 and 3, and the tests use those
// numbers directly. Sorted by name they become kg, litr, szt.
const QStringList Jednostki = {QStringLiteral("szt"), QStringLiteral("kg"), QStringLiteral("litr")};

// Holds what a list window needs around it: the database from the base class, the list and the
// progress window. The tests are parameterised by database engine.
class WykazZwykly : public TestoweModuly::BazaZJednostkami
{
protected:
    void SetUp() override
    {
        BazaZJednostkami::SetUp();
        // A skip in the base class ends only that function, so it has to be checked here before
        // anything uses the database.
        if (IsSkipped())
            return;
        // The window reads its columns, sort and search choices from these keys when it opens, so
        // leftovers would change what the tests see.
        Ustawienia::Uzytkownika()->remove(QStringLiteral("Wykazy"));
        UstawieniaWykazow::Opcje() = {};
        Zarejestruj();
        // The list windows load behind the progress window, as in the program.
        OknoPostepu.emplace();
        // The name for new elements is static and would otherwise carry over from an earlier test.
        TDmJmWykazu::NowaNazwa.clear();
        Lista = TDmQORWDBase::Utworz<TDmListaJmWykazu>(nullptr, &Baza());
    }
    // Taken down in reverse: the list works on the database that the base class closes, so it must
    // be gone before the base TearDown runs.
    void TearDown() override
    {
        Lista.reset();
        OknoPostepu.reset();
        BazaZJednostkami::TearDown();
    }

    // Every window of a test shows the fixture's one list, so a test closes its window before it opens the
    // next, as a user does: a window left open would paint that list while the next one's load fills it in
    // the progress window's thread.
    std::unique_ptr<TFmJmWykazu> Okno(int tryb, bool pokaz = true)
    {
        auto okno = std::make_unique<TFmJmWykazu>(nullptr, Lista.get(), tryb);
        okno->Przygotuj(true);
        if (pokaz) {
            okno->show();
            QApplication::setActiveWindow(okno.get());
            okno->GrDane->setFocus();
            okno->UstawStanKontrolek();
        }
        return okno;
    }

    // A picture for a look by eye, only when TRELVO_ZDJECIA_WYKAZOW asks for it: into a temporary folder of
    // this test's own, kept for the look and named in the test's output.
    void Zdjecie(QWidget& okno, const QString& nazwa)
    {
        if (qEnvironmentVariableIsEmpty("TRELVO_ZDJECIA_WYKAZOW"))
            return;
        // Created at the first picture and reused, so all pictures of one test share a folder.
        if (!FZdjecia) {
            FZdjecia = std::make_unique<QTemporaryDir>(
                QDir::temp().filePath(QStringLiteral("trelvo-wykazy-XXXXXX")));
            FZdjecia->setAutoRemove(false);
            RecordProperty("zdjecia", FZdjecia->path().toStdString());
        }
        okno.grab().save(FZdjecia->filePath(nazwa + QStringLiteral(".png")));
    }

    // Finds a button by its internal name, which stays the same when the caption changes with the
    // mode or the language.
    static TMStatusButton& Przycisk(TFmJmWykazu& okno, const char* nazwa)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromLatin1(nazwa));
    }

    TDmQORWDBase::TModul<TDmListaJmWykazu> Lista;
    std::optional<TOknoPostepuTestu> OknoPostepu;
    std::unique_ptr<QTemporaryDir> FZdjecia;
};

// A table of modes against an empty and a filled list. For example, in mode 1 OK is visible but
// disabled while the list is empty; with rows it is enabled and takes the Enter mark.
TEST_P(WykazZwykly, PrzyciskiWKazdymTrybieNaPustejIPelnejLiscie)
{
    struct TOczekiwane {
        int Tryb;
        bool Pelna;
        bool OkWidoczny;
        bool OkWlaczony;
        const char* Anuluj;
        bool WszystkoWidoczny;
        const char* Ins;
        bool InsWlaczony;
        const char* Del;
        bool DelWlaczony;
        const char* Enter; // the button that shows ", Enter"
    };
    // Modes 5 and 6 turn the insert and delete buttons into mark all and unmark all. In 5 they
    // work even on an empty list, in 6 they are disabled.
    const TOczekiwane przypadki[] = {
        {0, false, false, true, "Powrót", false, "Dodaj", false, "Usuń", false, ""},
        {0, true, false, true, "Powrót", false, "Dodaj", false, "Usuń", true, "Szczegoly"},
        {1, false, true, false, "Bez wyboru", false, "Dodaj", false, "Usuń", false, ""},
        {1, true, true, true, "Bez wyboru", false, "Dodaj", false, "Usuń", true, "OK"},
        {2, false, true, false, "Anuluj", true, "Dodaj", false, "Usuń", false, ""},
        {2, true, true, true, "Anuluj", true, "Dodaj", false, "Usuń", true, "OK"},
        {3, false, true, false, "Bez wyboru", false, "Dodaj", false, "Usuń", false, ""},
        {3, true, true, true, "Bez wyboru", false, "Dodaj", false, "Usuń", true, "OK"},
        {4, true, true, true, "Bez wyboru", true, "Dodaj", false, "Usuń", true, "OK"},
        {5, false, true, false, "Anuluj", false, "Zaznacz wszystko", true, "Odznacz wszystko", true, ""},
        {5, true, true, false, "Anuluj", false, "Zaznacz wszystko", true, "Odznacz wszystko", true, ""},
        {6, true, true, false, "Anuluj", false, "Zaznacz wszystko", false, "Odznacz wszystko", false, ""},
    };
    // The empty rows go first because units, once added, stay in the table for the rest of the
    // test. The filled rows follow in the second pass.
    for (const bool pelna : {false, true})
        for (const TOczekiwane& p : przypadki) {
            if (p.Pelna != pelna)
                continue;
            SCOPED_TRACE(testing::Message() << "tryb " << p.Tryb << (p.Pelna ? " pełna" : " pusta"));
            // Both the list and the table must be empty, so the units are added once, before the
            // first filled case. Adding them for each case would make the row count grow.
            if (pelna && Lista->PodajIlosc() == 0 &&
                TestoweModuly::LiczbaWierszy(Baza(), QStringLiteral("select count(*) from TestJm")) == 0)
                DodajJednostki(Baza(), Jednostki);
            auto okno = Okno(p.Tryb);
            // Deleting is allowed but adding is not, which is why the table expects Del to follow
            // the rows while Ins stays disabled in modes 0 to 4. The buttons are worked out again
            // because the flag changed after the window set them.
            okno->Usuwanie = true;
            okno->UstawStanKontrolek();
            TMStatusButton& ok = Przycisk(*okno, "OK");
            EXPECT_EQ(ok.GetVisible(), p.OkWidoczny);
            EXPECT_EQ(ok.GetEnabled(), p.OkWlaczony);
            EXPECT_EQ(Przycisk(*okno, "Anuluj").GetText(), QString::fromUtf8(p.Anuluj));
            EXPECT_EQ(Przycisk(*okno, "Wszystko").GetVisible(), p.WszystkoWidoczny);
            EXPECT_EQ(Przycisk(*okno, "Ins").GetText(), QString::fromUtf8(p.Ins));
            EXPECT_EQ(Przycisk(*okno, "Ins").GetEnabled(), p.InsWlaczony);
            EXPECT_EQ(Przycisk(*okno, "Del").GetText(), QString::fromUtf8(p.Del));
            EXPECT_EQ(Przycisk(*okno, "Del").GetEnabled(), p.DelWlaczony);
            EXPECT_EQ(Przycisk(*okno, "Szczegoly").GetEnabled(), p.Pelna);
            EXPECT_EQ(Przycisk(*okno, "Odswiez").GetText(), QStringLiteral("Odśwież"));
            // At most one of the two buttons may carry the mark. An empty expected name matches
            // neither, so both must be without it.
            for (const char* nazwa : {"OK", "Szczegoly"}) {
                const bool znak =
                    Przycisk(*okno, nazwa).GetShortCutText().endsWith(QStringLiteral(", Enter"));
                EXPECT_EQ(znak, QString::fromLatin1(nazwa) == QString::fromLatin1(p.Enter)) << nazwa;
            }
            for (const char* nazwa : {"Enter", "CtrlEnter", "Kontekst"})
                EXPECT_EQ(Przycisk(*okno, nazwa).GetText(), QString::fromLatin1(nazwa));
        }
    // The bar in the order of the plain list's form: the two context filters side by side after the refresh.
    auto okno = Okno(0);
    QStringList kolejnosc;
    // Hidden buttons are counted too, so the expected text lists the whole bar and not just what
    // the user sees in mode 0.
    for (int i = 0; i < okno->PodajStatBar()->GetCount(); ++i)
        kolejnosc << okno->PodajStatBar()->GetButton(i)->GetName();
    EXPECT_EQ(kolejnosc.join(u' ').toStdString(), "PrevCtrl NextCtrl Enter CtrlEnter OK Wszystko Anuluj Drukuj Ins "
                                                  "Klonuj Del Szczegoly Odswiez Kontekst KontekstKol Kolumny");
}

// In mode 5 Enter depends on the marks. With nothing marked it marks the current row and the
// window stays open with result 0; now OK carries the Enter mark, and the next Enter accepts.
TEST_P(WykazZwykly, PierwszyEnterZaznaczaDrugiWybieraAWszystkoDajeDwanascie)
{
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(5);
    okno->GrDane->SetRow(1);
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Return);
    EXPECT_EQ(okno->PodajZaznaczone().GetCount(), 1);
    EXPECT_TRUE(okno->CzyBiezacyZaznaczony());
    EXPECT_TRUE(Przycisk(*okno, "OK").GetShortCutText().endsWith(QStringLiteral(", Enter")));
    EXPECT_EQ(okno->PodajWynikModalny(), 0);
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Return);
    EXPECT_EQ(okno->PodajWynikModalny(), TDmQORListaElementow::WynikOK);

    // Closed by hand before the next window is built, because both would show the same list.
    okno.reset();
    auto wybor = Okno(2);
    // F3 stands for the "Wszystko" button, which mode 2 shows, and gives a result of its own,
    // different from a plain OK.
    OknaTestowe::Klawisz(wybor.get(), Qt::Key_F3);
    EXPECT_EQ(wybor->PodajWynikModalny(), TDmQORListaElementow::WynikWszystkie);

    // Mode 6 marks nothing by Enter.
    wybor.reset();
    auto zablokowane = Okno(6);
    OknaTestowe::Klawisz(zablokowane.get(), Qt::Key_Return);
    EXPECT_EQ(zablokowane->PodajZaznaczone().GetCount(), 0);
    EXPECT_EQ(zablokowane->PodajWynikModalny(), 0);
}

// The Enter mark of each of its two buttons is translated on its own.
TEST_P(WykazZwykly, ZnakEnteraTlumaczonyOsobnoDlaKazdegoPrzycisku)
{
    DodajJednostki(Baza(), Jednostki);
    // Each line holds a unit, a key and a text. The two texts end differently, so the check shows
    // which of the two keys a button used. The object is declared before the windows and so
    // outlives them.
    TJezykTestowy jezyk("QorWyDok_FQorWyk\tstr_00016\t, Enter-szczeg\n"
                        "QorWyDok_FQorWyk\tstr_00017\t, Enter-wybor\n");
    ASSERT_TRUE(jezyk.CzyWczytany());
    // Mode 0 puts the mark on the details button and mode 1 on OK, so the two passes cover both
    // texts.
    for (const auto& [tryb, nazwa, znak] :
         {std::tuple(0, "Szczegoly", ", Enter-szczeg"), std::tuple(1, "OK", ", Enter-wybor")}) {
        auto okno = Okno(tryb);
        EXPECT_TRUE(Przycisk(*okno, nazwa).GetShortCutText().endsWith(QString::fromUtf8(znak))) << tryb;
    }
}

TEST_P(WykazZwykly, PickerOtwieraOknoListyIZwracaWybranyElement)
{
    DodajJednostki(Baza(), Jednostki);
    // Registered before the call because choosing an element blocks until the window closes. Row 2
    // is the third unit, "litr", and F2 accepts it.
    OknaTestowe::PodczasOkna<TFmJmWykazu>([](TFmJmWykazu& okno) {
        okno.GrDane->SetRow(2);
        okno.GrDane->setFocus();
        OknaTestowe::Klawisz(&okno, Qt::Key_F2);
    });
    // Starts at a value no row has, so an id that was never written would fail the lookup by name.
    int id = -1;
    ASSERT_TRUE(Lista->WybierzElement(nullptr, &id));
    EXPECT_EQ(TestoweModuly::NazwaJednostki(Baza(), id), QStringLiteral("litr"));
}

TEST_P(WykazZwykly, DodanieUsuniecieIBladElementuWOknie)
{
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(0);
    okno->Dodawanie = true;
    okno->Usuwanie = true;
    // Both permissions were given after the window had set its buttons, and a disabled button
    // ignores its shortcut, so the state must be refreshed before the keys below.
    okno->UstawStanKontrolek();

    // The new element takes its name from here, so no one has to type into its window.
    TDmJmWykazu::NowaNazwa = QStringLiteral("paleta");
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Insert);
    ASSERT_EQ(Lista->PodajIlosc(), 4);
    EXPECT_EQ(Lista->Query->FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("paleta"));
    EXPECT_EQ(okno->GrDane->GetRow(), Lista->PodajPozycje());

    // Deleting the current element keeps the row index.
    okno->GrDane->SetRow(1);
    // The rows are szt, kg, litr, paleta. Deleting row 1, kg, leaves szt, litr, paleta, so the
    // same index now points at litr.
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Delete);
    ASSERT_EQ(Lista->PodajIlosc(), 3);
    EXPECT_EQ(Lista->PodajPozycje(), 1);
    EXPECT_EQ(Lista->Query->FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("litr"));

    // A save the database refuses shows its error once and leaves the window and the list as they were.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    TDmJmWykazu::NowaNazwa = TestoweModuly::TDmTestJm::NazwaBledna;
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Insert);
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(okno->CzyZajety());
    // Three rows: three at the start, one added, one deleted. The refused save must not have left
    // a fourth behind.
    EXPECT_EQ(TestoweModuly::LiczbaWierszy(Baza(), QStringLiteral("select count(*) from TestJm")), 3);
}

TEST_P(WykazZwykly, ZaznaczeniaPrzetrwajaPrzeladowanieISortowanieAWymuszoneZostaja)
{
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(5);
    // A mark is a pair whose second number is the element's id; the first is -1 throughout this
    // test. The pair (-1, 3) is litr, given both as locked and as present, so it starts marked and
    // cannot be unmarked.
    TMacSetOfCoords blokady;
    blokady.Add(-1, 3);
    TMacSetOfCoords obecne;
    obecne.Add(-1, 3);
    okno->UstawBlokady(blokady, obecne);
    okno->GrDane->SetRow(0);
    okno->ZaznaczBiezacy(true);
    // Row 0, szt, was marked by hand and loses its mark, while the locked litr keeps it, which
    // leaves a count of 1.
    okno->OdznaczWszystkie();
    EXPECT_TRUE(okno->PodajZaznaczone().Contains(-1, 3));
    EXPECT_EQ(okno->PodajZaznaczone().GetCount(), 1);
    okno->GrDane->SetRow(1);
    okno->ZaznaczBiezacy(true);
    // Marks are kept by id and not by row, so kg and litr must still be marked after the rows are
    // read again, and the list must return to the element with id 2.
    okno->Odswiez(true);
    EXPECT_TRUE(okno->PodajZaznaczone().Contains(-1, 2));
    EXPECT_TRUE(okno->PodajZaznaczone().Contains(-1, 3));
    EXPECT_EQ(Lista->PodajId(), 2) << "the current element stays current";

    // Sorting by name puts "kg" first; its mark goes with it.
    okno->HeaderSectionClick(okno->Header->GetSections().Find(QStringLiteral("Nazwa")), Qt::LeftButton, {});
    EXPECT_EQ(Lista->Query->FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("kg"));
    EXPECT_EQ(Lista->PodajPozycje(), 0);
    EXPECT_EQ(okno->PodajZaznaczone().GetCount(), 2);
    EXPECT_TRUE(okno->CzyBiezacyZaznaczony());
}

// A failed first load must still leave a usable window: an open query without rows, one message,
// the first-load flag cleared and the window no longer busy. Otherwise the later refresh could not
// start from a normal state.
TEST_P(WykazZwykly, NieudanePierwszeWczytanieOtwieraPustaListeZJednymKomunikatem)
{
    Lista->BlednaTabela = true;
    // Made before the window, because the load and its message come while the window is being
    // prepared.
    OknaTestowe::TOdpowiedzi odpowiedzi;
    auto okno = Okno(0);
    EXPECT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(Lista->PodajIlosc(), 0);
    EXPECT_TRUE(Lista->Query->GetActive());
    EXPECT_FALSE(Lista->PierwszeWczytanie);
    EXPECT_FALSE(okno->CzyZajety());
    Zdjecie(*okno, QStringLiteral("nieudane_pierwsze_wczytanie"));
    // Refresh tries again.
    Lista->BlednaTabela = false;
    DodajJednostki(Baza(), Jednostki);
    OknaTestowe::Klawisz(okno.get(), Qt::Key_F8);
    EXPECT_EQ(Lista->PodajIlosc(), 3);
    EXPECT_EQ(okno->GrDane->model()->rowCount(), 3);
}

TEST_P(WykazZwykly, SiatkaCzytaWierszeNaZadanieIMaTeSameKontrolkiDlaDziesieciuIDziesieciuTysiecy)
{
    QStringList dziesiec;
    for (int i = 0; i < 10; ++i)
        dziesiec << QStringLiteral("j%1").arg(i);
    DodajJednostki(Baza(), dziesiec);
    auto male = Okno(0);
    // The number of child widgets for ten rows is the yardstick. A grid that built a control per
    // row would show more of them for ten thousand.
    const qsizetype kontrolkiMalej = male->findChildren<QWidget*>().size();
    EXPECT_EQ(male->WierszeWTrakcieWczytania, 0) << "the grid has no rows while the list loads";

    // One transaction around the 9990 inserts, because with SQLite a commit for each row would
    // make the test very slow.
    Baza().StartTransakcji();
    for (int i = 10; i < 10000; ++i)
        Baza().ExecSQL(QStringLiteral("insert into TestJm (Nazwa) values (:N)"),
                       {{QStringLiteral("N"), QStringLiteral("j%1").arg(i)}});
    Baza().KoniecTransakcji();
    male.reset();
    auto duze = Okno(0);
    // Pending layout and paint events are handled first, so the count started below covers the one
    // painting asked for.
    QApplication::processEvents();
    EXPECT_EQ(duze->GrDane->model()->rowCount(), 10000);
    EXPECT_EQ(duze->findChildren<QWidget*>().size(), kontrolkiMalej);
    duze->GrDane->GetModel().CellsRead = 0;
    // Grabbing the widget forces a full paint. Reading one cell of each row would already take
    // 10000 reads, so a limit of 400 leaves plenty of room for the visible part alone.
    duze->GrDane->grab();
    EXPECT_GT(duze->GrDane->GetModel().CellsRead, 0);
    EXPECT_LT(duze->GrDane->GetModel().CellsRead, 400) << "painting reads only the visible rows";
}

// The window can be taken and released from a worker thread, but its widgets may be touched in the
// main thread alone. The release therefore has to hand the fitting of the panel over to the main
// thread.
TEST_P(WykazZwykly, ZwolnienieWatkuDopasowujePanelWWatkuGlownym)
{
    auto okno = Okno(0);
    okno->WatkiDopasowania.clear();
    std::thread watek([&] {
        // The second argument names the owner. While 1001 holds the window, a request from owner 0
        // must be refused.
        ASSERT_TRUE(okno->Zajmij(false, 1001));
        // If the window were wrongly given to owner 0, the right-hand side would release it again
        // at once, so the failure is reported without leaving the window taken.
        EXPECT_FALSE(okno->Zajmij(false, 0) && (okno->Zwolnij(0), true)) << "another owner waits";
        okno->Zwolnij(1001);
    });
    watek.join();
    // The fitting waits in the main thread's event queue. It runs here, after the worker has
    // ended, and must have happened once.
    QApplication::processEvents();
    ASSERT_EQ(okno->WatkiDopasowania.size(), 1);
    EXPECT_EQ(okno->WatkiDopasowania.first(), QThread::currentThread());
}

// --- printing ----------------------------------------------------------------------------------------------

struct TDrukarkaTestowa {
    int Wywolan = 0;
    // Minus one means nothing was printed, which differs from a print of zero rows.
    int Wierszy = -1;
    QList<int> Szerokosci;
    QList<bool> Flagi;
    // What the print-out does with the window's callbacks, beyond taking its columns.
    std::function<void(const WydrukWykazu::TWywolania&)> PrzyWydruku;
    TDrukarkaTestowa()
    {
        WydrukWykazu::Zarejestruj(
            [this](TDmQORWDWykazy*, const QString&, const QString&, const WydrukWykazu::TWywolania& w,
                   int ile, int cel, const QString&) {
                ++Wywolan;
                Wierszy = ile;
                TQORListaDanychKolumnyTabeli dane;
                TQORListaKolumnTabeli kolumny;
                // The columns are prepared before the extra callback runs, so a test that walks
                // the rows does it in the state a print-out would see.
                w.PrzygotujKolumnyWydruku(dane, kolumny, cel);
                if (PrzyWydruku)
                    PrzyWydruku(w);
                // Cleared on each print, so the widths are those of the latest one and do not pile
                // up.
                Szerokosci.clear();
                for (int i = 0; i < kolumny.PodajIlosc(); ++i)
                    Szerokosci << kolumny.PodajKolumne(i)->Szerokosc;
                return QStringLiteral("/tmp/wykaz.pdf");
            },
            [this](TDmQORWDWykazy*, bool flaga) { Flagi << flaga; });
    }
    ~TDrukarkaTestowa() { WydrukWykazu::Zarejestruj({}, {}); }
};

// The hooks before and after printing must run once on every way through: printed, refused for an
// empty list, or cancelled at the question.
TEST_P(WykazZwykly, WydrukPytaOZaznaczoneIWywolujeHakiRazNaKazdejDrodze)
{
    TDrukarkaTestowa drukarka;
    {
        // The inner block closes this window before the units are added and the next one opens.
        auto pusta = Okno(0);
        OknaTestowe::TOdpowiedzi nie({TxTools::idNo});
        pusta->PMIDrukujNaDrukarce->trigger();
        ASSERT_EQ(nie.Pytania.size(), 1u);
        EXPECT_EQ(nie.Pytania[0].Tekst, QStringLiteral("Lista jest pusta. Czy drukować?"));
        EXPECT_EQ(drukarka.Wywolan, 0);
        EXPECT_EQ(pusta->IlePrzed, 1);
        EXPECT_EQ(pusta->IlePo, 1);
    }
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(5);
    // The print-out gets shares of the page and not pixels. With 100 for Nazwa and 200 for
    // Precyzja, the expected 25, 25 and 50 are percentages of a total of 400.
    okno->Header->GetSections().Find(QStringLiteral("Nazwa"))->SetWidth(100);
    okno->Header->GetSections().Add(QStringLiteral("Precyzja"), QStringLiteral("Precyzja"), 200);
    okno->GrDane->SetRow(1);
    okno->ZaznaczBiezacy(true);
    struct TPrzypadek {
        int Odpowiedz;
        int Wierszy; // -1: nothing printed
    };
    // One of three units is marked, so Yes prints 1 row and No prints all 3. Cancel prints nothing
    // and leaves the -1 set at the start of the pass.
    for (const TPrzypadek& p : {TPrzypadek{TxTools::idYes, 1}, {TxTools::idNo, 3}, {TxTools::idCancel, -1}}) {
        drukarka.Wierszy = -1;
        OknaTestowe::TOdpowiedzi odpowiedzi({p.Odpowiedz});
        okno->PMIDrukujNaDrukarce->trigger();
        EXPECT_EQ(drukarka.Wierszy, p.Wierszy) << p.Odpowiedz;
        ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
        EXPECT_TRUE(odpowiedzi.Pytania[0].Tekst.startsWith(QStringLiteral(
            "Lista zawiera elementów: 3\r\nZaznaczono elementów: 1\r\nCzy drukować tylko zaznaczone ?")));
    }
    // These come from the No pass, the last that printed, since Cancel never reaches the printer.
    EXPECT_EQ(drukarka.Szerokosci, (QList<int>{25, 25, 50}));
    // Three passes and three calls of each hook, so the cancelled one counts as well.
    EXPECT_EQ(okno->IlePrzed, 3);
    EXPECT_EQ(okno->IlePo, 3);
    EXPECT_FALSE(okno->CzyZajety());

    // The e-mail flag is set around the export and cleared also when it is declined.
    drukarka.Flagi.clear();
    OknaTestowe::TOdpowiedzi anuluj({TxTools::idCancel});
    okno->PMIDrukujEksportPdfNaEmail->trigger();
    // The false after the true matters: a flag left on would make the next ordinary print behave
    // like an e-mail export.
    EXPECT_EQ(drukarka.Flagi, (QList<bool>{true, false}));
    EXPECT_EQ(okno->IlePrzed, okno->IlePo);
}

// Printing only the marked rows walks those rows: printed row n is the n-th marked row of the list, and a row
// number past them stays on the last.
TEST_P(WykazZwykly, WydrukZaznaczonychPrzechodziPoZaznaczonychWierszach)
{
    TDrukarkaTestowa drukarka;
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(5);
    // Marks szt and litr and skips kg, so that walking the marked rows gives a different result
    // from walking the list.
    for (int wiersz : {0, 2}) {
        okno->GrDane->SetRow(wiersz);
        okno->ZaznaczBiezacy(true);
    }
    QStringList wydrukowane;
    drukarka.PrzyWydruku = [&](const WydrukWykazu::TWywolania& w) {
        // Printed row 0 is list row 0 and printed row 1 is list row 2. Number 5 is past the two
        // marked rows and stays on the second, so litr is recorded twice.
        for (int numer : {0, 1, 5}) {
            w.PrzejdzDoWierszaWydruku(numer);
            wydrukowane << Lista->Query->FieldByName(QStringLiteral("Nazwa")).GetAsString();
        }
    };
    OknaTestowe::TOdpowiedzi tak({TxTools::idYes});
    okno->PMIDrukujNaDrukarce->trigger();
    EXPECT_EQ(drukarka.Wierszy, 2);
    EXPECT_EQ(wydrukowane, (QStringList{Jednostki[0], Jednostki[2], Jednostki[2]}));
}

// Records what the window sends. The state is static because the window creates its own object
// through the factory and the test has no other way to reach it; for the same reason it stays set
// after the window is gone.
class TPocztaTestowa : public TPocztaWykazu
{
public:
    bool CzyWysyla() const override { return Wysyla; }
    void WstepnieFormatujWiadomosc() override {}
    bool OdczytajKonfiguracje(bool) override { return true; }
    void UstawTypDokumentu(const QString& t) override { Typ = t; }
    void UstawTemat(const QString&) override {}
    void UstawTresc(const QString&) override {}
    void UstawAdresKontrahenta(int) override {}
    void DodajZalacznik(const QString& p) override { Zalacznik = p; }
    void WyslijEmail() override { ++Wyslano; }
    static inline bool Wysyla = false;
    static inline QString Typ;
    static inline QString Zalacznik;
    static inline int Wyslano = 0;
};

TEST_P(WykazZwykly, EksportNaEmailIOknoNieZamykaSiePodczasWysylania)
{
    TDrukarkaTestowa drukarka;
    // The factory is needed only while the window is built. It is taken away right afterwards so
    // that later tests do not get this class, and the export below still works with the object
    // already made.
    TPocztaWykazu::UstawFabryke([](TDmQORWDWykazy*) { return std::make_unique<TPocztaTestowa>(); });
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(0);
    TPocztaWykazu::UstawFabryke({});
    okno->PMIDrukujEksportPdfNaEmail->trigger();
    EXPECT_EQ(TPocztaTestowa::Wyslano, 1);
    EXPECT_EQ(TPocztaTestowa::Typ, QStringLiteral("Wykaz jednostek"));
    // The attachment is the path returned by the test printer, which shows that the export's
    // result is handed on to the message.
    EXPECT_EQ(TPocztaTestowa::Zalacznik, QStringLiteral("/tmp/wykaz.pdf"));

    // From now on the mail object reports a message in progress. Escape, which would otherwise
    // close the window, must show one warning and leave it open.
    TPocztaTestowa::Wysyla = true;
    OknaTestowe::TOdpowiedzi odpowiedzi;
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Escape);
    EXPECT_TRUE(okno->isVisible());
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst,
              QStringLiteral("Aktywne okno wysyłania wiadomości Email, zamknij okno wiadomości."));
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, QStringLiteral("Uwaga"));
    // Static, so it has to be put back by hand, or the next window using this class would refuse
    // to close.
    TPocztaTestowa::Wysyla = false;
}

// --- context filters ---------------------------------------------------------------------------------------

TEST_P(WykazZwykly, PasekFiltrowPodpowiedzWysokoscIUsuniecie)
{
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(0);
    // A height of 2 is the panel without filters, and the last check of this test expects it
    // again.
    EXPECT_EQ(okno->PanFiltryKontekstowe->height(), 2);
    auto filtr = std::make_unique<TQORFiltrKontekstowy>(0);
    // Five fields, of which the first two are selected. This gives the "2 of 5" in the hint and
    // the two names in the column text.
    for (int i = 0; i < 5; ++i)
        filtr->PolaTekstowe.Dodaj(QStringLiteral("P%1").arg(i), QStringLiteral("Pole %1").arg(i), i < 2);
    Lista->FiltryKontekstowe.push_back(std::move(filtr));
    bool jest = false;
    QString skrot, kolumny, podpowiedz;
    okno->FPFiltryKontekstoweGetFilterInfo(0, jest, skrot, kolumny, podpowiedz);
    EXPECT_TRUE(jest);
    EXPECT_EQ(podpowiedz, QStringLiteral("Szukanie tekstu, wybrano kolumn 2 z dostępnych 5"));
    EXPECT_EQ(kolumny, QStringLiteral("Pole 0, Pole 1"));
    // Nothing is read while the window is busy.
    okno->Zajmij(true, 0);
    okno->FPFiltryKontekstoweGetFilterInfo(0, jest, skrot, kolumny, podpowiedz);
    EXPECT_FALSE(jest);
    okno->Zwolnij(0);
    // Nothing here asked for a new height after the filter was added, so the growth must come from
    // releasing the window.
    EXPECT_GT(okno->PanFiltryKontekstowe->height(), 2);

    // Together with the first filter this makes 301, numbered 0 to 300. The height stops at 240 so
    // the panel cannot push the grid out of the window.
    for (int i = 0; i < 300; ++i)
        Lista->FiltryKontekstowe.push_back(std::make_unique<TQORFiltrKontekstowy>(1));
    okno->DopasujPanelFiltrow();
    EXPECT_EQ(okno->PanFiltryKontekstowe->height(), 240);
    // The rows past the panel's height are not shown: no button is cut at its edge.
    QApplication::processEvents();
    EXPECT_TRUE(okno->FPFiltryKontekstowe->GetCloseButton(0)->isVisible());
    // The button of the last filter exists but is hidden, since its row lies below the visible
    // part.
    EXPECT_FALSE(okno->FPFiltryKontekstowe->GetCloseButton(300)->isVisible());
    for (QToolButton* b : okno->FPFiltryKontekstowe->findChildren<QToolButton*>())
        if (b->isVisible())
            EXPECT_TRUE(okno->FPFiltryKontekstowe->rect().contains(b->geometry())) << b->objectName().toStdString();

    QApplication::processEvents();
    Zdjecie(*okno, QStringLiteral("wykaz_filtry"));
    // Remembered so that the check after closing the filter sees exactly one load more, whatever
    // was loaded before.
    const int wczytan = Lista->IleWczytan;
    // Drops the 300 added filters and keeps the text filter at index 0.
    Lista->FiltryKontekstowe.resize(1);
    // A text searched for that is wider than the panel ends in an ellipsis on its button; its hint holds it
    // whole.
    const QString dlugi(400, u'x');
    // Four hundred characters are far wider than the panel, so the caption has to be shortened
    // while the hint keeps the whole text.
    Lista->FiltryKontekstowe[0]->FiltrowanieTekstu.SetSekwencja(dlugi);
    okno->DopasujPanelFiltrow();
    QApplication::processEvents();
    QToolButton* przycisk = okno->FPFiltryKontekstowe->findChild<QToolButton*>(QStringLiteral("Filtr0"));
    ASSERT_NE(przycisk, nullptr);
    EXPECT_TRUE(przycisk->text().endsWith(QChar(0x2026))) << przycisk->text().toStdString();
    // The shortened text must fit its button, and the button must end within the panel; shortening
    // alone would not prove either.
    EXPECT_GE(przycisk->width(), przycisk->fontMetrics().horizontalAdvance(przycisk->text()));
    EXPECT_LE(przycisk->geometry().right(), okno->FPFiltryKontekstowe->width());
    EXPECT_TRUE(przycisk->toolTip().contains(dlugi));
    Zdjecie(*okno, QStringLiteral("wykaz_filtr_dlugi"));
    // Closing the last filter removes it from the list, reloads once and shrinks the panel back to
    // its empty height.
    okno->FPFiltryKontekstowe->GetCloseButton(0)->click();
    QApplication::processEvents();
    EXPECT_TRUE(Lista->FiltryKontekstowe.empty());
    EXPECT_EQ(Lista->IleWczytan, wczytan + 1);
    EXPECT_EQ(okno->PanFiltryKontekstowe->height(), 2);
}

// The columns a list searches are kept per list: a stored flag is read back and written again, a value that is no
// number leaves the list's own choice, a column the list no longer offers keeps its value in the key, and the key of
// a set the list does not offer is neither read nor written.
TEST_P(WykazZwykly, KolumnySzukaniaZapamietaneDlaListy)
{
    const QString liczbowe = QStringLiteral("Wykazy/TestJm/SzukajWKolumnachLiczbowych/");
    const QString tekstowe = QStringLiteral("Wykazy/TestJm/SzukajWKolumnachTekstowych/");
    // The list is told to offer numeric columns alone, and its fields are worked out anew. This
    // comes before the window opens, because opening reads the stored flags into those fields.
    Lista->TylkoLiczbowe = true;
    Lista->UstalDostepnePola();
    {
        auto rejestr = Ustawienia::Uzytkownika();
        rejestr->setValue(liczbowe + QStringLiteral("JMId"), 1);
        rejestr->setValue(liczbowe + QStringLiteral("Precyzja"), 1);
        rejestr->setValue(tekstowe + QStringLiteral("Nazwa"), 1);
    }
    auto okno = Okno(0);
    // One column is offered, JMId. Precyzja has a stored flag but is not offered, which makes it
    // the case of a column whose value must survive the save.
    ASSERT_EQ(Lista->PolaLiczbowe->GetIleDostepnych(), 1);
    EXPECT_TRUE(Lista->PolaLiczbowe->GetWybrane(0));

    Lista->PolaLiczbowe->SetWybrane(0, false);
    okno->ZapiszUstawienia();
    {
        auto rejestr = Ustawienia::Uzytkownika();
        EXPECT_EQ(rejestr->value(liczbowe + QStringLiteral("JMId")).toInt(), 0);
        EXPECT_EQ(rejestr->value(liczbowe + QStringLiteral("Precyzja")).toInt(), 1);
        EXPECT_EQ(rejestr->value(tekstowe + QStringLiteral("Nazwa")).toInt(), 1);
        rejestr->setValue(liczbowe + QStringLiteral("JMId"), QStringLiteral("tak"));
    }
    // Set to true before the load, because text read carelessly as a number would give 0 and turn
    // the flag off. True afterwards means the value was ignored.
    Lista->PolaLiczbowe->SetWybrane(0, true);
    okno->WczytajUstawieniaDodatkowe(QStringLiteral("Wykazy\\TestJm"));
    EXPECT_TRUE(Lista->PolaLiczbowe->GetWybrane(0));
}

// A disabled button has to refuse all three ways in: the direct call, the shortcut and the click.
// The row count at the end proves that none of them deleted anything.
TEST_P(WykazZwykly, WylaczonyPrzyciskNieDzialaAniKliknieciemAniSkrotemAniDoClick)
{
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(0);
    // Deleting is allowed at first, so the refusals below are due to the disabled button and not
    // to a missing permission.
    okno->Usuwanie = true;
    okno->UstawStanKontrolek();
    TMStatusButton& del = Przycisk(*okno, "Del");
    del.SetEnabled(false);
    EXPECT_FALSE(del.DoClick());
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Delete);
    del.click();
    EXPECT_EQ(TestoweModuly::LiczbaWierszy(Baza(), QStringLiteral("select count(*) from TestJm")), 3);
    // "Kolumny" is enabled by right 156, which the first user has.
    EXPECT_TRUE(Przycisk(*okno, "Kolumny").GetEnabled());
}

TEST_P(WykazZwykly, SortowanieKliknieciemIKlawiszemCtrlCyfra)
{
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(0);
    EXPECT_EQ(Lista->PoleSortowania, QStringLiteral("JMId")) << "the first clickable section sorts";
    TMSection* nazwa = okno->Header->GetSections().Find(QStringLiteral("Nazwa"));
    EXPECT_EQ(nazwa->GetImageIndex(), 2);
    // Ctrl with a digit sorts by the section of that number counted from 1, so 2 means Nazwa.
    OknaTestowe::Klawisz(okno.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(Lista->PoleSortowania, QStringLiteral("Nazwa"));
    EXPECT_TRUE(Lista->Rosnaco);
    // The second image shows the direction: 10 for ascending and 11 for descending.
    EXPECT_EQ(nazwa->GetSecondImageIndex(), 10);
    okno->HeaderSectionClick(nazwa, Qt::LeftButton, {});
    EXPECT_FALSE(Lista->Rosnaco);
    EXPECT_EQ(nazwa->GetSecondImageIndex(), 11);
    // Names in descending order are szt, litr, kg, so the first row must be szt.
    Lista->UstawPozycje(0);
    EXPECT_EQ(Lista->Query->FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("szt"));
    // The load counter shows that the two ignored actions did not even reload the list, which the
    // sort column alone would not tell.
    const int wczytan = Lista->IleWczytan;
    okno->HeaderSectionClick(nazwa, Qt::RightButton, {});
    OknaTestowe::Klawisz(okno.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Lista->IleWczytan, wczytan) << "no third section, no right-button sort";

    // The sort and the columns come back with the window.
    nazwa->SetWidth(333);
    // Saved before the window is closed. The next window must take the width of 333 from the
    // settings, as its header is a new object.
    okno->ZapiszUstawienia();
    okno.reset();
    auto drugie = Okno(0);
    EXPECT_EQ(Lista->PoleSortowania, QStringLiteral("Nazwa"));
    EXPECT_FALSE(Lista->Rosnaco);
    EXPECT_EQ(drugie->Header->GetSections().Find(QStringLiteral("Nazwa"))->GetWidth(), 333);
    drugie->resize(640, 300);

    QApplication::processEvents();
    Zdjecie(*drugie, QStringLiteral("wykaz_zwykly"));
}

// Sorting with the mouse, as the user does: every click on the sorted section turns the direction, and the
// header keeps every section over its own column of the grid after each click.
TEST_P(WykazZwykly, KlikniecieNaglowkaMyszaOdwracaKierunekINaglowekZostajeNadKolumnami)
{
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(0);
    okno->resize(640, 300);
    QApplication::processEvents();
    TMHeader* naglowek = okno->Header;
    const int nazwa = naglowek->GetSections().IndexOf(naglowek->GetSections().Find(QStringLiteral("Nazwa")));
    ASSERT_GE(nazwa, 0);
    // The list starts sorted by JMId, so the first click on Nazwa sorts ascending and each further
    // click turns the direction.
    for (const bool rosnaco : {true, false, true, false}) {
        SCOPED_TRACE(rosnaco);
        // Worked out again on every pass, as a click may reload the list and lay the header out
        // anew. The position is relative to the viewport, which is also where the click is sent.
        const QPoint srodek(naglowek->sectionViewportPosition(nazwa) + naglowek->sectionSize(nazwa) / 2,
                            naglowek->height() / 2);
        QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {}, srodek);
        QApplication::processEvents();
        EXPECT_EQ(Lista->PoleSortowania, QStringLiteral("Nazwa"));
        EXPECT_EQ(Lista->Rosnaco, rosnaco);
        // Hidden sections have no place on screen to compare, so they are passed over.
        for (int i = 0; i < naglowek->count(); ++i)
            if (!naglowek->isSectionHidden(i)) {
                EXPECT_EQ(naglowek->sectionViewportPosition(i), okno->GrDane->columnViewportPosition(i)) << i;
                EXPECT_EQ(naglowek->sectionSize(i), okno->GrDane->columnWidth(i)) << i;
            }
    }
    Zdjecie(*okno, QStringLiteral("wykaz_po_sortowaniu_mysza"));
}

// A key that moves the grid's cursor reports the step with its kind and the cell before and after it, while
// the grid has the focus; the step that cannot move (left in the first column) is reported in place.
TEST_P(WykazZwykly, KrokNawigacjiWSiatceZRodzajemIKomorkamiPrzedIPo)
{
    DodajJednostki(Baza(), Jednostki);
    auto okno = Okno(0);
    // Steps are reported only while the grid has the focus, so without it every check below would
    // fail for a misleading reason.
    ASSERT_EQ(QApplication::focusWidget(), okno->GrDane);
    // Puts the cursor on a known cell and then drops whatever this reported, so the record starts
    // empty.
    okno->GrDane->setCurrentIndex(okno->GrDane->model()->index(0, 0));
    okno->Nawigacje.clear();
    using G = TMDataGrid;
    QWidget* const g = okno->GrDane;
    // The numbers after the kind are column and row before, then column and row after. Each step
    // starts where the last one ended: Right goes from column 0 to 1 in row 0, then Down goes to
    // row 1 in column 1.
    const std::vector<
        std::tuple<Qt::Key, Qt::KeyboardModifiers, std::tuple<QWidget*, int, int, int, int, int>>>
        kroki = {
            {Qt::Key_Right, Qt::NoModifier, {g, G::nkRight, 0, 0, 1, 0}},
            {Qt::Key_Down, Qt::NoModifier, {g, G::nkOther, 1, 0, 1, 1}},
            {Qt::Key_Home, Qt::NoModifier, {g, G::nkFirstColumn, 1, 1, 0, 1}},
            {Qt::Key_Left, Qt::NoModifier, {g, G::nkLeft, 0, 1, 0, 1}},
            {Qt::Key_End, Qt::NoModifier, {g, G::nkLastColumn, 0, 1, 1, 1}},
            {Qt::Key_End, Qt::ControlModifier, {g, G::nkOther, 1, 1, 1, 2}},
        };
    for (const auto& [klawisz, modyfikatory, oczekiwany] : kroki) {
        SCOPED_TRACE(klawisz);
        OknaTestowe::Klawisz(okno->GrDane, klawisz, modyfikatory);
        // One key gives one report. It must be ASSERT, because reading the last element of an
        // empty list would be undefined.
        ASSERT_EQ(okno->Nawigacje.size(), 1u);
        EXPECT_EQ(okno->Nawigacje.back(), oczekiwany);
        okno->Nawigacje.clear();
    }
    EXPECT_EQ(Lista->Query->FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("litr"))
        << "the list follows the grid's row";

    // A click elsewhere is no navigation step.
    okno->GrDane->setCurrentIndex(okno->GrDane->model()->index(0, 0));
    EXPECT_TRUE(okno->Nawigacje.empty());
}

TEST_P(WykazZwykly, SzukanieWOknieIOchronaEnteraIZnakowPoZaznaczeniu)
{
    DodajJednostki(Baza(), {QStringLiteral("Łata"), QStringLiteral("lampa"), QStringLiteral("Las"),
                            QStringLiteral("ławka"), QStringLiteral("młot")});
    // Set before the window opens. With this option typed letters search in the sorted column, so
    // the test also has to sort by a text column first.
    UstawieniaWykazow::Opcje().WyszukiwanieWSortowanejKolumnie = true;
    auto okno = Okno(5);
    okno->HeaderSectionClick(okno->Header->GetSections().Find(QStringLiteral("Nazwa")), Qt::LeftButton, {});
    ASSERT_EQ(okno->KolumnaSzukania, 1);
    EXPECT_TRUE(okno->GrZnajdz->isVisible());
    // Wait out the guard after the marks' last refresh.
    okno->CzasOdswiezeniaStanu = 0;
    OknaTestowe::Klawisz(okno.get(), Qt::Key_L);
    OknaTestowe::Klawisz(okno.get(), Qt::Key_A);
    // Letters are added to the search text one by one, and the list moves to a matching row as
    // they come.
    EXPECT_EQ(okno->TekstSzukania, QStringLiteral("la"));
    EXPECT_EQ(Lista->Query->FieldByName(QStringLiteral("Nazwa")).GetAsString(), QStringLiteral("lampa"));
    QString komorka;
    QApplication::setActiveWindow(okno.get());
    okno->GrDane->setFocus();
    // Set by hand so the bar after the text is there whatever the cursor's state at this moment.
    okno->KursorWidoczny = true;
    okno->GrZnajdzGetText(1, 0, komorka);
    EXPECT_EQ(komorka, QStringLiteral("la|"));
    QApplication::processEvents();
    Zdjecie(*okno, QStringLiteral("wykaz_szukanie"));
    // An Enter right after a search keystroke marks nothing.
    okno->CzasSzukania = QDateTime::currentMSecsSinceEpoch();
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Return);
    EXPECT_EQ(okno->PodajZaznaczone().GetCount(), 0);
    // The keypad plus marks and moves on; a letter right after it searches nothing.
    okno->CzasSzukania = 0;
    OknaTestowe::Klawisz(okno.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(okno->PodajZaznaczone().GetCount(), 1);
    OknaTestowe::Klawisz(okno.get(), Qt::Key_M);
    EXPECT_TRUE(okno->TekstSzukania.isEmpty());
}

// Runs every test of the fixture on SQLite. Another engine listed here would repeat the whole set
// on it, with its name in the test names.
INSTANTIATE_TEST_SUITE_P(SQLite, WykazZwykly, ::testing::Values(TSilnikBazy::SQLite), NazwaSilnika);

} // namespace
