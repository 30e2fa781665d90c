/*
 * Checks the window that lists goods sets and lets the user choose, edit or delete one, both as a
 * window object held by the test and through the modal entry call. Each case starts from three
 * sets saved by the fixture. Where a call blocks in a modal loop, a timer set beforehand acts on
 * the window from inside that loop. Message boxes and the edit window are replaced by handlers
 * that count or answer, and the fixture removes them after the case.
 */
#include "tests/goods/TowarTest.h"

#include "framework/QORPrzerwanie.h"
#include "goods/OknaKompletow.h"
#include "goods/QORKomplet.h"
#include "goods/QORKomplety.h"
#include "goods/ui/FmQORWykazKompletow.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "tests/support/OknoPostepuTestu.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

// The list of goods sets offscreen, driven through its buttons.
class WykazKompletowTest : public TowarTest
{
protected:
    void SetUp() override
    {
        TowarTest::SetUp();
        // A skip raised in the base only leaves the base's own SetUp, so it has to be checked
        // before anything is saved.
        if (IsSkipped())
            return;
        // The tests count on this order in the list: Herbata is row 0, Kawa row 1 and Sok row 2.
        // Two lines of text are given so that the shortened description can be checked.
        for (const char* n : {"Herbata", "Kawa", "Sok"}) {
            TQORKomplet k(&Wykazy());
            k.UstawNazwe(QString::fromLatin1(n));
            k.Tekst() = QStringList{u"pierwsza"_s, u"druga"_s};
            k.Zapisz();
        }
    }
    void TearDown() override
    {
        // Both replacements are set program-wide and would outlive the fixture, so they are taken
        // back before the base tears down.
        TxTools::UstawObslugeMsgBox({});
        TOknaKompletow::Przywroc();
        TowarTest::TearDown();
    }
    static bool Aktywny(TFmQORWykazKompletow& okno, const char16_t* przycisk)
    {
        return okno.PodajStatBar()->ButtonByName(QString::fromUtf16(przycisk)).GetEnabled();
    }
};

TRELVO_NA_OBU_SILNIKACH(WykazKompletowTest);

