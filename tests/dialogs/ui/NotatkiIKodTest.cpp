/*
 * Tests the window that edits a goods note and the one that asks for a goods code, both opened
 * through the services of the goods card. The note tests run against a database: they edit through
 * the window, load the record again and compare what was stored with the text handed back to the
 * caller. The code tests need no database and look at what typing, a keyboard scan and the
 * reader's timer make of the code. As each opening call waits for its window to close, the
 * callback that works the window is registered before it.
 */
#include "dialogs/ui/FmQORNotatkiTxt.h"
#include "dialogs/ui/FmQORZewnKodTowaru.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "tests/framework/OknaTestowe.h"
#include "tests/goods/TowarTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace
{

using namespace OknaTestowe;

// A template, so that one helper serves both kinds of window; it needs nothing from them but
// PodajStatBar.
template <class T> void Kliknij(T& okno, const char* przycisk)
{
    okno.PodajStatBar()->ButtonByName(QString::fromLatin1(przycisk)).DoClick();
}

// The first setPosition moves anchor and caret together, the second leaves the anchor behind, so
// the caret ends at od + ile. With ile 0 nothing is selected and the caret just moves. textCursor
// returns a copy, so the selection takes effect only with setTextCursor.
void Zaznacz(QPlainTextEdit* pole, int od, int ile)
{
    QTextCursor k = pole->textCursor();
    k.setPosition(od);
    k.setPosition(od + ile, QTextCursor::KeepAnchor);
    pole->setTextCursor(k);
}

class NotatkiTowaru : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        // A skip in the base SetUp leaves just that function, so without this check the rest of
        // the set-up would go on without its database.
        if (IsSkipped())
            return;
        UstawKatalogUstawien();
        TFmQORNotatkiTxt::Zarejestruj();
    }
    // The card's way into the window.
    void Edytuj(QString& tekst, bool tylkoDoOdczytu)
    {
        TUslugiKartyTowaru::Biezace().EdytujNotatki(T(), tekst, tylkoDoOdczytu);
    }
};

TRELVO_NA_OBU_SILNIKACH(NotatkiTowaru);

// Takes one goods record through OK, Cancel and read-only. The stored note is loaded again after
// the first two, because the text handed back to the caller differs from it: it keeps the closing
// line break after OK and the dropped edit after Cancel.
TEST_P(NotatkiTowaru, OkStoresASavedGoodsNoteAndCancelLeavesTheRecordButHandsBackTheEditedText)
{
    const int id = Zapisany(u"701"_s);
    QString tekst = u"  abc "_s;
    PodczasOkna<TFmQORNotatkiTxt>([&](TFmQORNotatkiTxt& okno) {
        EXPECT_EQ(okno.windowTitle(), u"Notatki TowId:[%1]"_s.arg(id));
        EXPECT_EQ(okno.NotatkiTxt->toPlainText(), u"abc\n"_s);
        EXPECT_EQ(okno.lblLiczZnaki->text(), u"4 / 25500"_s) << "the line break counts";
        // Selects the "b" of "abc", so the tags go round that one letter.
        Zaznacz(okno.NotatkiTxt, 1, 1);
        Kliknij(okno, "Pogrubienie");
        EXPECT_EQ(okno.NotatkiTxt->toPlainText(), u"a<B>b</B>c\n"_s);
        Zaznacz(okno.NotatkiTxt, 0, 1);
        Kliknij(okno, "Podkreslenie");
        Kliknij(okno, "Ok");
    });
    Edytuj(tekst, false);
    EXPECT_EQ(tekst, u"<U>a</U><B>b</B>c\n"_s);
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajNotatki(), u"<U>a</U><B>b</B>c"_s) << "stored at once";

    tekst = u"moja"_s;
    PodczasOkna<TFmQORNotatkiTxt>([&](TFmQORNotatkiTxt& okno) {
        okno.NotatkiTxt->setPlainText(u"zmieniona"_s);
        Kliknij(okno, "FormatujHTML");
        // A second click wraps the text again; the button neither notices existing tags nor takes
        // them off.
        Kliknij(okno, "FormatujHTML");
        EXPECT_EQ(okno.NotatkiTxt->toPlainText(), u"<HTML><HTML>zmieniona</HTML></HTML>"_s);
        Kliknij(okno, "Anuluj");
    });
    Edytuj(tekst, false);
    EXPECT_EQ(tekst, u"<HTML><HTML>zmieniona</HTML></HTML>"_s) << "the caller's text takes the edited text";
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajNotatki(), u"<U>a</U><B>b</B>c"_s);

    // Read-only: the stored note, nothing changes.
    tekst = u"karta"_s;
    PodczasOkna<TFmQORNotatkiTxt>([&](TFmQORNotatkiTxt& okno) {
        EXPECT_TRUE(okno.NotatkiTxt->isReadOnly());
        EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"Ok"_s).isEnabled());
        Zaznacz(okno.NotatkiTxt, 0, 3);
        Kliknij(okno, "Pogrubienie");
        EXPECT_EQ(okno.NotatkiTxt->toPlainText(), u"<U>a</U><B>b</B>c\n"_s);
        // It is read with the arrows: Down takes the caret to the line below.
        okno.NotatkiTxt->setFocus();
        Zaznacz(okno.NotatkiTxt, 0, 0);
        Klawisz(&okno, Qt::Key_Down);
        // The tagged line has 17 characters, 8 for each tagged letter and 1 for "c". The line
        // break takes position 17, so the line below starts at 18.
        EXPECT_EQ(okno.NotatkiTxt->textCursor().position(), 18);
        Kliknij(okno, "Anuluj");
    });
    Edytuj(tekst, true);
    EXPECT_EQ(tekst, u"<U>a</U><B>b</B>c\n"_s);
}