TEST_P(WykazKompletowTest, WyborBezWzgleduNaWielkoscLiter)
{
    {
        TFmQORWykazKompletow okno(nullptr, &Wykazy(), true);
        // The stored name is Kawa. Row 1 proves a real match, because a name that is not found
        // ends in row 0, as the last check of this block shows.
        okno.WybranaNazwa = u"KAWA"_s;
        okno.PrzeladujKomplety();
        okno.DostosujWszystkieKontrolki();
        EXPECT_EQ(okno.PodajWiersz(), 1);
        EXPECT_EQ(okno.GrDane->GetRowCount(), 3);
        // The picture is written only when the environment variable names a directory; otherwise
        // the window stays hidden until the key checks.
        if (const QString katalog = qEnvironmentVariable("TRELVO_ZDJECIA_KART"); !katalog.isEmpty()) {
            okno.show();
            okno.grab().save(katalog + u"/wykaz_kompletow.png"_s);
        }
        // Only the first line of the set's text is shown, and the dots stand for the second one.
        QString tekst;
        okno.GrDane->OnGetText(1, 1, tekst);
        EXPECT_EQ(tekst, u"pierwsza..."_s);
        EXPECT_EQ(okno.PanOpis->text(), u"Wybierz jeden z kompletów:"_s);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(okno.HdDane->GetSections().GetItem(i)->GetAlignment() & Qt::AlignHorizontal_Mask,
                      Qt::AlignHCenter);
        EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetShortCutText(), u"F2, Enter"_s);
        // Home is kept from the list; End still goes to the last set.
        okno.show();
        QTest::keyClick(okno.GrDane, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(okno.PodajWiersz(), 1);
        QTest::keyClick(okno.GrDane, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(okno.PodajWiersz(), 2);
        // The cursor is in row 2 at this point, so row 0 shows that an unknown name moves it to
        // the first set. The query is left closed on purpose: the reload has to open it again by
        // itself.
        okno.WybranaNazwa = u"nic takiego"_s;
        okno.Komplety->Wczytaj();
        okno.Komplety->Zapytanie().Close();
        okno.PrzeladujKomplety();
        EXPECT_EQ(okno.PodajWiersz(), 0);
    }
    // Through the entry: Enter on the grid chooses the current set.
    QTimer::singleShot(0, [] {
        auto* okno = dynamic_cast<TFmQORWykazKompletow*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        bool dalej = true;
        okno->ObsluzEnter(okno->GrDane, dalej, false);
        EXPECT_FALSE(dalej);
    });
    // The search ignores the outer spaces and the letter case, and the caller gets back the name
    // as stored, Sok.
    QString nazwa = u"  sok  "_s;
    EXPECT_TRUE(WybierzKompletZWykazu(&Wykazy(), nazwa));
    EXPECT_EQ(nazwa, u"Sok"_s);
}

// Behind the program's progress window a failed load is shown once, by that window, and the choice does not
// open its list over nothing.
TEST_P(WykazKompletowTest, NieudaneWczytanieZaOknemPostepuNieOtwieraWyboru)
{
    const TOknoPostepuTestu oknoPostepu;
    QStringList komunikaty;
    TxTools::UstawObslugeMsgBox([&](const QString& tekst, const QString&, int) {
        komunikaty << tekst;
        return int(TxTools::idOK);
    });
    int otwarte = 0;
    // If the list did open, the entry call would block. The timer looks every 20 ms, counts such a
    // window and closes it, so a regression shows up as a failed count and not as a hanging test.
    QTimer zamykanie;
    QObject::connect(&zamykanie, &QTimer::timeout, [&] {
        if (auto* okno = dynamic_cast<TFmQORWykazKompletow*>(QApplication::activeModalWidget())) {
            ++otwarte;
            okno->UstawWynikModalny(2);
        }
    });
    zamykanie.start(20);
    // The sets live in the resources table: without it the load fails.
    Baza().ExecSQL(u"drop table Zasob"_s);
    QString nazwa = u"Kawa"_s;
    // The failure reaches the caller as an interruption, after exactly one message, and the name
    // passed in keeps its value.
    EXPECT_THROW(WybierzKompletZWykazu(&Wykazy(), nazwa), EQORPrzerwanie);
    zamykanie.stop();
    EXPECT_EQ(otwarte, 0);
    EXPECT_EQ(komunikaty.size(), 1) << komunikaty.join(u" | "_s).toStdString();
    EXPECT_EQ(nazwa, u"Kawa"_s);
}

TEST_P(WykazKompletowTest, PrawoDoEdycjiIUsuwanie)
{
    int edycje = 0;
    TOknaKompletow::UstawEdytujKompletWOknie([&](TQORKomplet&) {
        ++edycje;
        return false;
    });
    Parametr(u"Komplety"_s, u"1"_s);
    // This goods item carries the set's name as its first description, which lets the test see
    // whether deleting the set clears it.
    const int towar = Zapisany(u"990"_s, [](TDmQORTowar& t) { t.UstawOpis(1, u"Herbata"_s); });
    {
        TFmQORWykazKompletow okno(nullptr, &Wykazy(), true);
        okno.PrzeladujKomplety();
        okno.DostosujWszystkieKontrolki();
        EXPECT_TRUE(Aktywny(okno, u"Dodaj"));
        EXPECT_TRUE(Aktywny(okno, u"Klonuj"));
        EXPECT_TRUE(Aktywny(okno, u"Usun"));

        // Tak, Nie, Anuluj: which goods lose the name and what is left.
        QStringList pytania;
        // The handler captures this by reference, so each later assignment changes the answer to
        // the next deletion question; boxes with another title get OK.
        int odpowiedz = TxTools::idCancel;
        TxTools::UstawObslugeMsgBox([&](const QString&, const QString& tytul, int) {
            pytania << tytul;
            return tytul == u"Usuwanie kompletu"_s ? odpowiedz : int(TxTools::idOK);
        });
        EXPECT_FALSE(okno.UsunKomplet());
        EXPECT_TRUE(CzyKompletIstnieje(&Wykazy(), u"Herbata"_s));
        // After Yes the set is gone, the goods item's description is empty and a closing notice
        // follows. That makes three titles: the cancelled question, this question and the notice.
        odpowiedz = TxTools::idYes;
        okno.PodajStatBar()->DoButtonClick(&okno.PodajStatBar()->ButtonByName(u"Usun"_s));
        EXPECT_FALSE(CzyKompletIstnieje(&Wykazy(), u"Herbata"_s));
        EXPECT_EQ(pytania,
                  (QStringList{u"Usuwanie kompletu"_s, u"Usuwanie kompletu"_s, u"Usunięto komplet"_s}));
        EXPECT_EQ(Tekst(u"select coalesce(Opis1, '') from Towar where TowId = :T"_s, {{u"T"_s, towar}}),
                  QString());
        // The set that followed takes the place.
        EXPECT_EQ(okno.Komplety->PodajNazwe(), u"Kawa"_s);
        // No deletes the set too, but only the question is added, so the count goes from three to
        // four without a notice.
        odpowiedz = TxTools::idNo;
        okno.PodajStatBar()->DoButtonClick(&okno.PodajStatBar()->ButtonByName(u"Usun"_s));
        EXPECT_FALSE(CzyKompletIstnieje(&Wykazy(), u"Kawa"_s));
        EXPECT_EQ(pytania.size(), 4);
        EXPECT_EQ(okno.Komplety->PodajNazwe(), u"Sok"_s);

        okno.PodajStatBar()->DoButtonClick(&okno.PodajStatBar()->ButtonByName(u"Szczegoly"_s));
        EXPECT_EQ(edycje, 1);
    }
    // Without right 296, and with the window opened for browsing, details stay available while
    // adding, cloning and deleting are off. UsunKomplet must refuse as well when it is called
    // directly, past the disabled button.
    BezPraw({296});
    TFmQORWykazKompletow okno(nullptr, &Wykazy(), false);
    okno.PrzeladujKomplety();
    okno.DostosujWszystkieKontrolki();
    EXPECT_FALSE(okno.PodajStatBar()->ButtonByName(u"OK"_s).GetVisible());
    EXPECT_TRUE(Aktywny(okno, u"Szczegoly"));
    EXPECT_FALSE(Aktywny(okno, u"Dodaj"));
    EXPECT_FALSE(Aktywny(okno, u"Klonuj"));
    EXPECT_FALSE(Aktywny(okno, u"Usun"));
    EXPECT_FALSE(okno.UsunKomplet());
    EXPECT_EQ(okno.PodajStatBar()->ButtonByName(u"Anuluj"_s).GetText(), u"Wyjście"_s);
    // Without a right, Enter opens the details as well: the list is not choosing.
    bool dalej = true;
    okno.ObsluzEnter(okno.GrDane, dalej, false);
    EXPECT_EQ(edycje, 2);
}