// On one open card: a note changed in the window, then typed back to the text first loaded, is stored as the
// window last showed it, whether the second save is the window's or the card's.
TEST_P(NotatkiTowaru, ANoteTypedBackToItsFirstTextIsStored)
{
    // Takes the starting text from the card each time, so the second opening begins with what the
    // first one left there.
    const auto wpisz = [this](const QString& nowy) {
        QString tekst = T().PodajNotatki();
        PodczasOkna<TFmQORNotatkiTxt>([&](TFmQORNotatkiTxt& okno) {
            okno.NotatkiTxt->setPlainText(nowy);
            Kliknij(okno, "Ok");
        });
        Edytuj(tekst, false);
    };
    // On the first pass the window's own save is the last one; on the second the card is saved
    // after it. Each pass has its own goods code, so the two records do not mix.
    for (const bool kartaZapisuje : {false, true}) {
        SCOPED_TRACE(kartaZapisuje ? "card" : "window");
        const int id = Zapisany(kartaZapisuje ? u"712"_s : u"711"_s,
                                [](TDmQORTowar& t) { t.UstawNotatki(u"Pierwsza"_s); });
        T().Wczytaj(id);
        // Clears what creating the record logged, so that the count below covers the two note
        // edits alone.
        WyczyscZmiany();
        wpisz(u"Środek"_s);
        wpisz(u"Pierwsza"_s);
        if (kartaZapisuje)
            T().Zapisz();
        EXPECT_EQ(Tekst(u"select Tekst from Notatki where TowId = :T and Kolejnosc = 0"_s, {{u"T"_s, id}}),
                  u"Pierwsza"_s);
        // One entry for each of the two edits; the card's extra save must not add a third.
        EXPECT_EQ(Zmiany(id).filter(u"206"_s), (QStringList{u"206"_s, u"206"_s}));
    }
}

// An unsaved goods has no record to hold the note, so OK warns and leaves the note on the card,
// and the card's first save stores it.
TEST_P(NotatkiTowaru, ANewGoodsGetsTheWarningAndItsNoteWithTheFirstSave)
{
    T().Nowy();
    T().UstawKod(u"702"_s);
    T().UstawNazwe(u"Towar 702"_s);
    T().UstawSkrot(u"702"_s);
    TOdpowiedzi odpowiedzi;
    QString tekst = u"nowa notatka"_s;
    PodczasOkna<TFmQORNotatkiTxt>([&](TFmQORNotatkiTxt& okno) { Kliknij(okno, "Ok"); });
    Edytuj(tekst, false);
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Nowy towar"_s);
    EXPECT_TRUE(
        odpowiedzi.Pytania[0].Tekst.startsWith(u"Uwaga, nowy towar nie został jeszcze zapisany.\n"_s));
    const int id = T().Zapisz();
    T().Wczytaj(id);
    EXPECT_EQ(T().PodajNotatki(), u"nowa notatka"_s);
}

// The tags are added only while the text stays within the limit.
TEST_P(NotatkiTowaru, FormattingStopsAtTheLimit)
{
    // The bold and underline tags add 7 characters and the HTML pair adds 13. 25492 + 7 and 25486
    // + 13 both give 25499 and pass, while one character more gives 25500 and is refused, so the
    // result has to stay below 25500.
    const struct {
        int Dlugosc;
        const char* Przycisk;
        bool Dziala;
    } przypadki[] = {
        {25492, "Pogrubienie", true},   {25493, "Pogrubienie", false}, {25492, "Podkreslenie", true},
        {25493, "Podkreslenie", false}, {25486, "FormatujHTML", true}, {25487, "FormatujHTML", false},
    };
    // Shared by the passes although Cancel hands the edited text back into it, since each pass
    // sets the window's text afresh.
    QString tekst;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Dlugosc);
        PodczasOkna<TFmQORNotatkiTxt>([&](TFmQORNotatkiTxt& okno) {
            okno.NotatkiTxt->setPlainText(QString(p.Dlugosc, u'x'));
            Zaznacz(okno.NotatkiTxt, 0, 5);
            Kliknij(okno, p.Przycisk);
            EXPECT_EQ(okno.NotatkiTxt->toPlainText().size() > p.Dlugosc, p.Dziala);
            Kliknij(okno, "Anuluj");
        });
        Edytuj(tekst, false);
    }
}

class KodTowaru : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UstawKatalogUstawien();
        TFmQORZewnKodTowaru::Zarejestruj();
    }
    static bool Podaj(QString& kod)
    {
        return TUslugiKartyTowaru::Biezace().OknaPomocnicze->WprowadzKodTowaru(kod);
    }
};

TEST_F(KodTowaru, TheTypedCodeComesBackUntrimmedAndAnEmptyOneIsRefused)
{
    TOdpowiedzi odpowiedzi;
    QString kod = u"590123"_s;
    PodczasOkna<TFmQORZewnKodTowaru>([](TFmQORZewnKodTowaru& okno) {
        EXPECT_EQ(okno.EdKodTowaru->text(), u"590123"_s);
        okno.EdKodTowaru->setText(QString());
        Kliknij(okno, "OK");
        // A modal result of 0 means the window is still open after the refused OK.
        EXPECT_EQ(okno.PodajWynikModalny(), 0);
        okno.EdKodTowaru->setText(u"   "_s);
        okno.EdKodTowaru->setFocus();
        Klawisz(&okno, Qt::Key_Return);
        EXPECT_EQ(okno.PodajWynikModalny(), 0) << "Enter on blanks does nothing";
        okno.EdKodTowaru->setText(u" 77 "_s);
        Kliknij(okno, "OK");
    });
    EXPECT_TRUE(Podaj(kod));
    EXPECT_EQ(kod, u" 77 "_s);
    // One message for two refusals: OK on an empty field explains itself, Enter on blanks stays
    // silent.
    ASSERT_EQ(odpowiedzi.Pytania.size(), 1u);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tekst, u"Kod towaru nie został podany"_s);
    EXPECT_EQ(odpowiedzi.Pytania[0].Tytul, u"Kod towaru"_s);

    PodczasOkna<TFmQORZewnKodTowaru>([](TFmQORZewnKodTowaru& okno) {
        okno.EdKodTowaru->setText(u"inny"_s);
        Kliknij(okno, "Anuluj");
    });
    EXPECT_FALSE(Podaj(kod));
    EXPECT_EQ(kod, u" 77 "_s);
}

// A reader that types into the focused field, as a keyboard does, replaces the code handed over.
TEST_F(KodTowaru, AKeyboardScanReplacesTheCodeHandedOver)
{
    QString kod = u"123"_s;
    PodczasOkna<TFmQORZewnKodTowaru>([](TFmQORZewnKodTowaru& okno) {
        okno.activateWindow();
        QApplication::setActiveWindow(&okno);
        EXPECT_EQ(QApplication::focusWidget(), okno.EdKodTowaru);
        // The window must open with the field focused and its old text selected. Without the
        // selection the typed digits would be added to 123 instead of replacing it.
        QTest::keyClicks(okno.EdKodTowaru, u"5901234"_s);
        Klawisz(&okno, Qt::Key_Return);
    });
    EXPECT_TRUE(Podaj(kod));
    EXPECT_EQ(kod, u"5901234"_s);
}

TEST_F(KodTowaru, AScannedCodeIsTakenTrimmedAndConfirms)
{
    // A reference to the reader hook of the shared services, so the old value is kept and put back
    // at the end. The replacement refers to local variables and must not outlive the test.
    auto& czytnik = TUslugiKartyTowaru::Biezace().PodajKodDlaOknaWTimerze;
    const auto poprzedni = czytnik;
    int pytania = 0;
    czytnik = [&](QWidget*, QString& kod) {
        ++pytania;
        kod = u" 5901234123457 "_s;
        return true;
    };
    QString kod = u"1"_s;
    PodczasOkna<TFmQORZewnKodTowaru>([](TFmQORZewnKodTowaru& okno) {
        okno.activateWindow();
        QApplication::setActiveWindow(&okno);
        // Calls the timer's handler directly instead of waiting for it. One successful read both
        // fills in the code and confirms the window, so no button is pressed here.
        okno.TimerCzytnikaTimer();
    });
    EXPECT_TRUE(Podaj(kod));
    EXPECT_EQ(kod, u"5901234123457"_s);
    EXPECT_EQ(pytania, 1);
    // The checks before this line are EXPECT, which go on after a failure, so the hook is put back
    // in that case too.
    czytnik = poprzedni;
}

} // namespace
